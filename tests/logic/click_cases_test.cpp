// One row per situation a user can get into: what is typed and clicked, which
// report the user sees, and which texts stand afterwards (written before the
// fault, or left alone).
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "logic_fixture.h"
#include "logic/calculator_session.h"
#include "tests/support/worked_examples.h"

namespace antenna::testing {
namespace {

// Runs a calculator session through a table of user situations and compares the reports shown and
// the field texts left behind. A row is built from small helpers that turn typing into "name=text"
// steps and take expected numbers from the programs' typical roads, so those numbers need not be
// copied here. The parameterized test at the end sets the decimal separator, starts a session for
// the row, plays its steps in order, then checks reports first and texts second. The table is
// filled during static initialization, which runs from top to bottom within a source file, so the
// constants its rows use must stay above it.
constexpr Program kDesign = Program::DesignTool;
constexpr Program kCompact = Program::CompactCalculator;
// Expected with the fixed prompt whatever the fault was: the design tool's rows for a zero
// perimeter, an overflow and a typing error on its later pages share this one text, while the rows
// of the compact calculator name the fault itself.
const std::string kPrompt(kFixedPromptText);

// A step is a click ("BitBtn1Click"), typing (typeInto(field::kLant, "0")) or a radio button
// ("circular", "rectangular").
struct ClickCase {
  // This also ends the gtest name of the case, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;  // what goes wrong, or what must not
  Program program;
  // Played strictly in order, since a click reads the texts as they stand at that moment: typing
  // before "Button2Click" changes what it computes, typing after it does not.
  std::vector<std::string> steps;
  // The complete list, not a selection: an empty one states that no report may appear at all.
  std::vector<std::pair<std::string, std::string>> reports;  // (form, text) in order
  // Only the fields listed here are checked; a field a row leaves out may hold anything without
  // failing the case.
  std::vector<worked::FieldText> texts;                      // field texts afterwards
  // Comes last and has a default so that rows may leave it out; only those about the decimal comma
  // give ','. Under ',' the start text "0.13" is refused as a number, while a typed "0,13" is
  // read.
  char separator = '.';
};

// gtest prints a case by its name rather than as raw bytes.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

// Builds the step that the test splits again at its first '='. A field named Edit1 with the text
// 1e39 becomes "Edit1=1e39", and an empty text gives "Edit1=", which clears the field.
std::string typeInto(CalculatorField field, std::string_view text) {
  return std::string(field.name) + "=" + std::string(text);
}

using worked::afterRoad;
using worked::placeholderOf;

// Typing the text that a program's typical road leaves in the field.
std::string typeFromRoad(Program program, CalculatorField field) {
  // The program given here need not be the one the case runs: the zero inductance row runs the
  // compact calculator on a resistance from the design tool's road.
  return typeInto(field, worked::textAfterRoad(program, field));
}

// Keeps a text made from one of the road's for as long as the cases that expect it.
const char* keep(std::string text) {
  // A deque, because adding at its end leaves the strings already kept where they are. A vector
  // would move them when it grows, and the pointers handed out earlier would dangle. Being local
  // to the function, it is constructed on the first call, in time for the rows built during static
  // initialization.
  static std::deque<std::string> kept;
  return kept.emplace_back(std::move(text)).c_str();
}

// Replaces every dot, so "0.381269246339798" becomes "0,381269246339798". The changed text is a
// new string and has to go through keep, as the result holds only a pointer to it.
worked::FieldText withDecimalComma(worked::FieldText dotted) {
  std::string text = dotted.text;
  std::replace(text.begin(), text.end(), '.', ',');
  return {dotted.field, keep(std::move(text))};
}

const std::string kDefault = "default error report";
const std::string kFixed = "fixed prompt";

// Computes the perimeter, the coil and the matching, then transfers the results to the summary
// page. The order matters, since each click reads what the ones before it wrote.
const std::vector<std::string> kDesignToTransfer = {"Button1Click", "Button2Click",
                                                    "BitBtn1Click", "Button5Click"};

// Works on a copy of the shared steps, so that one row's additions do not reach the next.
std::vector<std::string> designRoadThen(std::vector<std::string> more) {
  std::vector<std::string> steps = kDesignToTransfer;
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

// Several inputs sit just beyond a number type's range. Each side of 6e4931 still fits an 80-bit
// extended number, but their sum, 1.2e4932, passes its largest value of about 1.19e4932, so the
// fault lies in the arithmetic and not in reading the text. Likewise 1e39 reads well but exceeds
// the 3.4e38 a single can hold: it is reported where the value gets stored, and passes silently
// where a field is only checked. The sides 60.3 and 54.1 must give exactly 228.8; rounded to
// single they would leave stray digits.
const std::vector<ClickCase> kCases = {
    // Coil page.
    {"DesignCoilBeforePerimeterWritesRantThenPrompts", kDesign, {"Button2Click"},
     {{kFixed, kPrompt}}, {{field::kRant, "0"}, {field::kLant, "0"}}},
    {"CompactCoilBeforePerimeterWritesRantThenReportsZeroDivide", kCompact, {"Button2Click"},
     {{kDefault, "Floating point division by zero."}}, {{field::kRant, "0"}, {field::kLant, "0"}}},
    {"DesignPerimeterOverflowIsNotCaught", kDesign,
     {typeInto(field::kOutlineSideA, "6e4931"), typeInto(field::kOutlineSideB, "6e4931"), "Button1Click"},
     {{kDefault, "Floating point overflow."}}, {{field::kPerimeter, "0"}}},
    {"CompactPerimeterOverflowReported", kCompact,
     {typeInto(field::kOutlineSideA, "6e4931"), typeInto(field::kOutlineSideB, "6e4931"), "Button1Click"},
     {{kDefault, "Floating point overflow."}}, {{field::kPerimeter, "0"}}},
    {"DesignPerimeterTypingErrorNamesFirstBadSide", kDesign,
     {typeInto(field::kOutlineSideA, "60,5"), typeInto(field::kOutlineSideB, "54.5mm"), "Button1Click"},
     {{kDefault, "'60,5' is not a valid floating point value."}}, {{field::kPerimeter, "0"}}},
    {"PerimeterKeepsFullPrecisionOfSides", kDesign, {typeInto(field::kOutlineSideA, "60.3"), typeInto(field::kOutlineSideB, "54.1"), "Button1Click"},
     {}, {{field::kPerimeter, "228.8"}}},
    {"CircularIgnoresSidesAndWritesZeroFromStartDiameter", kDesign,
     {"circular", typeInto(field::kOutlineSideA, "x"), typeInto(field::kOutlineSideB, " "), "Button1Click"}, {}, {{field::kPerimeter, "0"}}},
    {"CircularPerimeterUses314", kCompact, {"circular", typeInto(field::kOutlineDiameter, "10"), "Button1Click"}, {},
     {{field::kPerimeter, "31.4"}}},
    {"RectangularIgnoresDiameter", kDesign, {typeInto(field::kOutlineDiameter, "d?"), "Button1Click"}, {},
     {afterRoad(kDesign, field::kPerimeter)}},
    {"ShapeChangesInductanceOnly", kDesign, {"Button1Click", "circular", "Button2Click"}, {},
     {afterRoad(kDesign, field::kPerimeter), afterRoad(kDesign, field::kRant), {field::kLant, "699.684631347656"}}},
    {"SelectingShapeRecomputesNothing", kDesign, {"Button1Click", "Button2Click", "circular"}, {},
     {afterRoad(kDesign, field::kPerimeter), afterRoad(kDesign, field::kLant)}},
    {"FractionalTurns", kDesign, {typeInto(field::kTurns, "2.5"), "Button1Click", "Button2Click"}, {},
     {{field::kRant, "0.381269246339798"}, {field::kLant, "949.795654296875"}}},
    {"CompactNonNumberTurnsNamed", kCompact, {"Button1Click", typeInto(field::kTurns, "two"), "Button2Click"},
     {{kDefault, "'two' is not a valid floating point value."}}, {{field::kRant, "0"}}},
    {"DesignStoredOverflowPrompts", kDesign,
     {"Button1Click", typeInto(field::kRant, "old"), typeInto(field::kTurns, "1e39"), "Button2Click"}, {{kFixed, kPrompt}},
     {{field::kRant, "old"}}},
    {"CompactStoredOverflowReported", kCompact,
     {"Button1Click", typeInto(field::kRant, "old"), typeInto(field::kTurns, "1e39"), "Button2Click"},
     {{kDefault, "Floating point overflow."}}, {{field::kRant, "old"}, {field::kLant, "0"}}},
    {"NegativeTurnsWriteNegativeRantThenFault", kCompact,
     {typeInto(field::kTurns, "-2"), "Button1Click", "Button2Click"},
     {{kDefault, "Invalid floating point operation."}},
     {{field::kRant, "-0.503938496112823"}, {field::kLant, "0"}}},
    {"ZeroThicknessFaultsBeforeRant", kCompact,
     {"Button1Click", typeInto(field::kRant, "old"), typeInto(field::kCopperThickness, "0"), "Button2Click"},
     {{kDefault, "Floating point division by zero."}}, {{field::kRant, "old"}}},
    {"ZeroOverZeroIsInvalid", kCompact, {"Button1Click", typeInto(field::kTurns, "0"), typeInto(field::kCopperThickness, "0"), "Button2Click"},
     {{kDefault, "Invalid floating point operation."}}, {{field::kRant, "0"}}},
    {"CommaSeparatorRejectsDotStartText", kCompact, {"Button1Click", "Button2Click"},
     {{kDefault, "'0.13' is not a valid floating point value."}},
     {afterRoad(kCompact, field::kPerimeter), {field::kRant, "0"}}, ','},
    {"CommaSeparatorReadsAndWritesCommas", kCompact,
     {typeInto(field::kCopperThickness, "0,13"), "Button1Click", "Button2Click"}, {},
     {withDecimalComma(afterRoad(kCompact, field::kRant)), withDecimalComma(afterRoad(kCompact, field::kLant))}, ','},
    // Matching page.
    {"DesignMatchingAtStartWritesRextThenPrompts", kDesign, {"BitBtn1Click"},
     {{kFixed, kPrompt}}, {{field::kRext, "0"}, placeholderOf(field::kCs), placeholderOf(field::kCp)}},
    {"CompactMatchingAtStartWritesRextThenReports", kCompact, {"BitBtn1Click"},
     {{kDefault, "Floating point division by zero."}},
     {{field::kRext, "0"}, placeholderOf(field::kCs), placeholderOf(field::kCp)}},
    {"ZeroLantShowsNegativeRextThenFaults", kCompact,
     {typeInto(field::kLant, "0"), typeFromRoad(kDesign, field::kRant), "BitBtn1Click"},
     {{kDefault, "Floating point division by zero."}},
     {{field::kRext, keep("-" + std::string(worked::textAfterRoad(kDesign, field::kRant)))}, placeholderOf(field::kCs)}},
    {"NegativeLantFaultsInSquareRoot", kCompact, {typeInto(field::kLant, "-1"), typeInto(field::kRant, "0.3"), "BitBtn1Click"},
     {{kDefault, "Invalid floating point operation."}},
     {{field::kRext, "-0.30243307352066"}, placeholderOf(field::kCs)}},
    {"MeasuredValuesTypedSkipCoilPage", kDesign,
     {typeInto(field::kTurns, "?"), typeFromRoad(kDesign, field::kRant), typeFromRoad(kDesign, field::kLant), "BitBtn1Click"}, {},
     {afterRoad(kDesign, field::kRext), afterRoad(kDesign, field::kCs), afterRoad(kDesign, field::kCp)}},
    {"CompactMatchingNamesLantFirst", kCompact, {typeInto(field::kRant, "r?"), typeInto(field::kLant, "l?"), "BitBtn1Click"},
     {{kDefault, "'l?' is not a valid floating point value."}}, {placeholderOf(field::kRext)}},
    // Summary page.
    {"CompactTransferNamesRantFirst", kCompact, {typeInto(field::kRant, "r?"), typeInto(field::kLant, "l?"), "Button5Click"},
     {{kDefault, "'r?' is not a valid floating point value."}}, {placeholderOf(field::kSummaryRant)}},
    {"CompactTransferBeforeMatchingChangesNothing", kCompact, {"Button5Click"},
     {{kDefault, "'Edit7' is not a valid floating point value."}},
     {placeholderOf(field::kSummaryRant), placeholderOf(field::kSummaryLant), placeholderOf(field::kSummaryCp)}},
    {"DesignTransferBadLastSourceWritesNothing", kDesign,
     {"Button1Click", "Button2Click", "BitBtn1Click", typeInto(field::kCp, ""), "Button5Click"},
     {{kFixed, kPrompt}}, {placeholderOf(field::kSummaryRant), placeholderOf(field::kSummaryCs)}},
    {"DesignQBeforeResonancePrompts", kDesign, designRoadThen({"Button3Click"}),
     {{kFixed, kPrompt}}, {placeholderOf(field::kQuality)}},
    {"DesignResonanceChecksUnusedRant", kDesign, designRoadThen({typeInto(field::kSummaryRant, "abc"), "Button6Click"}),
     {{kFixed, kPrompt}}, {placeholderOf(field::kResonance), placeholderOf(field::kDeviation)}},
    {"DesignResonanceOnlyChecksRantNeverStoresIt", kDesign,
     designRoadThen({typeInto(field::kSummaryRant, "1e39"), "Button6Click"}), {},
     {afterRoad(kDesign, field::kResonance), afterRoad(kDesign, field::kDeviation)}},
    {"DesignResonanceNeverReadsRe", kDesign, designRoadThen({typeInto(field::kSummaryRe, "abc"), "Button6Click"}), {},
     {afterRoad(kDesign, field::kResonance), afterRoad(kDesign, field::kDeviation)}},
    {"DesignResonanceNegativeCapacitanceChangesNeitherLabel", kDesign,
     designRoadThen({typeInto(field::kSummaryCs, "-300"), "Button6Click"}), {{kFixed, kPrompt}},
     {placeholderOf(field::kResonance), placeholderOf(field::kDeviation)}},
    {"DesignDeviationOverflowLeavesFrWritten", kDesign,
     {typeInto(field::kSummaryRant, "1"), typeInto(field::kSummaryLant, "1e-34"), typeInto(field::kSummaryCs, "1e-35"), typeInto(field::kSummaryCp, "0"), "Button6Click"}, {{kFixed, kPrompt}},
     {{field::kResonance, "1.59235666476344189E38"}, placeholderOf(field::kDeviation)}},
    {"DesignDeviationBelowCarrierKeepsSign", kDesign, designRoadThen({typeInto(field::kSummaryCs, "40"), "Button6Click"}),
     {}, {{field::kResonance, "13.50"}, {field::kDeviation, "-0.42%"}}},
    {"DesignQChecksUnusedCs", kDesign, designRoadThen({"Button6Click", typeInto(field::kSummaryCs, "abc"), "Button3Click"}),
     {{kFixed, kPrompt}}, {placeholderOf(field::kQuality)}},
    {"DesignQChecksUnusedCp", kDesign, designRoadThen({"Button6Click", typeInto(field::kSummaryCp, ""), "Button3Click"}),
     {{kFixed, kPrompt}}, {placeholderOf(field::kQuality)}},
    {"DesignQOnlyChecksCsNeverStoresIt", kDesign,
     designRoadThen({"Button6Click", typeInto(field::kSummaryCs, "1e39"), "Button3Click"}), {}, {afterRoad(kDesign, field::kQuality)}},
    {"DesignQUsesFrShownNotRecomputed", kDesign,
     designRoadThen({"Button6Click", typeInto(field::kSummaryCs, "100"), typeInto(field::kSummaryCp, "100"), "Button3Click"}), {},
     {afterRoad(kDesign, field::kQuality)}},
    {"DesignQUsesTypedFr", kDesign, designRoadThen({typeInto(field::kResonance, "27.12"), "Button3Click"}), {},
     {{field::kQuality, "69.84"}}},
    {"CompactQIgnoresCsAndCp", kCompact,
     {typeFromRoad(kCompact, field::kSummaryRant), typeFromRoad(kCompact, field::kSummaryLant), typeFromRoad(kCompact, field::kSummaryRe), typeInto(field::kSummaryCs, "x"), typeInto(field::kSummaryCp, ""), "Button3Click"}, {},
     {afterRoad(kCompact, field::kQuality)}},
    {"CompactQZeroResistanceDividesByZero", kCompact,
     {typeInto(field::kSummaryRant, "0"), typeFromRoad(kCompact, field::kSummaryLant), typeInto(field::kSummaryRe, "0"), typeInto(field::kQuality, "old"), "Button3Click"},
     {{kDefault, "Floating point division by zero."}}, {{field::kQuality, "old"}}},
    {"CompactQZeroOverZeroIsInvalid", kCompact,
     {typeInto(field::kSummaryRant, "0"), typeInto(field::kSummaryLant, "0"), typeInto(field::kSummaryRe, "0"), "Button3Click"},
     {{kDefault, "Invalid floating point operation."}}, {placeholderOf(field::kQuality)}},
    {"CompactQBeforeTransferNamesEdit10", kCompact, {"Button3Click"},
     {{kDefault, "'Edit10' is not a valid floating point value."}}, {placeholderOf(field::kQuality)}},
    // Texts are bytes: a Chinese typing error passes through untouched.
    {"CompactNonAsciiTextNamedAsTyped", kCompact, {"Button1Click", typeInto(field::kTraceWidth, "一"), "Button2Click"},
     {{kDefault, "'一' is not a valid floating point value."}}, {{field::kRant, "0"}}},
};

// Takes the parameter through WithParamInterface because LogicTest already brings the gtest
// fixture; TestWithParam would add a second one.
class ClickCaseTest : public LogicTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickCaseTest, ReportsAndTexts) {
  const ClickCase& c = GetParam();
  // Set before any step is played, because clicks both read and write numbers with this separator.
  setDecimalSeparator(c.separator);
  // A session for each case, so that no row depends on texts or reports left by another.
  CalculatorSession session(c.program);
  for (const std::string& step : c.steps) {
    // Looked for before the other forms, so a typed text may itself read "circular". Only the
    // first '=' splits the step; later ones stay part of the text.
    if (auto eq = step.find('='); eq != std::string::npos)
      session.fields().setText(step.substr(0, eq), step.substr(eq + 1));
    else if (step == "circular")
      session.fields().setShape(CoilShape::Circular);
    else if (step == "rectangular")
      session.fields().setShape(CoilShape::Rectangular);
    else
      ASSERT_TRUE(session.press(step)) << step;
  }
  // Brought into the shape of the table's pairs, so that one comparison covers number, order, form
  // and wording of the reports.
  std::vector<std::pair<std::string, std::string>> shown;
  for (const ShownReport& r : session.reports())
    shown.emplace_back(std::string(reportFormName(r.form)), r.text);
  EXPECT_EQ(shown, c.reports);
  // In the rows that expect a report it is the final click that faults, so the last report must
  // name that click. This tells it from a fault in an earlier step that happens to show the same
  // text.
  if (!c.reports.empty()) {
    std::string lastClick;
    for (const std::string& step : c.steps)
      if (step.ends_with("Click")) lastClick = step;
    EXPECT_EQ(session.reports().back().after, lastClick);
  }
  // These texts show how far a handler came: "0" where a resistance was written before the fault,
  // "old" or the placeholder where nothing was.
  for (const worked::FieldText& expected : c.texts)
    EXPECT_EQ(session.fields().text(expected.field), expected.text) << expected.field.name;
}

// Without this name function gtest would number the cases, and a row put in the middle would shift
// the names of all after it.
INSTANTIATE_TEST_SUITE_P(Cases, ClickCaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace antenna::testing
