// Whatever arrives on standard input, antenna_calc answers every request line
// with exactly one line, in the order the requests came, and goes on: a bad
// line costs an error answer, never the lines around it.
//
// Each hostile line below is followed by a numbered good request, so a lost,
// doubled or reordered answer shows up as a number out of place.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "calc_process.h"

namespace antenna::testing {
namespace {

using nlohmann::json;

enum class Answer { Error, Result };

struct HostileLine {
  const char* what;  // what makes it hostile
  std::string line;  // without its "\n"
  Answer answer;
};

const std::string kMegabyteOfDigits(1 << 20, '7');
const std::string kMegabyteOfSpaces(1 << 20, ' ');

std::vector<HostileLine> hostileLines() {
  return {
      // malformed JSON
      {"unbalanced braces", R"({"text": "1"}})", Answer::Error},
      {"unclosed string", R"({"text": "1)", Answer::Error},
      {"bare word", "design", Answer::Error},
      {"trailing comma", R"({"text": "1",})", Answer::Error},
      {"single quotes", "{'text': '1'}", Answer::Error},
      // (the JSON reader would stop at a NUL and answer the head of the line)
      {"NUL byte after the request", std::string("{\"text\": \"1\"}\0x", 15), Answer::Error},
      {"raw NUL inside a string", std::string("{\"text\": \"1\0\"}", 14), Answer::Error},
      {"lone surrogate escape", R"({"text": "\ud800"})", Answer::Error},
      {"100000 unclosed brackets", std::string(100000, '['), Answer::Error},
      {"100000 nested arrays", std::string(100000, '[') + std::string(100000, ']'),
       Answer::Error},
      {"megabyte of bad JSON", "{\"text\": " + kMegabyteOfDigits, Answer::Error},
      {"empty object", "{}", Answer::Error},
      // wrong types
      {"text null", R"({"text": null})", Answer::Error},
      {"text an array", R"({"text": ["1"]})", Answer::Error},
      {"text an object", R"({"text": {"1": 1}})", Answer::Error},
      {"program true", R"({"program": true})", Answer::Error},
      {"press null", R"({"program": "design", "press": null})", Answer::Error},
      {"press holds an object", R"({"program": "design", "press": [{"Button1Click": 1}]})",
       Answer::Error},
      {"field text null", R"({"program": "compact", "set": {"Edit1": null}})", Answer::Error},
      {"separator a number", R"({"text": "1", "decimalSeparator": 46})", Answer::Error},
      // unknown names
      {"unknown key", R"({"text": "1", "txet": "2"})", Answer::Error},
      {"unknown program", R"({"program": "antenna_calc"})", Answer::Error},
      {"unknown field", R"({"program": "design", "set": {"Edit0": "1"}})", Answer::Error},
      {"unknown handler", R"({"program": "design", "press": ["FormCreate"]})", Answer::Error},
      {"handler name with a NUL", R"({"program": "design", "press": ["Button1Click\u0000"]})",
       Answer::Error},
      // texts that are strange but well-formed requests
      {"megabyte of digits", R"({"text": ")" + kMegabyteOfDigits + R"("})", Answer::Result},
      {"one in a megabyte of spaces",
       R"({"text": ")" + kMegabyteOfSpaces + "1" + kMegabyteOfSpaces + R"("})", Answer::Result},
      {"megabyte field text pressed",
       R"({"program": "design", "set": {"Edit1": ")" + kMegabyteOfDigits +
           R"("}, "press": ["Button1Click", "Button2Click"]})",
       Answer::Result},
      {"escaped NUL in a text", R"({"text": "1\u0000"})", Answer::Result},
      {"control characters in a text", R"({"text": "\t1\r"})", Answer::Result},
      {"carriage return line end", std::string(R"({"text": "2"})") + "\r", Answer::Result},
      // A text-mode reader on Windows stops at this byte and loses every later request.
      {"raw Ctrl-Z byte in a text", std::string("{\"text\": \"1\x1a\"}"), Answer::Error},
  };
}

std::string marker(std::size_t i) { return std::to_string(i + 1); }
std::string markerRequest(std::size_t i) { return R"({"text": ")" + marker(i) + R"("})"; }

// Writes from a second thread while this one reads: answers to megabyte lines
// fill the output pipe long before the input is all written.
std::vector<std::string> conversation(const std::string& input) {
  CalcProcess calc;
  std::thread writer([&] {
    calc.write(input);
    calc.closeInput();
  });
  std::vector<std::string> lines = calc.readAllLines(60000);
  writer.join();
  EXPECT_EQ(calc.wait(), 0);
  return lines;
}

