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

std::string readOut(const std::vector<std::pair<std::string_view, std::string>>& texts,
                    std::string_view name) {
  for (const auto& [control, text] : texts)
    if (control == name) return text;
  ADD_FAILURE() << "no read-out " << name;
  return {};
}

TEST(WindowFields, StartEntriesShowThePublishedExactMatchWithNothingRefused) {
  const WindowReading w = readWindow(defaultEntries());
  EXPECT_TRUE(w.refused.empty());
  EXPECT_EQ(w.marks.size(), kWindowEditFields.size());
  const TunerResults r = recompute(w.inputs);
  const auto texts = readOutTexts(r, w.refused);
  // rf/exact_match.h: Rext 1.2373 Ω, C1 38.623 pF, C2 178.954 pF.
  EXPECT_EQ(readOut(texts, "ExactPartsReadOut"), "Rext 1.2373 \u03A9, C1 38.623 pF, C2 178.95 pF");
  EXPECT_EQ(readOut(texts, "ReasonsReadOut"), "");
}

// Regression rows: what went wrong when each was first wired.
TEST(WindowFields, UnusedAndPresetFieldsNeitherSpoilTheInputsNorHideGarbage) {
  WindowEntries e = defaultEntries();
  e.texts["OutlineDiameterEdit"] = "abc";  // rectangle chosen: the diameter is unused
  WindowReading w = readWindow(e);
  EXPECT_EQ(w.refused.size(), 1u) << "garbage in an unused field went unmarked";
  e.texts["OutlineDiameterEdit"] = "99";
  w = readWindow(e);
  EXPECT_TRUE(w.refused.empty());
  EXPECT_EQ(w.inputs.geometry.outerA_m, readWindow(defaultEntries()).inputs.geometry.outerA_m)
      << "an unused field reached the inputs";

  e = defaultEntries();
  e.texts["QualityEdit"] = "abc";
  e.preset = 0;  // a protocol preset: the field shows the preset's Q instead
  w = readWindow(e);
  EXPECT_TRUE(w.refused.empty()) << "the replaced text was marked";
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
