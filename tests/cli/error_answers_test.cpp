// Lines that cannot be carried out are answered {"error": ...} naming what is
// wrong, and the program goes on with the next line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc_process.h"

namespace antenna::testing {
namespace {

using nlohmann::json;

// One row of the table. The members point at string literals, which live as long as the program,
// so rows can be copied freely.
struct BadLine {
  const char* what;  // what is wrong with it
  // Sent as it stands with a newline added, so it must hold no newline of its own: one would split
  // it into two requests and shift the pairing of answers.
  const char* line;
  // A case-sensitive substring of the error text, so the wording around it may change. Where it
  // holds escaped quotes, the message must quote the name too.
  const char* errorMentions;
};

// The last row is an ordinary literal because \xff has to be the single byte 0xFF; in a raw string
// it would be four plain characters, refused as a bad escape instead of bad UTF-8.
const std::vector<BadLine> kBadLines = {
    {"not JSON", "{program: design}", "invalid JSON"},
    {"truncated JSON", R"({"text": "1")", "invalid JSON"},
    {"two values on a line", R"({"text": "1"} {"text": "2"})", "invalid JSON"},
    {"an array, not an object", R"(["text", "1"])", "JSON object"},
    {"a bare string", R"("1")", "JSON object"},
    {"neither kind", R"({"press": ["Button1Click"]})", "\"program\""},
    {"both kinds", R"({"program": "design", "text": "1"})", "not both"},
    {"program not a string", R"({"program": 1})", "\"program\" must be a string"},
    {"unknown program", R"({"program": "full"})", "unknown program \"full\""},
    {"unknown shape", R"({"program": "design", "shape": "square"})", "unknown shape \"square\""},
    {"shape not a string", R"({"program": "design", "shape": 0})", "\"shape\" must be a string"},
    {"set not an object", R"({"program": "design", "set": ["Edit1"]})", "\"set\""},
    {"field text a number", R"({"program": "design", "set": {"Edit1": 2}})",
     "\"Edit1\" must be a string"},
    {"unknown field", R"({"program": "design", "set": {"Edit18": "1"}})",
     "unknown field \"Edit18\""},
    {"caption is not a value field", R"({"program": "design", "set": {"Label28": "1"}})",
     "unknown field \"Label28\""},
    {"resonance label in compact", R"({"program": "compact", "set": {"Label34": "13.56"}})",
     "unknown field \"Label34\""},
    {"press not an array", R"({"program": "design", "press": "Button1Click"})", "\"press\""},
    {"press entry not a string", R"({"program": "design", "press": [1]})", "\"press\""},
    {"unknown handler", R"({"program": "design", "press": ["Button1Click", "Button7Click"]})",
     "unknown handler \"Button7Click\""},
    {"save button has no handler", R"({"program": "design", "press": ["Button4Click"]})",
     "unknown handler \"Button4Click\""},
    {"resonance handler in compact", R"({"program": "compact", "press": ["Button6Click"]})",
     "unknown handler \"Button6Click\""},
    {"unknown key", R"({"program": "design", "presses": []})", "unknown key \"presses\""},
    {"unknown key in number request", R"({"text": "1", "program2": "x"})", "unknown key"},
    {"text not a string", R"({"text": 0.13})", "\"text\" must be a string"},
    {"separator too long", R"({"text": "1", "decimalSeparator": ".."})", "decimalSeparator"},
    {"separator empty", R"({"program": "design", "decimalSeparator": ""})", "decimalSeparator"},
    {"separator not a string", R"({"text": "1", "decimalSeparator": 44})", "decimalSeparator"},
    {"invalid UTF-8", "{\"text\": \"\xff\"}", "invalid JSON"},
};

TEST(CliErrorAnswers, EachBadLineGetsAnErrorAndTheNextLineIsAnswered) {
  std::string input;
  // A good line follows each bad one, so row i is answered at 2 * i and its good line at 2 * i +
  // 1: row 3 gives answers 6 and 7.
  for (const BadLine& bad : kBadLines) input += std::string(bad.line) + "\n{\"text\": \"7\"}\n";
  auto answers = answersTo(input);
  // Fatal, since the loop below indexes by this count.
  ASSERT_EQ(answers.size(), 2 * kBadLines.size());
  for (std::size_t i = 0; i < kBadLines.size(); ++i) {
    const json& error = answers[2 * i];
    SCOPED_TRACE(std::string(kBadLines[i].what) + ": " + error.dump());
    // Fatal as well: operator[] on a const json must not be given a key that is absent.
    ASSERT_TRUE(error.contains("error"));
    EXPECT_EQ(error.size(), 1u) << "an error answer carries nothing else";
    EXPECT_NE(error["error"].get<std::string>().find(kBadLines[i].errorMentions),
              std::string::npos);
    // A lost or half-read line would show here as a missing or wrong value.
    EXPECT_EQ(answers[2 * i + 1]["extended"]["general"], "7");
  }
}

// A request is checked whole before anything runs: a bad handler at the end
// must not leave a half-run calculation behind or in the answer.
TEST(CliErrorAnswers, BadLastEntryRunsNothing) {
  // Button6Click, refused in compact by the table above, stands last, so checking entries only as
  // they run would reach it after two presses.
  json answer = answerTo(
      R"({"program": "compact", "press": ["Button1Click", "Button2Click", "Button6Click"]})");
  // With the check below, the one key is the error itself, with no results beside it.
  EXPECT_EQ(answer.size(), 1u);
  EXPECT_TRUE(answer.contains("error"));
}

}  // namespace
}  // namespace antenna::testing
