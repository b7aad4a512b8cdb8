// One row per situation a user can get into: what is typed and clicked, which
// report the user sees, and which texts stand afterwards (written before the
// fault, or left alone).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "logic_fixture.h"
#include "pages/logic/calculator_session.h"

namespace antenna::testing {
namespace {

constexpr Program kDesign = Program::DesignTool;
constexpr Program kCompact = Program::CompactCalculator;
const std::string kPrompt(kFixedPromptText);

// A step is a click ("BitBtn1Click"), typing ("Edit6=0") or a radio button
// ("circular", "rectangular").
struct ClickCase {
  const char* name;  // what goes wrong, or what must not
  Program program;
  std::vector<std::string> steps;
  std::vector<std::pair<std::string, std::string>> reports;  // (form, text) in order
  std::vector<std::pair<const char*, const char*>> texts;   // field texts afterwards
  char separator = '.';
};

// gtest prints a case by its name rather than as raw bytes.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

const std::string kDefault = "default error report";
const std::string kFixed = "fixed prompt";

const std::vector<std::string> kDesignToTransfer = {"Button1Click", "Button2Click",
                                                    "BitBtn1Click", "Button5Click"};

std::vector<std::string> designRoadThen(std::vector<std::string> more) {
  std::vector<std::string> steps = kDesignToTransfer;
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

const std::vector<ClickCase> kCases = {
    // Coil page.
    {"DesignCoilBeforePerimeterWritesRantThenPrompts", kDesign, {"Button2Click"},
     {{kFixed, kPrompt}}, {{"Edit5", "0"}, {"Edit6", "0"}}},
    {"CompactCoilBeforePerimeterWritesRantThenReportsZeroDivide", kCompact, {"Button2Click"},
     {{kDefault, "Floating point division by zero."}}, {{"Edit5", "0"}, {"Edit6", "0"}}},
    {"DesignPerimeterOverflowIsNotCaught", kDesign,
     {"Edit15=6e4931", "Edit16=6e4931", "Button1Click"},
     {{kDefault, "Floating point overflow."}}, {{"Edit2", "0"}}},
    {"CompactPerimeterOverflowReported", kCompact,
     {"Edit15=6e4931", "Edit16=6e4931", "Button1Click"},
     {{kDefault, "Floating point overflow."}}, {{"Edit2", "0"}}},
    {"DesignPerimeterTypingErrorNamesFirstBadSide", kDesign,
     {"Edit15=60,5", "Edit16=54.5mm", "Button1Click"},
     {{kDefault, "'60,5' is not a valid floating point value."}}, {{"Edit2", "0"}}},
    {"PerimeterKeepsFullPrecisionOfSides", kDesign, {"Edit15=60.3", "Edit16=54.1", "Button1Click"},
     {}, {{"Edit2", "228.8"}}},
    {"CircularIgnoresSidesAndWritesZeroFromStartDiameter", kDesign,
     {"circular", "Edit15=x", "Edit16= ", "Button1Click"}, {}, {{"Edit2", "0"}}},
    {"CircularPerimeterUses314", kCompact, {"circular", "Edit17=10", "Button1Click"}, {},
     {{"Edit2", "31.4"}}},
    {"RectangularIgnoresDiameter", kDesign, {"Edit17=d?", "Button1Click"}, {},
     {{"Edit2", "230"}}},
    {"ShapeChangesInductanceOnly", kDesign, {"Button1Click", "circular", "Button2Click"}, {},
     {{"Edit2", "230"}, {"Edit5", "0.305015385150909"}, {"Edit6", "699.684631347656"}}},
    {"SelectingShapeRecomputesNothing", kDesign, {"Button1Click", "Button2Click", "circular"}, {},
     {{"Edit2", "230"}, {"Edit6", "635.612121582031"}}},
    {"FractionalTurns", kDesign, {"Edit1=2.5", "Button1Click", "Button2Click"}, {},
     {{"Edit5", "0.381269246339798"}, {"Edit6", "949.795654296875"}}},
    {"CompactNonNumberTurnsNamed", kCompact, {"Button1Click", "Edit1=two", "Button2Click"},
     {{kDefault, "'two' is not a valid floating point value."}}, {{"Edit5", "0"}}},
    {"DesignStoredOverflowPrompts", kDesign,
     {"Button1Click", "Edit5=old", "Edit1=1e39", "Button2Click"}, {{kFixed, kPrompt}},
     {{"Edit5", "old"}}},
    {"CompactStoredOverflowReported", kCompact,
     {"Button1Click", "Edit5=old", "Edit1=1e39", "Button2Click"},
     {{kDefault, "Floating point overflow."}}, {{"Edit5", "old"}, {"Edit6", "0"}}},
    {"NegativeTurnsWriteNegativeRantThenFault", kCompact,
     {"Edit1=-2", "Button1Click", "Button2Click"},
     {{kDefault, "Invalid floating point operation."}},
     {{"Edit5", "-0.503938496112823"}, {"Edit6", "0"}}},
    {"ZeroThicknessFaultsBeforeRant", kCompact,
     {"Button1Click", "Edit5=old", "Edit4=0", "Button2Click"},
     {{kDefault, "Floating point division by zero."}}, {{"Edit5", "old"}}},
    {"ZeroOverZeroIsInvalid", kCompact, {"Button1Click", "Edit1=0", "Edit4=0", "Button2Click"},
     {{kDefault, "Invalid floating point operation."}}, {{"Edit5", "0"}}},
    {"CommaSeparatorRejectsDotStartText", kCompact, {"Button1Click", "Button2Click"},
     {{kDefault, "'0.13' is not a valid floating point value."}},
     {{"Edit2", "380"}, {"Edit5", "0"}}, ','},
    {"CommaSeparatorReadsAndWritesCommas", kCompact,
     {"Edit4=0,13", "Button1Click", "Button2Click"}, {},
     {{"Edit5", "0,251969248056412"}, {"Edit6", "339,733001708984"}}, ','},
    // Matching page.
    {"DesignMatchingAtStartWritesRextThenPrompts", kDesign, {"BitBtn1Click"},
     {{kFixed, kPrompt}}, {{"Edit7", "0"}, {"Edit8", "Edit8"}, {"Edit9", "Edit9"}}},
    {"CompactMatchingAtStartWritesRextThenReports", kCompact, {"BitBtn1Click"},
     {{kDefault, "Floating point division by zero."}},
     {{"Edit7", "0"}, {"Edit8", "Edit8"}, {"Edit9", "Edit9"}}},
    {"ZeroLantShowsNegativeRextThenFaults", kCompact,
     {"Edit6=0", "Edit5=0.305015385150909", "BitBtn1Click"},
     {{kDefault, "Floating point division by zero."}},
     {{"Edit7", "-0.305015385150909"}, {"Edit8", "Edit8"}}},
    {"NegativeLantFaultsInSquareRoot", kCompact, {"Edit6=-1", "Edit5=0.3", "BitBtn1Click"},
     {{kDefault, "Invalid floating point operation."}},
     {{"Edit7", "-0.30243307352066"}, {"Edit8", "Edit8"}}},
    {"MeasuredValuesTypedSkipCoilPage", kDesign,
     {"Edit1=?", "Edit5=0.305015385150909", "Edit6=635.612121582031", "BitBtn1Click"}, {},
     {{"Edit7", "1.24146163463593"}, {"Edit8", "38.1553916931152"},
      {"Edit9", "178.799362182617"}}},
    {"CompactMatchingNamesLantFirst", kCompact, {"Edit5=r?", "Edit6=l?", "BitBtn1Click"},
     {{kDefault, "'l?' is not a valid floating point value."}}, {{"Edit7", "Edit7"}}},
    // Summary page.
    {"CompactTransferNamesRantFirst", kCompact, {"Edit5=r?", "Edit6=l?", "Button5Click"},
     {{kDefault, "'r?' is not a valid floating point value."}}, {{"Edit10", "Edit10"}}},
    {"CompactTransferBeforeMatchingChangesNothing", kCompact, {"Button5Click"},
     {{kDefault, "'Edit7' is not a valid floating point value."}},
     {{"Edit10", "Edit10"}, {"Edit11", "Edit11"}, {"Edit14", "Edit14"}}},
    {"DesignTransferBadLastSourceWritesNothing", kDesign,
     {"Button1Click", "Button2Click", "BitBtn1Click", "Edit9=", "Button5Click"},
     {{kFixed, kPrompt}}, {{"Edit10", "Edit10"}, {"Edit13", "Edit13"}}},
    {"DesignQBeforeResonancePrompts", kDesign, designRoadThen({"Button3Click"}),
     {{kFixed, kPrompt}}, {{"Label27", "Label27"}}},
    {"DesignResonanceChecksUnusedRant", kDesign, designRoadThen({"Edit10=abc", "Button6Click"}),
     {{kFixed, kPrompt}}, {{"Label34", "Label34"}, {"Label33", "Label33"}}},
    {"DesignResonanceOnlyChecksRantNeverStoresIt", kDesign,
     designRoadThen({"Edit10=1e39", "Button6Click"}), {},
     {{"Label34", "13.56"}, {"Label33", "0.00%"}}},
    {"DesignResonanceNeverReadsRe", kDesign, designRoadThen({"Edit12=abc", "Button6Click"}), {},
     {{"Label34", "13.56"}, {"Label33", "0.00%"}}},
    {"DesignResonanceNegativeCapacitanceChangesNeitherLabel", kDesign,
     designRoadThen({"Edit13=-300", "Button6Click"}), {{kFixed, kPrompt}},
     {{"Label34", "Label34"}, {"Label33", "Label33"}}},
    {"DesignDeviationOverflowLeavesFrWritten", kDesign,
     {"Edit10=1", "Edit11=1e-34", "Edit13=1e-35", "Edit14=0", "Button6Click"}, {{kFixed, kPrompt}},
     {{"Label34", "1.59235666476344189E38"}, {"Label33", "Label33"}}},
    {"DesignDeviationBelowCarrierKeepsSign", kDesign, designRoadThen({"Edit13=40", "Button6Click"}),
     {}, {{"Label34", "13.50"}, {"Label33", "-0.42%"}}},
    {"DesignQChecksUnusedCs", kDesign, designRoadThen({"Button6Click", "Edit13=abc", "Button3Click"}),
     {{kFixed, kPrompt}}, {{"Label27", "Label27"}}},
    {"DesignQChecksUnusedCp", kDesign, designRoadThen({"Button6Click", "Edit14=", "Button3Click"}),
     {{kFixed, kPrompt}}, {{"Label27", "Label27"}}},
    {"DesignQOnlyChecksCsNeverStoresIt", kDesign,
     designRoadThen({"Button6Click", "Edit13=1e39", "Button3Click"}), {}, {{"Label27", "34.92"}}},
    {"DesignQUsesFrShownNotRecomputed", kDesign,
     designRoadThen({"Button6Click", "Edit13=100", "Edit14=100", "Button3Click"}), {},
     {{"Label27", "34.92"}}},
    {"DesignQUsesTypedFr", kDesign, designRoadThen({"Label34=27.12", "Button3Click"}), {},
     {{"Label27", "69.84"}}},
    {"CompactQIgnoresCsAndCp", kCompact,
     {"Edit10=0.25", "Edit11=339.73", "Edit12=0.57", "Edit13=x", "Edit14=", "Button3Click"}, {},
     {{"Label27", "35.28"}}},
    {"CompactQZeroResistanceDividesByZero", kCompact,
     {"Edit10=0", "Edit11=339.73", "Edit12=0", "Label27=old", "Button3Click"},
     {{kDefault, "Floating point division by zero."}}, {{"Label27", "old"}}},
    {"CompactQZeroOverZeroIsInvalid", kCompact,
     {"Edit10=0", "Edit11=0", "Edit12=0", "Button3Click"},
     {{kDefault, "Invalid floating point operation."}}, {{"Label27", "Label27"}}},
    {"CompactQBeforeTransferNamesEdit10", kCompact, {"Button3Click"},
     {{kDefault, "'Edit10' is not a valid floating point value."}}, {{"Label27", "Label27"}}},
    // Texts are bytes: a Chinese typing error passes through untouched.
    {"CompactNonAsciiTextNamedAsTyped", kCompact, {"Button1Click", "Edit3=一", "Button2Click"},
     {{kDefault, "'一' is not a valid floating point value."}}, {{"Edit5", "0"}}},
};

class ClickCaseTest : public LogicTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickCaseTest, ReportsAndTexts) {
  const ClickCase& c = GetParam();
  setDecimalSeparator(c.separator);
  CalculatorSession session(c.program);
  for (const std::string& step : c.steps) {
    if (auto eq = step.find('='); eq != std::string::npos)
      session.fields().setText(step.substr(0, eq), step.substr(eq + 1));
    else if (step == "circular")
      session.fields().setShape(CoilShape::Circular);
    else if (step == "rectangular")
      session.fields().setShape(CoilShape::Rectangular);
    else
      ASSERT_TRUE(session.press(step)) << step;
  }
  std::vector<std::pair<std::string, std::string>> shown;
  for (const ShownReport& r : session.reports())
    shown.emplace_back(std::string(reportFormName(r.form)), r.text);
  EXPECT_EQ(shown, c.reports);
  if (!c.reports.empty()) {
    std::string lastClick;
    for (const std::string& step : c.steps)
      if (step.ends_with("Click")) lastClick = step;
    EXPECT_EQ(session.reports().back().after, lastClick);
  }
  for (auto& [field, text] : c.texts) EXPECT_EQ(session.fields().text(field), text) << field;
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickCaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace antenna::testing
