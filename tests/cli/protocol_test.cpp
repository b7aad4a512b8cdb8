// The conversation: one answer line per request, in order, flushed at once;
// each request starts afresh; bytes pass through as UTF-8.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "calc_process.h"
#include "tests/support/worked_examples.h"

namespace antenna::testing {
namespace {

using nlohmann::json;

// The script file holds one request per program, and answers are matched to programs by position,
// so its lines must stand in the order of kBothPrograms. The expected texts come from the road
// tables, so a changed road must be changed in the script as well.
TEST(CliProtocol, TypicalRoadScriptGivesBothProgramsResults) {
  std::ifstream script(TYPICAL_ROAD_PATH);
  ASSERT_TRUE(script) << TYPICAL_ROAD_PATH;
  std::stringstream text;
  text << script.rdbuf();
  auto answers = answersTo(text.str());
  ASSERT_EQ(answers.size(), 2u);
  // The script walks each program's typical road: every text the road
  // writes is in the answer, and no click shows a report.
  for (std::size_t i = 0; i < 2; ++i) {
    const Program program = worked::kBothPrograms[i];
    SCOPED_TRACE(worked::programName(program));
    for (const worked::RoadStep& step : worked::typicalRoad(program)) {
      for (const worked::FieldText& written : step.written) {
        const std::string name(std::string_view(written.field));
        // A field missing from the answer fails here without throwing: operator[] on a non-const
        // json inserts a null, which never equals a text.
        EXPECT_EQ(answers[i]["fields"][name], written.text) << name;
      }
    }
    EXPECT_EQ(answers[i]["reports"], json::array());
  }
  // Asks for the key itself to be absent, not for an empty text; contains() adds nothing to the
  // answer it looks into.
  EXPECT_FALSE(answers[1]["fields"].contains(std::string(std::string_view(field::kResonance))));
}

// The input stays open while answers are read, so a program that held its output back until end of
// input would fail at the first text. "1" and "2.5" are numbers; "x" is not, and gets a fault as
// its answer.
TEST(CliProtocol, EachAnswerIsFlushedBeforeTheNextRequestArrives) {
  CalcProcess calc;
  for (const char* text : {"1", "2.5", "x"}) {
    calc.write(json{{"text", text}}.dump() + "\n");
    auto line = calc.readLine(5000);
    ASSERT_TRUE(line) << "no answer to " << text << " while the input stays open";
    EXPECT_EQ(json::parse(*line).contains("fault"), std::string(text) == "x");
  }
  // A fault given as an answer is not a failure of the program, so wait() still gives 0 after "x".
  EXPECT_EQ(calc.wait(), 0);
}

// Good and bad lines alternate, so a dropped or doubled answer would shift the later ones and show
// up. The bad lines fail differently: one is not JSON, the other is sound JSON naming an unknown
// program. Both get "error", whereas a readable request with a bad number text gets "fault".
TEST(CliProtocol, AnswersKeepRequestOrderWithErrorsInBetween) {
  auto answers = answersTo(
      "{\"text\": \"1\"}\n"
      "not json\n"
      "{\"program\": \"compact\", \"press\": [\"BitBtn1Click\"]}\n"
      "{\"program\": \"galaxy\"}\n"
      "{\"text\": \"2\"}\n");
  ASSERT_EQ(answers.size(), 5u);
  EXPECT_EQ(answers[0]["extended"]["general"], "1");
  EXPECT_TRUE(answers[1].contains("error"));
  // The start text of Edit7 is "Edit7", so "0" shows that the click ran after the bad line before
  // it.
  EXPECT_EQ(answers[2]["fields"]["Edit7"], "0");
  EXPECT_TRUE(answers[3].contains("error"));
  EXPECT_EQ(answers[4]["extended"]["general"], "2");
}

TEST(CliProtocol, LastLineWithoutNewlineIsAnswered) {
  auto answers = answersTo("{\"text\": \"1\"}\n{\"text\": \"3\"}");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1]["extended"]["general"], "3");
}

