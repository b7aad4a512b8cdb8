// The order in which each handler reads and writes its fields. Parse order
// decides which text a report names; writes interleaved with the steps are
// what leaves earlier results standing when a later step faults.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "logic_fixture.h"
#include "logic/calculator_buttons.h"
#include "logic/click_handlers.h"
#include "logic/start_texts.h"
#include "tests/support/worked_examples.h"

namespace antenna::testing {
namespace {

struct AccessCase {
  const char* name;
  Program program;
  CoilShape shape;
  const char* click;
  std::vector<std::string> log;
};

void PrintTo(const AccessCase& c, std::ostream* os) { *os << c.name; }

using namespace field;

std::string read(CalculatorField f) { return "read " + std::string(f.name); }
std::string wrote(CalculatorField f, std::string_view text) {
  return "write " + std::string(f.name) + " " + std::string(text);
}
// What the typical road writes there.
std::string wroteOnRoad(Program program, CalculatorField f) {
  return wrote(f, worked::textAfterRoad(program, f));
}

// Every field the typical road writes, as it stands after the road, but the
// quality estimate and the deviation: the state just before the last clicks.
void fillForSummary(CalculatorFields& f, Program program) {
  for (const worked::RoadStep& step : worked::typicalRoad(program))
    for (const worked::FieldText& written : step.written)
      // By name, not by pointer: the same literal may sit at two addresses.
      if (std::string_view(written.field) != std::string_view(kQuality) &&
          std::string_view(written.field) != std::string_view(kDeviation))
        f.setText(written.field, written.text);
}

constexpr Program kDesign = Program::DesignTool;
constexpr Program kCompact = Program::CompactCalculator;

const std::vector<AccessCase> kCases = {
    {"RectangularPerimeterReadsSidesOnly", kDesign, CoilShape::Rectangular, "Button1Click",
     {read(kOutlineSideA), read(kOutlineSideB), wroteOnRoad(kDesign, kPerimeter)}},
    {"CircularPerimeterReadsDiameterOnly", kCompact, CoilShape::Circular, "Button1Click",
     {read(kOutlineDiameter), wrote(kPerimeter, "0")}},
    {"CoilWritesRantBeforeInductance", kDesign, CoilShape::Rectangular, "Button2Click",
     {read(kTurns), read(kPerimeter), read(kTraceWidth), read(kCopperThickness),
      wroteOnRoad(kDesign, kRant), wroteOnRoad(kDesign, kLant)}},
    {"MatchingReadsLantFirstAndWritesEachStep", kDesign, CoilShape::Rectangular, "BitBtn1Click",
     {read(kLant), read(kRant), wroteOnRoad(kDesign, kRext), wroteOnRoad(kDesign, kCs),
      wroteOnRoad(kDesign, kCp)}},
    {"TransferParsesAllFiveBeforeWriting", kCompact, CoilShape::Rectangular, "Button5Click",
     {read(kRant), read(kLant), read(kRext), read(kCs), read(kCp),
      wroteOnRoad(kCompact, kSummaryRant), wroteOnRoad(kCompact, kSummaryLant),
      wroteOnRoad(kCompact, kSummaryRe), wroteOnRoad(kCompact, kSummaryCs),
      wroteOnRoad(kCompact, kSummaryCp)}},
    {"ResonanceChecksRantSkipsRe", kDesign, CoilShape::Rectangular, "Button6Click",
     {read(kSummaryRant), read(kSummaryLant), read(kSummaryCs), read(kSummaryCp),
      wroteOnRoad(kDesign, kResonance), wroteOnRoad(kDesign, kDeviation)}},
    {"DesignQReadsCsCpThenFr", kDesign, CoilShape::Rectangular, "Button3Click",
     {read(kSummaryRant), read(kSummaryLant), read(kSummaryRe), read(kSummaryCs),
      read(kSummaryCp), read(kResonance), wroteOnRoad(kDesign, kQuality)}},
    {"CompactQReadsThreeFields", kCompact, CoilShape::Rectangular, "Button3Click",
     {read(kSummaryRant), read(kSummaryLant), read(kSummaryRe), wroteOnRoad(kCompact, kQuality)}},
};

class FieldAccessOrderTest : public LogicTest, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(FieldAccessOrderTest, ReadsAndWrites) {
  const AccessCase& c = GetParam();
  RecordingFields fields(c.program);
  FormCreate(c.program, fields);
  fields.setShape(c.shape);
  if (c.click != std::string("Button1Click")) fillForSummary(fields, c.program);
  fields.log.clear();
  RecordingSink sink;
  CalculatorButtons buttons(c.program, fields, sink);
  (buttons.*clickHandler(c.program, c.click))();
  EXPECT_EQ(fields.log, c.log);
  EXPECT_TRUE(sink.prompts.empty());
}

INSTANTIATE_TEST_SUITE_P(Handlers, FieldAccessOrderTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The design tool's prompt hides which text failed; the reads show it.
TEST_F(LogicTest, DesignQBeforeResonanceStopsAtLabel34Placeholder) {
  RecordingFields fields(Program::DesignTool);
  FormCreate(Program::DesignTool, fields);
  fillForSummary(fields, Program::DesignTool);
  fields.setText(kResonance, kResonance.name);  // the check has not run
  fields.log.clear();
  RecordingSink sink;
  CalculatorButtons(Program::DesignTool, fields, sink).Button3Click();
  ASSERT_FALSE(fields.log.empty());
  EXPECT_EQ(fields.log.back(), read(kResonance));
  EXPECT_EQ(sink.prompts, std::vector<std::string>{std::string(kFixedPromptText)});
  EXPECT_EQ(fields.text(kQuality), kQuality.name);
}

}  // namespace
}  // namespace antenna::testing
