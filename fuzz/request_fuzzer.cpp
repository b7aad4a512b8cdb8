// libFuzzer target: every byte string is one request line to antenna_calc,
// and the answer must keep the protocol's promises on all of them.
//
// For each line:
//  - answerLine returns, without crashing, hanging or running out of memory
//    (the sanitizers and libFuzzer's limits), whatever the line asks: the
//    caps on points, trials and sizes keep every request bounded.
//  - The answer is one line of valid JSON holding an object, with no line
//    break inside, so a driver reading line by line stays in step.
//  - A line that is not a JSON object is answered {"error": ...} and nothing
//    else.
//  - The same line asked twice gets the same answer: every request starts
//    afresh, with nothing left over from the one before.
// A broken promise prints what was expected and aborts, which libFuzzer
// records as a crash with the input that caused it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "cli/answer_line.h"
#include "core/arithmetic_environment.h"

namespace {

[[noreturn]] void broken(const char* promise, std::string_view line, const std::string& answer) {
  std::fprintf(stderr, "broken promise: %s\n  line:   %.*s\n  answer: %s\n", promise,
               static_cast<int>(line.size()), line.data(), answer.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  antenna::establishArithmetic();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  // antenna_calc splits its input at line ends before it answers.
  if (line.find('\n') != std::string_view::npos) return 0;
  const std::string answer = antenna::cli::answerLine(line);
  if (answer.find('\n') != std::string::npos || answer.find('\r') != std::string::npos)
    broken("the answer is one line", line, answer);
  nlohmann::json parsed = nlohmann::json::parse(answer, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) broken("the answer is a JSON object", line, answer);
  nlohmann::json request = nlohmann::json::parse(line, nullptr, false);
  if ((request.is_discarded() || !request.is_object()) &&
      !(parsed.size() == 1 && parsed.contains("error")))
    broken("a line that is no JSON object is answered with an error alone", line, answer);
  if (antenna::cli::answerLine(line) != answer) broken("the same line, the same answer", line, answer);
  return 0;
}
