// Field texts as people type them: units at the edge, either decimal mark,
// and garbage that gets a sentence naming the field.
#include "logic/tuner/field_parse.h"

#include <gtest/gtest.h>

namespace antenna::tuner {
namespace {

// Feeds tables of typed texts to parseField and checks both outcomes: a value in SI units, or no
// value with a sentence and the same refusal as data. The last test goes through setField, which
// parses in the same terms but writes into the inputs, and so must leave them alone when it
// refuses.
struct Good {
  TunerField field;
  const char* text;
  double value_SI;
};

// A bare number takes the field's own unit: "635.61" in the L field is 635.61 nH, "10" in the
// sweep field 10 MHz. A prefix may stand without its unit: "0.7k" gives 700 Ohm.
TEST(FieldParse, UsableTexts) {
  const Good cases[] = {
      {TunerField::kCoilL, "635.61", 635.61e-9},
      {TunerField::kCoilL, " 635.61 nH ", 635.61e-9},
      {TunerField::kCoilL, "0,63561 uH", 635.61e-9},
      {TunerField::kCoilL, "0.63561\u00B5H", 635.61e-9},
      {TunerField::kC1, "39p", 39e-12},
      {TunerField::kC1, "39 pF", 39e-12},
      {TunerField::kC1, "3.9e1", 39e-12},
      {TunerField::kZa, "50 \u03A9", 50},
      {TunerField::kZa, "50 ohm", 50},
      {TunerField::kZa, "0.7k", 700},
      {TunerField::kSweepFrom, "10", 10e6},
      {TunerField::kSweepFrom, "10000 kHz", 10e6},
      {TunerField::kOuterA, "60.5 mm", 60.5e-3},
      {TunerField::kCapacitorTolerancePct, "5 %", 0.05},
      {TunerField::kSweepPoints, "701", 701},
      {TunerField::kCoilC, "0", 0},
  };
  for (const Good& c : cases) {
    const FieldValue v = parseField(c.field, c.text);
    ASSERT_TRUE(v.value_SI) << c.text << ": " << v.message;
    // The tolerance is relative, so for the text "0" it shrinks to nothing and the value must be
    // exactly 0.
    EXPECT_NEAR(*v.value_SI, c.value_SI, std::abs(c.value_SI) * 1e-12) << c.text;
  }
}

struct Bad {
  TunerField field;
  const char* text;
  const char* message_starts;
  RefusalReason reason;  // what a window words in its own language
};

// "1,2.3" fails because it holds two decimal marks, and 100 % fails because the range excludes its
// upper end.
TEST(FieldParse, GarbageNamesTheField) {
  const Bad cases[] = {
      {TunerField::kCoilR, "abc", "R: \"abc\" is not a number", RefusalReason::kNotANumber},
      {TunerField::kCoilR, "", "R: is empty", RefusalReason::kEmpty},
      {TunerField::kCoilL, "635.61 pF", "L: \"pF\" is not a unit of this field",
       RefusalReason::kNotAUnit},
      {TunerField::kZa, "-5", "Za: must be greater than zero (got -5 Ohm)",
       RefusalReason::kNotPositive},
      {TunerField::kC1, "1,2.3", "C1: \"1,2.3\" is not a number", RefusalReason::kNotANumber},
      {TunerField::kC1, "inf", "C1: \"inf\" is not a number", RefusalReason::kNotANumber},
      {TunerField::kC1, "1e999", "C1: \"1e999\" is too large", RefusalReason::kTooLarge},
      {TunerField::kCoilLTolerancePct, "100", "coil L tolerance: must be from 0 to below 100 %",
       RefusalReason::kPercentRange},
      {TunerField::kSweepPoints, "2.5", "sweep points: must be a whole number from 2 to 100001",
       RefusalReason::kCountRange},
      {TunerField::kTurns, "2 mm", "turns: \"mm\" is not a unit of this field (give no unit)",
       RefusalReason::kNotAUnit},
      {TunerField::kQ, "\xff\xfe", "Q: \"\xff\xfe\" is not a number", RefusalReason::kNotANumber},
  };
  for (const Bad& c : cases) {
    const FieldValue v = parseField(c.field, c.text);
    EXPECT_FALSE(v.value_SI) << c.text;
    // Matches the beginning of the message, so a row may leave out how the sentence ends.
    EXPECT_EQ(v.message.rfind(c.message_starts, 0), 0u) << v.message;
    ASSERT_TRUE(v.refusal.has_value()) << c.text;
    EXPECT_EQ(v.refusal->field, c.field) << c.text;
    EXPECT_EQ(v.refusal->reason, c.reason) << c.text;
    // The sentence can be rebuilt from the refusal alone, so a window wording it differently loses
    // no information.
    EXPECT_EQ(refusalMessage(*v.refusal), v.message);
  }
}

TEST(FieldParse, SetFieldAppliesOnlyWhatIsUsable) {
  TunerInputs in;
  const TunerInputs before = in;
  for (TunerField f : kAllTunerFields) {
    // A returned value is the refusal; an empty one means the text was applied.
    EXPECT_TRUE(setField(in, f, "garbage").has_value());
    EXPECT_TRUE(in == before);
  }
  // Set beforehand so the clearing can be seen: typing a Q replaces the preset's.
  in.Q_preset = "reference pages ISO/IEC 15693";
  EXPECT_FALSE(setField(in, TunerField::kQ, "20"));
  EXPECT_EQ(in.Q_target, 20);
  EXPECT_TRUE(in.Q_preset.empty());
  // The untouched coil L is shown in the field's unit, nH, not in henries.
  EXPECT_EQ(fieldText(in, TunerField::kCoilL), "635.61");
}

}  // namespace
}  // namespace antenna::tuner
