// The worked examples of the number texts and of the three calculator pages,
// through the front end: what a user of antenna_calc sees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc_process.h"
#include "tests/support/worked_examples.h"

namespace antenna::testing {
namespace {

using nlohmann::json;

// nullptr: not checked (the extended forms of the first table are not at
// issue there).
struct NumberRow {
  const char* text;
  const char* extendedGeneral;
  const char* extendedFixed2;
  const char* quantityGeneral;
  const char* quantityFixed2;
  // The separator governs reading and writing alike: with ",", the text "0,13" comes back as
  // "0,129999995231628". Rows that leave it out use a point.
  const char* separator = ".";
};

// The quantity columns show the number after rounding to 32 bits, the extended columns before it.
// So 2.675 becomes 2.67499995231628 and gives 2.67 with two decimals, while 0.995 becomes
// 0.995000004768372 and gives 1.00. General form changes to an exponent at 1E15, fixed form only
// for much larger numbers, as 1e20 shows. A negative number that rounds to zero loses its sign:
// -0.004 gives 0.00. Incomplete texts such as "-." and "1e" are accepted, as 0 and 1.
const std::vector<NumberRow> kNumbers = {
    {"0.13", "0.13", "0.13", "0.129999995231628", "0.13"},
    {"60.5", "60.5", "60.50", "60.5", "60.50"},
    {"0.1", nullptr, nullptr, "0.100000001490116", "0.10"},
    {"1.47", nullptr, nullptr, "1.47000002861023", "1.47"},
    {"13.56", nullptr, nullptr, "13.5600004196167", "13.56"},
    {"2.675", nullptr, nullptr, "2.67499995231628", "2.67"},
    {"0.995", nullptr, nullptr, "0.995000004768372", "1.00"},
    {"99.995", nullptr, nullptr, "99.995002746582", "100.00"},
    {"0.12186953", nullptr, nullptr, "0.121869526803494", "0.12"},
    {"0.0001", "0.0001", "0.00", "9.99999974737875E-5", "0.00"},
    {"-0.004", nullptr, nullptr, "-0.00400000018998981", "0.00"},
    {"-0.006", nullptr, nullptr, "-0.00600000005215406", "-0.01"},
    {"-0.5", nullptr, nullptr, "-0.5", "-0.50"},
    {"123456.789", nullptr, nullptr, "123456.7890625", "123456.79"},
    {"1e16", nullptr, nullptr, "1.00000002725642E16", "10000000272564224.00"},
    {"1e18", nullptr, nullptr, "9.99999984306749E17", "999999984306749440.00"},
    {"1e20", nullptr, nullptr, "1.00000002004088E20", "1.00000002004087734E20"},
    {"0.00001", "1E-5", "0.00", nullptr, nullptr},
    {"1e14", "100000000000000", "100000000000000.00", nullptr, nullptr},
    {"1e15", "1E15", "1000000000000000.00", nullptr, nullptr},
    {"999999999999999.9", "1E15", "999999999999999.90", nullptr, nullptr},
    {"0.125", "0.125", "0.13", nullptr, nullptr},
    {"-0.125", "-0.125", "-0.13", nullptr, nullptr},
    {"-.", "0", "0.00", "0", "0.00"},
    {" 60.5 ", "60.5", "60.50", "60.5", "60.50"},
    {"+.5", "0.5", "0.50", "0.5", "0.50"},
    {"1e", "1", "1.00", "1", "1.00"},
    {"1e0000000001", "10", "10.00", "10", "10.00"},
    {"1e-50", nullptr, nullptr, "0", "0.00"},
    {"0,13", "0,13", "0,13", "0,129999995231628", "0,13", ","},
};

// All rows go through one process, one request line per row, and answers are matched to rows by
// index; the size check must therefore stop the test before a lost answer can shift the pairs.
TEST(CliWorkedExamples, NumberTexts) {
  std::string input;
  for (const NumberRow& row : kNumbers)
    input += json{{"text", row.text}, {"decimalSeparator", row.separator}}.dump() + "\n";
  auto answers = answersTo(input);
  ASSERT_EQ(answers.size(), kNumbers.size());
  for (std::size_t i = 0; i < kNumbers.size(); ++i) {
    const NumberRow& row = kNumbers[i];
    const json& a = answers[i];
    SCOPED_TRACE(std::string("text \"") + row.text + "\": " + a.dump());
    if (row.extendedGeneral) {
      EXPECT_EQ(a["extended"]["general"], row.extendedGeneral);
    }
    if (row.extendedFixed2) {
      EXPECT_EQ(a["extended"]["fixed2"], row.extendedFixed2);
    }
    if (row.quantityGeneral) {
      EXPECT_EQ(a["quantity"]["general"], row.quantityGeneral);
    }
    if (row.quantityFixed2) {
      EXPECT_EQ(a["quantity"]["fixed2"], row.quantityFixed2);
    }
  }
}

// These texts mark the limits of what kNumbers accepts. Spaces around a number pass there, but
// tabs and inner spaces fail here; "1e" passes but "E5" fails, having no digits before the
// exponent. 1e5000 is beyond even the extended range and is refused as a bad text, not as an
// overflow.
TEST(CliWorkedExamples, RejectedTextsNameTheWholeText) {
  const std::vector<std::string> rejected = {"",     "   ", "+",      "-",      "E5",
                                             "1,5",  "1 5", "1.5.2",  "0x10",   "12mm",
                                             "\t1",  "1\t", "1e5000", "1E4999", " 1 2"};
  std::string input;
  // dump() escapes the tabs in these texts, so the request stays on one line and the program
  // receives the text unchanged.
  for (const std::string& text : rejected) input += json{{"text", text}}.dump() + "\n";
  auto answers = answersTo(input);
  ASSERT_EQ(answers.size(), rejected.size());
  for (std::size_t i = 0; i < rejected.size(); ++i) {
    SCOPED_TRACE("text \"" + rejected[i] + "\"");
    // Compares the whole answer, so a rejected text may carry no "extended" or "quantity" beside
    // the fault. The message quotes the text untrimmed. The extra parentheses keep the commas
    // inside the braces from splitting the macro's arguments.
    EXPECT_EQ(answers[i],
              (json{{"fault",
                     {{"kind", "EConvertError"},
                      {"message", "'" + rejected[i] + "' is not a valid floating point value"}}}}));
  }
}

// These numbers fit the extended type but not a 32-bit one, so the fault sits under "quantity"
// while "extended" still has its texts. A text that cannot be read at all has its fault at the top
// of the answer instead.
TEST(CliWorkedExamples, TextTooLargeFor32BitsFaultsOnlyAsQuantity) {
  for (const char* text : {"1e39", "1e500", "-3.4028236e38"}) {
    json a = answerTo(json{{"text", text}}.dump());
    SCOPED_TRACE(a.dump());
    EXPECT_TRUE(a["extended"].contains("general"));
    EXPECT_EQ(a["quantity"],
              (json{{"fault", {{"kind", "EOverflow"}, {"message", "Floating point overflow"}}}}));
  }
  // 3.4028235e38 lies just above the largest 32-bit number, about 3.40282347e38, but rounds down
  // to it and so must pass. 3.4028236e38, tried with a minus sign above, is past the rounding
  // limit.
  json largest = answerTo(R"({"text": "3.4028235e38"})");
  EXPECT_FALSE(largest["quantity"].contains("fault")) << largest.dump();
}

// Coil, matching and summary pages, from the start texts of each program.
struct PageRow {
  std::string what;
  json request;
  // Only these fields are compared; other fields of the answer may hold anything.
  std::vector<worked::FieldText> texts;
};

json programKey(Program program) {
  return program == Program::DesignTool ? "design" : "compact";
}

// Gives one row per road step and one matching row for both programs, then the circular outline.
// Requests do not affect one another, so the order of the rows carries no meaning.
std::vector<PageRow> pageRows() {
  std::vector<PageRow> rows;
  for (Program program : worked::kBothPrograms) {
    // The typical road pressed up to each click, in one request each.
    json press = json::array();
    for (const worked::RoadStep& step : worked::typicalRoad(program)) {
      // The list grows by one click per step and each row keeps its own copy: the third row
      // presses the first three handlers but expects only what the third one wrote.
      press.push_back(step.handler);
      rows.push_back({std::string(worked::programName(program)) + " road to " + step.handler,
                      {{"program", programKey(program)}, {"press", press}},
                      step.written});
    }
    // The matching page alone, from Rant and Lant typed in.
    const worked::RoadStep& matching = worked::typicalRoad(program)[2];
    json set = json::object();
    for (const worked::FieldText& typed : worked::typicalRoad(program)[1].written)
      set[typed.field.name] = typed.text;
    rows.push_back({std::string(worked::programName(program)) + " matching page from typed texts",
                    {{"program", programKey(program)}, {"set", set}, {"press", json::array({matching.handler})}},
                    matching.written});
  }
  // 62.8 is 20 times pi to one decimal, so Edit17 acts as a diameter here.
  rows.push_back({"circular outline",
                  json::parse(R"({"program": "design", "shape": "circular", "set": {"Edit17": "20"},
                                  "press": ["Button1Click"]})"),
                  {{field::kPerimeter, "62.8"}}});
  return rows;
}

TEST(CliWorkedExamples, CalculatorPages) {
  const std::vector<PageRow> rows = pageRows();
  std::string input;
  for (const PageRow& row : rows) input += row.request.dump() + "\n";
  auto answers = answersTo(input);
  ASSERT_EQ(answers.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].what + ": " + answers[i].dump());
    // A click that faults adds a report, so an empty list shows that the texts came from clicks
    // that ran to their end.
    EXPECT_EQ(answers[i]["reports"], json::array());
    for (const worked::FieldText& expected : rows[i].texts)
      EXPECT_EQ(answers[i]["fields"][expected.field.name], expected.text) << expected.field.name;
  }
}