TEST(CliHostileInput, EveryLineIsAnsweredOnceAndInOrder) {
  const std::vector<HostileLine> hostile = hostileLines();
  std::string input;
  for (std::size_t i = 0; i < hostile.size(); ++i) {
    input += hostile[i].line + "\n";
    input += "\n";  // blank lines are skipped, not answered
    input += markerRequest(i);
    // The last request has no newline and must be answered all the same.
    if (i + 1 < hostile.size()) input += "\n";
  }

  const std::vector<std::string> lines = conversation(input);
  ASSERT_EQ(lines.size(), 2 * hostile.size());
  for (std::size_t i = 0; i < hostile.size(); ++i) {
    SCOPED_TRACE(hostile[i].what);
    const json answer = json::parse(lines[2 * i], nullptr, /*allow_exceptions=*/false);
    ASSERT_TRUE(answer.is_object()) << lines[2 * i].substr(0, 200);
    if (hostile[i].answer == Answer::Error) {
      EXPECT_TRUE(answer.contains("error")) << lines[2 * i].substr(0, 200);
      EXPECT_EQ(answer.size(), 1u);
    } else {
      EXPECT_FALSE(answer.contains("error")) << lines[2 * i].substr(0, 200);
    }
    const json next = json::parse(lines[2 * i + 1], nullptr, false);
    ASSERT_TRUE(next.is_object()) << lines[2 * i + 1].substr(0, 200);
    EXPECT_EQ(next["extended"]["general"], marker(i)) << "answer out of place";
  }
}

// A number the JSON reader cannot hold is the line's fault, not the
// program's.
TEST(CliHostileInput, NumberBeyondTheReaderIsInvalidJson) {
  const std::vector<std::string> lines = conversation(R"({"text": "1", "x": 1e999})");
  ASSERT_EQ(lines.size(), 1u);
  const std::string error = json::parse(lines[0])["error"];
  EXPECT_EQ(error.rfind("invalid JSON: ", 0), 0u) << error;
}

// The big texts come back whole: an answer is never cut short, and a
// rejected text is named in full.
TEST(CliHostileInput, MegabyteTextsAreReadAndNamedWhole) {
  const std::vector<std::string> lines = conversation(
      R"({"text": ")" + kMegabyteOfDigits + "\"}\n" + R"({"text": ")" + kMegabyteOfSpaces + "1" +
      kMegabyteOfSpaces + "\"}");
  ASSERT_EQ(lines.size(), 2u);

  const json digits = json::parse(lines[0]);
  EXPECT_EQ(digits["fault"]["kind"], "EConvertError") << "a megabyte of digits is beyond range";
  EXPECT_EQ(digits["fault"]["message"],
            "'" + kMegabyteOfDigits + "' is not a valid floating point value");

  const json one = json::parse(lines[1]);
  EXPECT_EQ(one["extended"]["general"], "1");
  EXPECT_EQ(one["quantity"]["fixed2"], "1.00");
}

TEST(CliHostileInput, NulInsideATextIsKeptInTheMessage) {
  const std::vector<std::string> lines = conversation(R"({"text": "1\u0000"})");
  ASSERT_EQ(lines.size(), 1u);
  const json answer = json::parse(lines[0]);
  EXPECT_EQ(answer["fault"]["message"],
            std::string("'1") + '\0' + "' is not a valid floating point value");
}

// A megabyte text in a field that a handler reads stops that handler at that
// field, as any other text that is not a number does.
TEST(CliHostileInput, MegabyteFieldTextFailsItsHandlerOnly) {
  const std::vector<std::string> lines = conversation(
      R"({"program": "compact", "set": {"Edit15": ")" + kMegabyteOfDigits +
      R"("}, "press": ["Button1Click"]})");
  ASSERT_EQ(lines.size(), 1u);
  const json answer = json::parse(lines[0]);
  EXPECT_EQ(answer["fields"]["Edit15"], kMegabyteOfDigits);
  EXPECT_EQ(answer["fields"]["Edit2"], "0") << "the perimeter keeps its start text";
  ASSERT_EQ(answer["reports"].size(), 1u);
  EXPECT_EQ(answer["reports"][0]["form"], "default error report");
  EXPECT_EQ(answer["reports"][0]["text"],
            "'" + kMegabyteOfDigits + "' is not a valid floating point value.");
}

}  // namespace
}  // namespace antenna::testing
