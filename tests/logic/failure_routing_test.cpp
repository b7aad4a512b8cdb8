// Who sees a failure: the design tool's catching handlers turn every failure,
// of any type, into the fixed prompt and return; everything else escapes to
// the window's error guard with its kind and message intact.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/calc_fault.h"
#include "logic_fixture.h"
#include "logic/calculator_field_table.h"
#include "logic/calculator_buttons.h"
#include "logic/calculator_session.h"
#include "logic/click_handlers.h"
#include "logic/start_texts.h"

namespace antenna::testing {
namespace {

// A window whose widgets fail in a way nobody planned for.
class BrokenFields : public MemoryFields {
 public:
  using MemoryFields::MemoryFields;
  // Only reads are broken; setText() is inherited and still works. The thrown type is a plain
  // std::runtime_error, so a handler that caught nothing but CalcFault would let it through.
  std::string text(std::string_view) const override { throw std::runtime_error("widget gone"); }
};

using FailureRoutingTest = LogicTest;

TEST_F(FailureRoutingTest, CompactLetsTheCalcFaultEscapeWithKindAndMessage) {
  MemoryFields fields(Program::CompactCalculator);
  // FormCreate gives Lant a start text that parses as zero. Without it the field would still show
  // its own name, and the click would end in a conversion fault, not a division by zero.
  FormCreate(Program::CompactCalculator, fields);
  RecordingSink sink;
  CalculatorButtons buttons(Program::CompactCalculator, fields, sink);
  try {
    buttons.BitBtn1Click();
    FAIL() << "the zero Lant must fault";
  } catch (const CalcFault& fault) {
    EXPECT_EQ(fault.kind(), CalcFaultKind::EZeroDivide);
    EXPECT_EQ(fault.message(), "Floating point division by zero");
  }
  EXPECT_TRUE(sink.prompts.empty());
  // TearDown() in LogicTest demands a clean arithmetic state, and the escaped division leaves its
  // event pending because no window guard runs here.
  resetArithmetic();  // the guard's job
}

TEST_F(FailureRoutingTest, DesignPerimeterFaultEscapesUncaught) {
  MemoryFields fields(Program::DesignTool);
  FormCreate(Program::DesignTool, fields);
  // Side A is the first field the rectangular perimeter reads, so its text is the one the message
  // quotes. Parsing fails before any arithmetic, which is why this test needs no
  // resetArithmetic().
  fields.setText(field::kOutlineSideA, "a");
  RecordingSink sink;
  CalculatorButtons buttons(Program::DesignTool, fields, sink);
  try {
    buttons.Button1Click();
    FAIL() << "the bad side must fault";
  } catch (const CalcFault& fault) {
    EXPECT_EQ(fault.kind(), CalcFaultKind::EConvertError);
    EXPECT_EQ(fault.message(), "'a' is not a valid floating point value");
  }
  EXPECT_TRUE(sink.prompts.empty());
}

TEST_F(FailureRoutingTest, DesignCatchesEveryFailureTypeExceptInThePerimeter) {
  // No FormCreate here: each read throws whatever the field holds, so start texts would make no
  // difference.
  BrokenFields fields(Program::DesignTool);
  RecordingSink sink;
  CalculatorButtons buttons(Program::DesignTool, fields, sink);
  for (std::string_view name : clickHandlerNames(Program::DesignTool)) {
    SCOPED_TRACE(std::string(name));
    // The sink is shared by all the handlers in the loop. Clearing it lets each pass compare the
    // whole list, so a second prompt from one click would show too.
    sink.prompts.clear();
    if (name == "Button1Click") {
      // clickHandler() returns a pointer to member. The parentheses around buttons.*... are needed
      // because the call operator binds tighter than .* does.
      EXPECT_THROW((buttons.*clickHandler(Program::DesignTool, name))(), std::runtime_error);
      EXPECT_TRUE(sink.prompts.empty());
    } else {
      EXPECT_NO_THROW((buttons.*clickHandler(Program::DesignTool, name))());
      EXPECT_EQ(sink.prompts, std::vector<std::string>{std::string(kFixedPromptText)});
    }
  }
}

TEST_F(FailureRoutingTest, CompactLetsEveryFailureTypeEscape) {
  BrokenFields fields(Program::CompactCalculator);
  RecordingSink sink;
  CalculatorButtons buttons(Program::CompactCalculator, fields, sink);
  for (std::string_view name : clickHandlerNames(Program::CompactCalculator)) {
    SCOPED_TRACE(std::string(name));
    EXPECT_THROW((buttons.*clickHandler(Program::CompactCalculator, name))(), std::runtime_error);
  }
  // One check after the loop is enough: nothing clears the sink, so a prompt from any of the
  // handlers would still be in it.
  EXPECT_TRUE(sink.prompts.empty());
}

TEST_F(FailureRoutingTest, DesignCaughtArithmeticFaultLeavesNothingPending) {
  MemoryFields fields(Program::DesignTool);
  FormCreate(Program::DesignTool, fields);
  RecordingSink sink;
  CalculatorButtons buttons(Program::DesignTool, fields, sink);
  buttons.BitBtn1Click();  // Cs divides by zero
  EXPECT_EQ(sink.prompts.size(), 1u);
  // Here the handler that caught the fault must have cleared the event itself, as the test makes
  // no resetArithmetic() call. Checking straight after the click ties a failure to this handler
  // instead of to the general check in TearDown().
  EXPECT_TRUE(arithmeticIsClean());
}

TEST_F(FailureRoutingTest, SessionGuardShowsTheMessageWithItsPeriod) {
  // A text ending in "." must not fool the period rule: the message ends in "value".
  CalculatorSession session(Program::CompactCalculator);
  // The compact Button3Click reads Rant before Lant. "1." parses as a number, so the click gets
  // past it and the report names the second text, "x.".
  session.fields().setText(field::kSummaryRant, "1.");
  session.fields().setText(field::kSummaryLant, "x.");
  session.press("Button3Click");
  ASSERT_EQ(session.reports().size(), 1u);
  // The session adds a period because the fault's message ends in "value"; the "." inside the
  // quotes does not count as the closing one.
  EXPECT_EQ(session.reports()[0].text, "'x.' is not a valid floating point value.");
  EXPECT_EQ(session.reports()[0].form, ReportForm::DefaultErrorReport);
}

TEST_F(FailureRoutingTest, OnlyTheSixHandlersExist) {
  EXPECT_EQ(clickHandlerNames(Program::DesignTool).size(), 6u);
  EXPECT_EQ(clickHandlerNames(Program::CompactCalculator).size(), 5u);
  // A name the program has no handler for yields nullptr, so a caller has to test the pointer
  // before calling through it.
  EXPECT_EQ(clickHandler(Program::CompactCalculator, "Button6Click"), nullptr);
  EXPECT_NE(clickHandler(Program::DesignTool, "Button6Click"), nullptr);
  // "保存到文件中" does nothing in either program: there is no handler to run.
  for (Program program : {Program::DesignTool, Program::CompactCalculator}) {
    EXPECT_EQ(clickHandler(program, "Button4Click"), nullptr);
    EXPECT_EQ(clickHandler(program, "FormCreate"), nullptr);
    CalculatorSession session(program);
    // An unknown name makes press() return false, and it counts as no failure: the report list
    // stays empty.
    EXPECT_FALSE(session.press("Button4Click"));
    EXPECT_TRUE(session.reports().empty());
  }
}

TEST_F(FailureRoutingTest, CompactButton6IsAProgrammingError) {
  MemoryFields fields(Program::CompactCalculator);
  RecordingSink sink;
  CalculatorButtons buttons(Program::CompactCalculator, fields, sink);
  // Calling the method directly goes round the clickHandler() table, which has no Button6Click for
  // the compact program. The mistake surfaces as std::logic_error, not as a prompt to the user.
  EXPECT_THROW(buttons.Button6Click(), std::logic_error);
}

}  // namespace
}  // namespace antenna::testing