// Report forms and their texts, as the answer carries them.
TEST(CliWorkedExamples, ReportsSayWhichFormAndText) {
  auto answers = answersTo(
      R"({"program": "design", "press": ["Button2Click", "BitBtn1Click"]})"
      "\n"
      R"({"program": "design", "set": {"Edit15": "6e4931", "Edit16": "6e4931"}, "press": ["Button1Click"]})"
      "\n"
      R"({"program": "compact", "press": ["BitBtn1Click", "Button5Click"]})"
      "\n"
      R"({"program": "compact", "set": {"Edit1": "1e39"}, "press": ["Button1Click", "Button2Click"]})"
      "\n");
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[0]["reports"],
            (json{{{"after", "Button2Click"}, {"form", "fixed prompt"}, {"text", "先计算别的参数"}},
                  {{"after", "BitBtn1Click"}, {"form", "fixed prompt"}, {"text", "先计算别的参数"}}}));
  // Edit7 has been written although both clicks ended in a prompt, while Edit8 still shows its own
  // name: what is written before a prompt stays.
  EXPECT_EQ(answers[0]["fields"]["Edit7"], "0");
  EXPECT_EQ(answers[0]["fields"]["Edit8"], "Edit8");
  EXPECT_EQ(answers[1]["reports"], (json{{{"after", "Button1Click"},
                                          {"form", "default error report"},
                                          {"text", "Floating point overflow."}}}));
  // The same first click that prompts in the design program divides by zero in the compact one.
  // Button5Click then reads Edit8, which still holds its start text "Edit8" and so is not a
  // number.
  EXPECT_EQ(answers[2]["reports"],
            (json{{{"after", "BitBtn1Click"},
                   {"form", "default error report"},
                   {"text", "Floating point division by zero."}},
                  {{"after", "Button5Click"},
                   {"form", "default error report"},
                   {"text", "'Edit8' is not a valid floating point value."}}}));
  // 1e39 is readable but too large for 32 bits. Button1Click passes without a report; Button2Click
  // is the one that meets the overflow.
  EXPECT_EQ(answers[3]["reports"], (json{{{"after", "Button2Click"},
                                          {"form", "default error report"},
                                          {"text", "Floating point overflow."}}}));
}

}  // namespace
}  // namespace antenna::testing
