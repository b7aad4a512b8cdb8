// The tuner window's control rows against its arrangement: names unique and
// each placed exactly once, a screen-reader name for everything that takes
// the focus, a caption for what shows one, items for every drop-down list.
#include "forms/tuner/controls.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "forms/tuner/texts.h"
#include "forms/tuner/window_arrangement.h"

namespace antenna::forms::tuner {
namespace {

// Walks the tree depth first and adds to the caller's map. An item with no control name is not
// counted, but its children still are.
void countNames(const Item& item, std::map<std::string_view, int>& count) {
  if (!item.control.empty()) ++count[item.control];
  for (const Item& child : item.children) countNames(child, count);
}

TEST(TunerControls, NamesUniqueAndEachPlacedExactlyOnce) {
  std::set<std::string_view> names;
  for (const ControlRow& row : kControls) {
    EXPECT_TRUE(names.insert(row.name).second) << row.name << " named twice";
  }
  std::map<std::string_view, int> placed;
  countNames(tunerArrangement(), placed);
  for (const ControlRow& row : kControls) {
    // The lookup inserts 0 for a name not yet in the map, so a control the arrangement leaves out
    // fails as 0, and one placed twice as 2.
    EXPECT_EQ(placed[row.name], 1) << row.name;
  }
  // The other direction: a name used in the arrangement must have a row.
  for (const auto& [name, count] : placed) {
    EXPECT_NE(findControl(name), nullptr) << name << " is placed but has no control row";
  }
}

TEST(TunerControls, EverythingThatTakesTheFocusHasAScreenReaderName) {
  for (const ControlRow& row : kControls) {
    if (!takesFocus(row.kind)) continue;
    for (Language language : {Language::kChinese, Language::kEnglish}) {
      EXPECT_FALSE(text(row.accessibleName, language).empty()) << row.name;
    }
  }
}

TEST(TunerControls, CaptionsWhereAControlShowsOne) {
  for (const ControlRow& row : kControls) {
    const bool shows_caption = row.kind == ControlKind::kLabel || row.kind == ControlKind::kGroup ||
                               row.kind == ControlKind::kButton ||
                               row.kind == ControlKind::kCheck || row.kind == ControlKind::kPlot;
    // Comparing the two truths checks both ways: a label without a caption fails, and so does an
    // edit field that has one.
    EXPECT_EQ(row.text != TextId::kNone, shows_caption) << row.name;
  }
}

TEST(TunerControls, EveryChoiceHasItemsAndOnlyChoicesHaveThem) {
  std::set<std::string_view> with_items;
  for (const ChoiceItems& choice : kChoiceItems) {
    const ControlRow* row = findControl(choice.control);
    // Stops the test here, since the next line reads through row.
    ASSERT_NE(row, nullptr) << choice.control;
    EXPECT_EQ(row->kind, ControlKind::kChoice) << choice.control;
    EXPECT_GE(choice.items.size(), 2u) << choice.control;
    // The insert reports false the second time, so two item lists for one control fail. The set
    // also serves the last loop, which looks for choices with no list.
    EXPECT_TRUE(with_items.insert(choice.control).second) << choice.control;
    std::set<std::string_view> words;
    // Duplicates are looked for in the English words only.
    for (TextId item : choice.items) {
      EXPECT_TRUE(words.insert(text(item, Language::kEnglish)).second)
          << choice.control << " lists an item twice";
    }
  }
  for (const ControlRow& row : kControls) {
    if (row.kind == ControlKind::kChoice) {
      EXPECT_TRUE(with_items.count(row.name)) << row.name;
    }
  }
}

TEST(TunerControls, FindControlByName) {
  ASSERT_NE(findControl("CoilTurnsEdit"), nullptr);
  EXPECT_EQ(findControl("CoilTurnsEdit")->kind, ControlKind::kEdit);
  // The design tool window has an Edit1; the tuner's rows must not answer to it.
  EXPECT_EQ(findControl("Edit1"), nullptr);
  EXPECT_EQ(findControl(""), nullptr);
}

}  // namespace
}  // namespace antenna::forms::tuner