// The input splits into five lines: an empty one, one of spaces, a request, a lone carriage return
// and a second request. Only the two requests may be answered, and the carriage return ending them
// must not spoil the JSON.
TEST(CliProtocol, BlankLinesSkippedAndCarriageReturnsIgnored) {
  auto answers = answersTo("\n   \n{\"text\": \"4\"}\r\n\r\n{\"text\": \"5\"}\r\n");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0]["extended"]["general"], "4");
  EXPECT_EQ(answers[1]["extended"]["general"], "5");
}

TEST(CliProtocol, EmptyInputGivesNoAnswer) { EXPECT_TRUE(answersTo("").empty()); }

std::string fieldName(CalculatorField field) { return std::string(std::string_view(field)); }

std::string withDecimalComma(std::string_view dotted) {
  std::string text(dotted);
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

// Three requests share one process. The first changes a field, the separator and the results; the
// second and third would show any of that leaking through, as a comma in a text or as "0,5" being
// accepted.
TEST(CliProtocol, EveryRequestStartsFromTheStartTextsAndADot) {
  // The compact calculator's typical road, typed and shown with a decimal
  // comma, then the same program again with nothing said about separators.
  constexpr Program kCompact = Program::CompactCalculator;
  const std::string_view thickness = worked::textAfterRoad(kCompact, field::kCopperThickness);
  const std::string_view rant = worked::textAfterRoad(kCompact, field::kRant);
  const std::string_view cp = worked::textAfterRoad(kCompact, field::kCp);
  // Without a point in Rant, the comma text and the dotted text would be equal, and the checks
  // below could not tell the two separators apart.
  ASSERT_NE(withDecimalComma(rant), rant) << "the road's Rant has a decimal point to replace";
  // nlohmann turns a braced list into an object when its elements are all pairs led by a string,
  // so "set" becomes an object with one member, while "press", a list of plain strings, becomes an
  // array.
  const json commaRoad = {
      {"program", "compact"},
      {"decimalSeparator", ","},
      {"set", {{fieldName(field::kCopperThickness), withDecimalComma(thickness)}}},
      {"press", {"Button1Click", "Button2Click", "BitBtn1Click"}}};
  auto answers =
      answersTo(commaRoad.dump() + "\n" +
                "{\"program\": \"compact\", \"press\": [\"Button1Click\", \"Button2Click\"]}\n"
                "{\"text\": \"0,5\"}\n");
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0]["fields"][fieldName(field::kRant)], withDecimalComma(rant));
  EXPECT_EQ(answers[0]["fields"][fieldName(field::kCp)], withDecimalComma(cp));
  // Nothing of the first request survives: start texts, "." again.
  EXPECT_EQ(answers[1]["fields"][fieldName(field::kCopperThickness)], thickness);
  EXPECT_EQ(answers[1]["fields"][fieldName(field::kRant)], rant);
  // This request leaves out BitBtn1Click, so Rext must still show its own name as its start text.
  EXPECT_EQ(answers[1]["fields"][fieldName(field::kRext)], fieldName(field::kRext));
  EXPECT_EQ(answers[1]["reports"], json::array());
  // "0,5" is a number only under the comma of the first request; its rejection proves that the
  // separator went back to ".".
  EXPECT_EQ(answers[2]["fault"]["kind"], "EConvertError");
}

// 6e4931 can still be read as an extended number, but calculating with it overflows. The three
// reports show that later clicks still run after a faulting one, and the second request must then
// reach the ordinary Lant.
TEST(CliProtocol, RequestAfterAFaultGivesAFreshProgramsResult) {
  auto answers = answersTo(
      "{\"program\": \"design\", \"set\": {\"Edit15\": \"6e4931\", \"Edit16\": \"6e4931\"},"
      " \"press\": [\"Button1Click\", \"Button2Click\", \"BitBtn1Click\"]}\n"
      "{\"program\": \"design\", \"press\": [\"Button1Click\", \"Button2Click\"]}\n");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0]["reports"].size(), 3u);
  EXPECT_EQ(answers[1]["fields"][std::string(std::string_view(field::kLant))],
            std::string(worked::textAfterRoad(Program::DesignTool, field::kLant)));
  EXPECT_EQ(answers[1]["reports"], json::array());
}

