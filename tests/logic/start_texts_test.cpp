// What each program's calculator shows before the first click.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "logic_fixture.h"
#include "logic/calculator_field_names.h"
#include "logic/calculator_session.h"
#include "logic/start_texts.h"
#include "tests/support/worked_examples.h"

namespace antenna::testing {
namespace {

using Texts = std::map<std::string, std::string>;

Texts allTexts(const CalculatorSession& session) {
  // The names come from the session's own program, so the map holds just the fields that program
  // has. Comparing whole maps then also shows a field that should have kept its placeholder but
  // was written.
  Texts texts;
  for (std::string_view name : calculatorFieldNames(session.fields().program()))
    texts[std::string(name)] = session.fields().text(name);
  return texts;
}

// Everything but the nine start texts shows its own name.
Texts placeholdersWithStartTexts(Program program) {
  Texts texts;
  // Placeholders go in first and the start texts overwrite them below; in the reverse order every
  // start text would be lost again.
  for (std::string_view name : calculatorFieldNames(program)) texts[std::string(name)] = name;
  for (const worked::FieldText& start : worked::startTexts(program))
    texts[start.field.name] = start.text;
  return texts;
}

class StartTextsTest : public LogicTest {};

TEST_F(StartTextsTest, DesignToolStartsWithItsColumnAndPlaceholders) {
  CalculatorSession session(Program::DesignTool);
  // Constructing the session is all it takes to fill the fields; no click comes before this
  // comparison.
  EXPECT_EQ(allTexts(session), placeholdersWithStartTexts(Program::DesignTool));
  EXPECT_EQ(session.fields().shape(), CoilShape::Rectangular);
  EXPECT_TRUE(session.reports().empty());
}

TEST_F(StartTextsTest, CompactCalculatorStartsWithItsColumnAndPlaceholders) {
  CalculatorSession session(Program::CompactCalculator);
  EXPECT_EQ(allTexts(session), placeholdersWithStartTexts(Program::CompactCalculator));
  EXPECT_EQ(session.fields().shape(), CoilShape::Rectangular);
}

TEST_F(StartTextsTest, OnlyTheDesignToolHasTheResonanceLabels) {
  // The two names the compact program lacks are the ones Button6Click writes, and that handler
  // exists in the design tool alone.
  for (std::string_view name : {field::kDeviation, field::kResonance}) {
    EXPECT_TRUE(isCalculatorField(Program::DesignTool, name)) << name;
    EXPECT_FALSE(isCalculatorField(Program::CompactCalculator, name)) << name;
  }
  for (std::string_view name : {field::kTurns, field::kCp, field::kSummaryCp,
                                field::kOutlineDiameter, field::kQuality}) {
    EXPECT_TRUE(isCalculatorField(Program::DesignTool, name)) << name;
    EXPECT_TRUE(isCalculatorField(Program::CompactCalculator, name)) << name;
  }
  // Neighbours that are not value fields: captions, the memo, Button4.
  for (const char* name : {"Edit0", "Edit18", "Label1", "Label28", "Memo1", "Button4", ""})
    EXPECT_FALSE(isCalculatorField(Program::DesignTool, name)) << name;
}

TEST_F(StartTextsTest, MisspeltFieldNameIsRefusedNotInvented) {
  MemoryFields fields(Program::CompactCalculator);
  // kResonance is a real field name, but of the other program. Each MemoryFields accepts only its
  // own program's names, for reads as for writes.
  EXPECT_THROW(fields.text(field::kResonance), std::out_of_range);
  EXPECT_THROW(fields.setText("edit1", "2"), std::out_of_range);
  // FormCreate has not run, so the field still shows its own name, and the refused write has
  // changed nothing here.
  EXPECT_EQ(fields.text(field::kTurns), field::kTurns.name);
}

}  // namespace
}  // namespace antenna::testing
