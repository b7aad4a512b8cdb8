// The order in which each handler reads and writes its fields. Parse order
// decides which text a report names; writes interleaved with the steps are
// what leaves earlier results standing when a later step faults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic_fixture.h"
#include "pages/logic/calculator_buttons.h"
#include "pages/logic/click_handlers.h"
#include "pages/logic/start_texts.h"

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

// Summary fields filled as after the transfer; Label34 as after the check.
void fillForSummary(CalculatorFields& f, Program program) {
  f.setText("Edit5", "0.305015385150909");
  f.setText("Edit6", "635.612121582031");
  f.setText("Edit7", "1.24146163463593");
  f.setText("Edit8", "38.1553916931152");
  f.setText("Edit9", "178.799362182617");
  for (auto [field, text] : {std::pair{"Edit10", "0.31"}, {"Edit11", "635.61"}, {"Edit12", "1.24"},
                             {"Edit13", "38.16"}, {"Edit14", "178.80"}})
    f.setText(field, text);
  f.setText("Edit2", "230");
  if (program == Program::DesignTool) f.setText("Label34", "13.56");
}

const std::vector<AccessCase> kCases = {
    {"RectangularPerimeterReadsSidesOnly", Program::DesignTool, CoilShape::Rectangular,
     "Button1Click", {"read Edit15", "read Edit16", "write Edit2 230"}},
    {"CircularPerimeterReadsDiameterOnly", Program::CompactCalculator, CoilShape::Circular,
     "Button1Click", {"read Edit17", "write Edit2 0"}},
    {"CoilWritesRantBeforeInductance", Program::DesignTool, CoilShape::Rectangular,
     "Button2Click",
     {"read Edit1", "read Edit2", "read Edit3", "read Edit4", "write Edit5 0.305015385150909",
      "write Edit6 635.612121582031"}},
    {"MatchingReadsLantFirstAndWritesEachStep", Program::DesignTool, CoilShape::Rectangular,
     "BitBtn1Click",
     {"read Edit6", "read Edit5", "write Edit7 1.24146163463593", "write Edit8 38.1553916931152",
      "write Edit9 178.799362182617"}},
    {"TransferParsesAllFiveBeforeWriting", Program::CompactCalculator, CoilShape::Rectangular,
     "Button5Click",
     {"read Edit5", "read Edit6", "read Edit7", "read Edit8", "read Edit9", "write Edit10 0.31",
      "write Edit11 635.61", "write Edit12 1.24", "write Edit13 38.16", "write Edit14 178.80"}},
    {"ResonanceChecksRantSkipsRe", Program::DesignTool, CoilShape::Rectangular, "Button6Click",
     {"read Edit10", "read Edit11", "read Edit13", "read Edit14", "write Label34 13.56",
      "write Label33 0.00%"}},
    {"DesignQReadsCsCpThenFr", Program::DesignTool, CoilShape::Rectangular, "Button3Click",
     {"read Edit10", "read Edit11", "read Edit12", "read Edit13", "read Edit14", "read Label34",
      "write Label27 34.92"}},
    {"CompactQReadsThreeFields", Program::CompactCalculator, CoilShape::Rectangular,
     "Button3Click", {"read Edit10", "read Edit11", "read Edit12", "write Label27 35.28"}},
};

class FieldAccessOrderTest : public LogicTest, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(FieldAccessOrderTest, ReadsAndWrites) {
  const AccessCase& c = GetParam();
  RecordingFields fields(c.program);
  FormCreate(c.program, fields);
  fields.setShape(c.shape);
  if (c.click != std::string("Button1Click")) fillForSummary(fields, c.program);
  // The compact summary values give its own Q; fill them as its road would.
  if (c.program == Program::CompactCalculator && c.click == std::string("Button3Click")) {
    fields.setText("Edit10", "0.25");
    fields.setText("Edit11", "339.73");
    fields.setText("Edit12", "0.57");
  }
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
  fillForSummary(fields, Program::CompactCalculator);  // all but Label34
  fields.log.clear();
  RecordingSink sink;
  CalculatorButtons(Program::DesignTool, fields, sink).Button3Click();
  ASSERT_FALSE(fields.log.empty());
  EXPECT_EQ(fields.log.back(), "read Label34");
  EXPECT_EQ(sink.prompts, std::vector<std::string>{std::string(kFixedPromptText)});
  EXPECT_EQ(fields.text("Label27"), "Label27");
}

}  // namespace
}  // namespace antenna::testing