// Works on raw lines because parsed JSON would look the same whether the characters were sent as
// UTF-8 or as escapes.
TEST(CliProtocol, ChineseTextsPassThroughAsUtf8) {
  CalcProcess calc;
  calc.write(
      "{\"program\": \"compact\", \"set\": {\"Edit1\": \"两圈\"},"
      " \"press\": [\"Button1Click\", \"Button2Click\"]}\n"
      "{\"program\": \"design\", \"press\": [\"Button2Click\"]}\n");
  calc.closeInput();
  auto lines = calc.readAllLines();
  ASSERT_EQ(lines.size(), 2u);
  // Raw UTF-8 on the wire, not \u escapes.
  EXPECT_NE(lines[0].find("\"Edit1\":\"两圈\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("'两圈' is not a valid floating point value."), std::string::npos);
  EXPECT_NE(lines[1].find("先计算别的参数"), std::string::npos) << lines[1];
}

// The parsed design answer can prove only the number of fields. Order is proved on the compact
// program by comparing the whole raw line, which also fixes the start texts and the spacing.
// Edit15 to Edit17 stand between Edit6 and Edit7, so sorting by name or number would fail.
TEST(CliProtocol, AnswerListsEveryFieldInPageOrder) {
  json answer = answerTo("{\"program\": \"design\"}");
  std::vector<std::string> names;
  for (auto& [name, text] : answer["fields"].items()) names.push_back(name);
  // nlohmann's json sorts keys; the order is checked on the raw line instead.
  EXPECT_EQ(names.size(), 20u);
  CalcProcess calc;
  calc.write("{\"program\": \"compact\"}\n");
  calc.closeInput();
  auto lines = calc.readAllLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0],
            "{\"fields\":{\"Edit1\":\"1\",\"Edit2\":\"0\",\"Edit3\":\"1\",\"Edit4\":\"0.13\","
            "\"Edit5\":\"0\",\"Edit6\":\"0\",\"Edit15\":\"115\",\"Edit16\":\"75\","
            "\"Edit17\":\"0\",\"Edit7\":\"Edit7\",\"Edit8\":\"Edit8\",\"Edit9\":\"Edit9\","
            "\"Edit10\":\"Edit10\",\"Edit11\":\"Edit11\",\"Edit12\":\"Edit12\","
            "\"Edit13\":\"Edit13\",\"Edit14\":\"Edit14\",\"Label27\":\"Label27\"},"
            "\"reports\":[]}");
}

TEST(CliProtocol, HelpExplainsBothRequestKinds) {
  CalcProcess calc({"--help"});
  calc.closeInput();
  std::string all;
  // Lines are joined with a newline, so a phrase such as "fixed prompt" is found only if the help
  // text keeps it on one line.
  for (const std::string& line : calc.readAllLines()) all += line + "\n";
  EXPECT_EQ(calc.wait(), 0);
  for (const char* needle : {"\"program\"", "\"press\"", "\"set\"", "\"text\"",
                             "decimalSeparator", "\"error\"", "Button6Click", "fixed prompt",
                             "default error report", "EOverflow"})
    EXPECT_NE(all.find(needle), std::string::npos) << needle;
}

// A refusal leaves the answer stream empty and shows in the exit status, 2 instead of 0.
TEST(CliProtocol, UnknownArgumentIsRefused) {
  CalcProcess calc({"--frobnicate"});
  calc.closeInput();
  EXPECT_TRUE(calc.readAllLines().empty());
  EXPECT_EQ(calc.wait(), 2);
}

}  // namespace
}  // namespace antenna::testing
