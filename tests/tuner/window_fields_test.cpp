// What both tuner windows share between their controls and the model: the
// start entries compute the typical road's exact match, a field the choices
// make unused is still checked but cannot spoil the inputs, a preset's Q
// stands for the Q field, and Za follows the topology only while untouched.
#include "logic/tuner/window_fields.h"

#include <gtest/gtest.h>

#include <string>

#include "logic/tuner/recompute.h"

namespace antenna::tuner {
namespace {

std::size_t refusals(const WindowReading& w) {
  std::size_t n = 0;
  for (const EditMark& m : w.marks) n += m.refusal ? 1 : 0;
  return n;
}

TEST(WindowFields, StartEntriesComputeThePublishedExactMatchWithNothingRefused) {
  const WindowReading w = readWindow(defaultEntries());
  EXPECT_EQ(refusals(w), 0u);
  ASSERT_EQ(w.marks.size(), kWindowEditFields.size());
  const TunerResults r = recompute(w.inputs);
  // rf/exact_match.h: Rext 1.2373 Ω, C1 38.623 pF, C2 178.954 pF.
  ASSERT_TRUE(r.exact.has_value());
  EXPECT_NEAR(r.exact->Rext_ohm, 1.2373, 1e-4);
  EXPECT_NEAR(r.exact->C1_F / 1e-12, 38.623, 1e-3);
  EXPECT_NEAR(r.exact->C2_F / 1e-12, 178.954, 1e-3);
}

// A refused text is marked on its own edit with the reason as data, so the
// window can word it in its language; the base's value stays in the inputs.
TEST(WindowFields, ARefusalIsMarkedOnItsEditWithItsReason) {
  WindowEntries e = defaultEntries();
  e.texts["TargetImpedanceEdit"] = "-5";
  const WindowReading w = readWindow(e);
  ASSERT_EQ(refusals(w), 1u);
  for (const EditMark& m : w.marks) {
    if (m.control != "TargetImpedanceEdit") continue;
    ASSERT_TRUE(m.refusal.has_value());
    EXPECT_EQ(m.refusal->field, TunerField::kZa);
    EXPECT_EQ(m.refusal->reason, RefusalReason::kNotPositive);
    EXPECT_EQ(m.refusal->got, "-5");
  }
  EXPECT_EQ(w.inputs.Za_ohm, TunerInputs{}.Za_ohm);
}

// Regression rows: what went wrong when each was first wired.
TEST(WindowFields, UnusedAndPresetFieldsNeitherSpoilTheInputsNorHideGarbage) {
  WindowEntries e = defaultEntries();
  e.texts["OutlineDiameterEdit"] = "abc";  // rectangle chosen: the diameter is unused
  WindowReading w = readWindow(e);
  EXPECT_EQ(refusals(w), 1u) << "garbage in an unused field went unmarked";
  e.texts["OutlineDiameterEdit"] = "99";
  w = readWindow(e);
  EXPECT_EQ(refusals(w), 0u);
  EXPECT_EQ(w.inputs.geometry.outerA_m, readWindow(defaultEntries()).inputs.geometry.outerA_m)
      << "an unused field reached the inputs";

  e = defaultEntries();
  e.texts["QualityEdit"] = "abc";
  e.preset = 0;  // a protocol preset: the field shows the preset's Q instead
  w = readWindow(e);
  EXPECT_EQ(refusals(w), 0u) << "the replaced text was marked";
  ASSERT_TRUE(w.preset_Q.has_value());
  EXPECT_FALSE(w.inputs.Q_preset.empty());
}

TEST(WindowFields, ZaFollowsTheTopologyOnlyWhileItShowsTheOldDefault) {
  const std::string single = defaultEntries().texts.at("TargetImpedanceEdit");
  const auto differential = zaTextForTopology(0, 1, single);
  ASSERT_TRUE(differential.has_value());
  EXPECT_NE(*differential, single);
  EXPECT_EQ(zaTextForTopology(1, 0, " " + *differential + " "), single);
  EXPECT_FALSE(zaTextForTopology(0, 1, "75").has_value()) << "a typed Za was overwritten";
  EXPECT_FALSE(zaTextForTopology(1, 1, *differential).has_value());
}

}  // namespace
}  // namespace antenna::tuner
