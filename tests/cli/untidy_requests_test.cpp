// Every line of untidy_requests.jsonl (truncated JSON, numbers at and past
// double's ends, deep nesting, long arrays and texts, a wrong type in every
// key of every engine request, every key left out, caps passed, unicode and
// NUL escapes) gets exactly one answer, in one run that ends normally; and no
// answer holds a null without its reason. The same file seeds the fuzzer.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc_process.h"

namespace antenna::testing {
namespace {

using nlohmann::json;

bool holdsNull(const json& value) {
  if (value.is_null()) return true;
  if (!value.is_array()) return false;
  for (const json& element : value)
    if (holdsNull(element)) return true;
  return false;
}

// A null (or an array holding one) under a key needs the reason under the
// same key in that object's "unavailable".
void expectEveryNullExplained(const json& value, const std::string& path) {
  if (value.is_array()) {
    for (const json& element : value) expectEveryNullExplained(element, path);
    return;
  }
  if (!value.is_object()) return;
  for (const auto& [key, member] : value.items()) {
    if (key == "unavailable") continue;
    if (holdsNull(member)) {
      const bool explained = value.contains("unavailable") && value["unavailable"].contains(key) &&
                             value["unavailable"][key].is_string();
      EXPECT_TRUE(explained) << path << "." << key << " is null without a reason";
    }
    expectEveryNullExplained(member, path + "." + key);
  }
}

TEST(CliUntidyRequests, EveryLineGetsOneAnswerAndNoNullGoesUnexplained) {
  std::ifstream file(UNTIDY_REQUESTS_PATH, std::ios::binary);
  ASSERT_TRUE(file) << UNTIDY_REQUESTS_PATH;
  std::stringstream text;
  text << file.rdbuf();
  std::vector<std::string> requests;
  std::string line;
  for (std::istringstream lines(text.str()); std::getline(lines, line);)
    if (line.find_first_not_of(" \t\r") != std::string::npos) requests.push_back(line);
  ASSERT_GT(requests.size(), 400u);

  // One line at a time, each answer read before the next line goes: answers
  // (whole sweeps) are larger than a pipe holds, so writing everything first
  // would leave both sides waiting on each other.
  CalcProcess calc;
  std::vector<std::string> answers;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    calc.write(requests[i] + "\n");
    auto answer = calc.readLine(20000);
    ASSERT_TRUE(answer) << "no answer to line " << i + 1 << ": " << requests[i].substr(0, 200);
    answers.push_back(std::move(*answer));
  }
  calc.closeInput();
  EXPECT_TRUE(calc.readAllLines().empty()) << "one answer per line, no more";
  EXPECT_EQ(calc.wait(), 0);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    SCOPED_TRACE("answer " + std::to_string(i + 1));
    const json answer = json::parse(answers[i], nullptr, false);
    ASSERT_TRUE(answer.is_object()) << answers[i].substr(0, 200);
    if (answer.contains("error")) {
      EXPECT_EQ(answer.size(), 1u);
      EXPECT_EQ(answer["error"].get<std::string>().rfind("internal failure", 0), std::string::npos)
          << answer["error"];
      continue;
    }
    expectEveryNullExplained(answer, "");
  }
}

}  // namespace
}  // namespace antenna::testing
