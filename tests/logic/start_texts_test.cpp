// What each program's calculator shows before the first click.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "logic_fixture.h"
#include "pages/logic/calculator_field_names.h"
#include "pages/logic/calculator_session.h"
#include "pages/logic/start_texts.h"

namespace antenna::testing {
namespace {

using Texts = std::map<std::string, std::string>;

Texts allTexts(const CalculatorSession& session) {
  Texts texts;
  for (std::string_view name : calculatorFieldNames(session.fields().program()))
    texts[std::string(name)] = session.fields().text(name);
  return texts;
}

// Everything but the nine start texts shows its own name.
Texts placeholdersWith(Program program, Texts start) {
  Texts texts;
  for (std::string_view name : calculatorFieldNames(program)) texts[std::string(name)] = name;
  for (auto& [name, text] : start) texts[name] = text;
  return texts;
}

class StartTextsTest : public LogicTest {};

TEST_F(StartTextsTest, DesignToolStartsWithItsColumnAndPlaceholders) {
  CalculatorSession session(Program::DesignTool);
  EXPECT_EQ(allTexts(session),
            placeholdersWith(Program::DesignTool,
                             {{"Edit1", "2"}, {"Edit2", "0"}, {"Edit3", "1"}, {"Edit4", "0.13"},
                              {"Edit5", "0"}, {"Edit6", "0"}, {"Edit15", "60.5"},
                              {"Edit16", "54.5"}, {"Edit17", "0"}}));
  EXPECT_EQ(session.fields().shape(), CoilShape::Rectangular);
  EXPECT_TRUE(session.reports().empty());
}

TEST_F(StartTextsTest, CompactCalculatorStartsWithItsColumnAndPlaceholders) {
  CalculatorSession session(Program::CompactCalculator);
  EXPECT_EQ(allTexts(session),
            placeholdersWith(Program::CompactCalculator,
                             {{"Edit1", "1"}, {"Edit2", "0"}, {"Edit3", "1"}, {"Edit4", "0.13"},
                              {"Edit5", "0"}, {"Edit6", "0"}, {"Edit15", "115"},
                              {"Edit16", "75"}, {"Edit17", "0"}}));
  EXPECT_EQ(session.fields().shape(), CoilShape::Rectangular);
}

TEST_F(StartTextsTest, OnlyTheDesignToolHasTheResonanceLabels) {
  for (const char* name : {"Label33", "Label34"}) {
    EXPECT_TRUE(isCalculatorField(Program::DesignTool, name)) << name;
    EXPECT_FALSE(isCalculatorField(Program::CompactCalculator, name)) << name;
  }
  for (const char* name : {"Edit1", "Edit9", "Edit14", "Edit17", "Label27"}) {
    EXPECT_TRUE(isCalculatorField(Program::DesignTool, name)) << name;
    EXPECT_TRUE(isCalculatorField(Program::CompactCalculator, name)) << name;
  }
  // Neighbours that are not value fields: captions, the memo, Button4.
  for (const char* name : {"Edit0", "Edit18", "Label1", "Label28", "Memo1", "Button4", ""})
    EXPECT_FALSE(isCalculatorField(Program::DesignTool, name)) << name;
}

TEST_F(StartTextsTest, MisspeltFieldNameIsRefusedNotInvented) {
  MemoryFields fields(Program::CompactCalculator);
  EXPECT_THROW(fields.text("Label34"), std::out_of_range);
  EXPECT_THROW(fields.setText("edit1", "2"), std::out_of_range);
  EXPECT_EQ(fields.text("Edit1"), "Edit1");
}

}  // namespace
}  // namespace antenna::testing
