// The conversation helpers over CalcProcess, the same on every platform.
#include <gtest/gtest.h>

#include "calc_process.h"

namespace antenna::testing {

std::vector<nlohmann::json> answersTo(const std::string& input) {
  CalcProcess calc;
  calc.write(input);
  // The program sees the end of its input only after this, and readAllLines waits for the output
  // to end.
  calc.closeInput();
  std::vector<nlohmann::json> answers;
  for (const std::string& line : calc.readAllLines()) answers.push_back(nlohmann::json::parse(line));
  EXPECT_EQ(calc.wait(), 0);
  return answers;
}

nlohmann::json answerTo(const std::string& requestLine) {
  auto answers = answersTo(requestLine + "\n");
  if (answers.size() != 1) {
    // ADD_FAILURE marks the test failed without stopping it, so the caller gets a null value
    // instead of an index out of bounds.
    ADD_FAILURE() << "expected one answer to " << requestLine << ", got " << answers.size();
    return nlohmann::json();
  }
  return answers[0];
}

}  // namespace antenna::testing
