// The window cases both back ends run: the typical road, every click case
// (each failure's report and the fields it leaves, and the clicks that must
// run through), the Tab key's rounds, what a screen reader reads and how much
// of a long paste a field keeps. Each
// runner links this file with its own openWindow().
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/arithmetic_environment.h"
#include "forms/calculator_page_tables.h"
#include "forms/design_tool_form.h"
#include "forms/program_title.h"
#include "logic/calculator_field_names.h"
#include "tests/support/window_cases/click_cases.h"
#include "tests/support/window_cases/driver.h"
#include "tests/support/window_cases/tab_rounds.h"
#include "tests/support/worked_examples.h"

namespace window_cases {
namespace {

using antenna::Program;

std::string programLabel(Program program) {
  return program == Program::DesignTool ? "DesignTool" : "CompactCalculator";
}

// Does what the user does before the click under test; a click that should
// run through and reports, or one that should report and does not, fails.
void runSteps(Driver& window, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::Type:
        window.type(step.control, step.text);
        break;
      case Step::Click: {
        const std::optional<Report> report = window.click(step.control);
        ASSERT_FALSE(report) << step.control << " reported \"" << report->text << "\"";
        break;
      }
      case Step::ClickReporting:
        ASSERT_TRUE(window.click(step.control)) << step.control << " reported nothing";
        break;
    }
  }
}

// ---------------------------------------------------------------------------
// The typical road: after every click each field and value label shows what
// the worked examples say (start text, placeholder or the text a click
// wrote), so a click that writes a field it should not fails too. Reports
// shown before the road change nothing of its results.

class TypicalRoad
    : public ::testing::TestWithParam<std::tuple<Program, std::size_t /* road start */>> {};

TEST_P(TypicalRoad, GivesTheWorkedExamplesTextsInEveryField) {
  const auto [program, startIndex] = GetParam();
  const RoadStart& start = kRoadStarts[startIndex];
  SCOPED_TRACE(start.name);
  const std::unique_ptr<Driver> window = openWindow(program);
  ASSERT_NO_FATAL_FAILURE(runSteps(*window, start.before));

  // On a fresh window every field shows its start text or placeholder; after
  // other clicks, what those left (a failed step writes some fields), which
  // the road's clicks then overwrite and nothing else changes.
  std::map<std::string_view, std::string> expected;
  for (std::string_view name : antenna::calculatorFieldNames(program)) {
    expected[name] =
        start.before.empty() ? std::string(name) : window->text(std::string(name).c_str());
  }
  if (start.before.empty())
    for (const worked::FieldText& f : worked::startTexts(program)) expected[f.field] = f.text;
  for (const worked::RoadStep& step : worked::typicalRoad(program)) {
    SCOPED_TRACE(step.button);
    const std::optional<Report> report = window->click(step.button);
    EXPECT_FALSE(report) << "reported \"" << report->text << "\"";
    for (const worked::FieldText& f : step.written) expected[f.field] = f.text;
    for (const auto& [name, text] : expected)
      EXPECT_EQ(window->text(std::string(name).c_str()), text) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, TypicalRoad,
                         ::testing::Combine(::testing::ValuesIn(worked::kBothPrograms),
                                            ::testing::Range<std::size_t>(0,
                                                                          std::size(kRoadStarts))),
                         [](const auto& info) {
                           return programLabel(std::get<0>(info.param)) + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

// ---------------------------------------------------------------------------
// One click on a fresh window after its steps: the report it brings, or none,
// and the fields as it leaves them; the window takes input again afterwards
// and the arithmetic is left clean.

struct ClickCaseParam {
  Program program;
  std::size_t index;
};

class ClickCases : public ::testing::TestWithParam<ClickCaseParam> {};

TEST_P(ClickCases, ShowTheirReportAndLeaveTheFields) {
  const auto [program, index] = GetParam();
  const ClickCase& c = clickCases(program)[index];
  SCOPED_TRACE(c.name);
  const std::unique_ptr<Driver> window = openWindow(program);
  ASSERT_NO_FATAL_FAILURE(runSteps(*window, c.before));

  const std::optional<Report> report = window->click(c.button);
  if (c.shown == Shown::Nothing) {
    EXPECT_FALSE(report) << "reported \"" << report->text << "\"";
  } else {
    ASSERT_TRUE(report) << "no report";
    EXPECT_EQ(report->text, c.message);
    EXPECT_EQ(report->title, antenna::forms::kProgramTitle);
    EXPECT_EQ(report->icon, c.shown == Shown::DefaultErrorReport ? Icon::Error : Icon::None);
    EXPECT_EQ(report->buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(report->windowBlocked) << "the window must take no input while the report is open";
  }
  for (const FieldText& f : c.afterwards)
    EXPECT_EQ(window->text(f.field.name), f.text) << f.field.name;
  EXPECT_TRUE(window->takesInput()) << "the window must stay open and usable";
  EXPECT_TRUE(antenna::arithmeticIsClean());
}

std::vector<ClickCaseParam> allClickCases() {
  std::vector<ClickCaseParam> all;
  for (Program program : worked::kBothPrograms)
    for (std::size_t i = 0; i < clickCases(program).size(); ++i) all.push_back({program, i});
  return all;
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ClickCases, ::testing::ValuesIn(allClickCases()),
                         [](const auto& info) {
                           return programLabel(info.param.program) + "_" +
                                  std::to_string(info.param.index);
                         });

// ---------------------------------------------------------------------------
// The Tab key goes round the shown page and back to the tabs, both ways.

class TabRounds : public ::testing::TestWithParam<std::size_t> {};

TEST_P(TabRounds, GoRoundTheShownPageBothWays) {
  const TabRound& round = kTabRounds[GetParam()];
  SCOPED_TRACE(round.name);
  const std::unique_ptr<Driver> window = openWindow(round.program);
  for (const ShownPage& shown : round.shown) window->showPage(shown.notebook, shown.page);
  window->focus(round.start);

  std::vector<std::string> expected(round.stops.begin(), round.stops.end());
  expected.push_back(round.start);
  std::vector<std::string> forward;
  for (std::size_t i = 0; i < expected.size(); ++i) forward.push_back(window->pressTab());
  EXPECT_EQ(forward, expected) << "forward with Tab";

  std::vector<std::string> backward;
  for (std::size_t i = 0; i < expected.size(); ++i)
    backward.insert(backward.begin(), window->pressTab(/*backwards=*/true));
  std::vector<std::string> expectedBackward{round.start};
  expectedBackward.insert(expectedBackward.end(), round.stops.begin(), round.stops.end());
  EXPECT_EQ(backward, expectedBackward) << "backward with Shift+Tab";
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, TabRounds,
                         ::testing::Range<std::size_t>(0, std::size(kTabRounds)));

// ---------------------------------------------------------------------------
// What a screen reader reads, with the expected names taken from the layout
// and caption tables: each field by the captions beside it, each label by
// what it shows, each value label by its value as a click changes it.

class ScreenReader : public ::testing::TestWithParam<Program> {};

// The caption text of a row on the page.
std::string captionText(const std::vector<antenna::forms::ControlRow>& rows, const char* name) {
  for (const antenna::forms::ControlRow& row : rows)
    if (std::string_view(row.name) == name) return row.text;
  ADD_FAILURE() << "no row " << name;
  return {};
}

TEST_P(ScreenReader, ReadsEachFieldByItsCaptions) {
  const Program program = GetParam();
  const std::unique_ptr<Driver> window = openWindow(program);
  for (int page = 0; page < antenna::forms::kCalculatorPageCount; ++page) {
    const auto rows = antenna::forms::calculatorPageRows(program, page);
    for (const antenna::forms::CaptionRow& c :
         antenna::forms::calculatorPageCaptionRows(program, page)) {
      if (std::string_view(c.control).starts_with("Label")) continue;  // value labels: below
      std::string expected = captionText(rows, c.caption);
      if (c.moreCaption) expected += ' ' + captionText(rows, c.moreCaption);
      EXPECT_EQ(window->screenReaderName(c.control), expected) << c.control;
    }
  }
}

TEST_P(ScreenReader, ReadsEachLabelByWhatItShows) {
  const Program program = GetParam();
  const std::unique_ptr<Driver> window = openWindow(program);
  std::vector<std::string> labels;
  for (int page = 0; page < antenna::forms::kCalculatorPageCount; ++page)
    for (const antenna::forms::ControlRow& row : antenna::forms::calculatorPageRows(program, page))
      if (row.kind == antenna::forms::ControlKind::Label) labels.push_back(row.name);
  if (program == Program::DesignTool)
    for (const char* link : antenna::forms::design::kLinkLabels) labels.push_back(link);
  for (const std::string& label : labels) {
    const std::string shown = window->text(label.c_str());
    EXPECT_FALSE(shown.empty()) << label;
    EXPECT_EQ(window->screenReaderName(label.c_str()), shown) << label;
  }
}

TEST_P(ScreenReader, ReadsValueLabelsWithTheValueTheRoadWrote) {
  const Program program = GetParam();
  const std::unique_ptr<Driver> window = openWindow(program);
  for (const worked::RoadStep& step : worked::typicalRoad(program)) {
    ASSERT_FALSE(window->click(step.button)) << step.button;
    for (const worked::FieldText& f : step.written) {
      if (!std::string_view(f.field.name).starts_with("Label")) continue;
      EXPECT_EQ(window->screenReaderName(f.field.name), f.text) << f.field.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ScreenReader, ::testing::ValuesIn(worked::kBothPrograms),
                         [](const auto& info) { return programLabel(info.param); });

// ---------------------------------------------------------------------------
// A paste longer than a field holds: every back end keeps the same start of
// it, 32,767 characters, the most a Qt field can hold (a Windows field once
// kept 30,000 and dropped the rest without a sign). An input field and a
// result field, on different pages.

class LongPaste : public ::testing::TestWithParam<Program> {};

TEST_P(LongPaste, KeepsTheSameCharactersOnEveryBackEnd) {
  constexpr std::size_t kKept = 32'767;
  std::string pasted;
  while (pasted.size() < 40'000) pasted += "0123456789";
  const std::unique_ptr<Driver> window = openWindow(GetParam());
  for (const char* field : {"Edit1", "Edit7"}) {
    window->paste(field, pasted);
    const std::string kept = window->text(field);
    EXPECT_EQ(kept.size(), kKept) << field;
    EXPECT_TRUE(pasted.starts_with(kept)) << field << " holds other text than the paste's start";
  }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, LongPaste, ::testing::ValuesIn(worked::kBothPrograms),
                         [](const auto& info) { return programLabel(info.param); });

}  // namespace
}  // namespace window_cases
