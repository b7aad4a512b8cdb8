#pragma once
// A running antenna_calc with its standard input and output as pipes, so a
// test can talk to it one line at a time (and see that each answer is flushed)
// or feed it a whole script. Every read has a deadline: a missing answer fails
// the test instead of hanging it.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace antenna::testing {

class CalcProcess {
 public:
  explicit CalcProcess(std::vector<std::string> args = {});
  ~CalcProcess();
  CalcProcess(const CalcProcess&) = delete;
  CalcProcess& operator=(const CalcProcess&) = delete;

  // Writes raw bytes to the program's input (add "\n" yourself).
  void write(const std::string& bytes);
  void closeInput();
  // The next output line without its "\n"; nothing when the deadline passes
  // or the output ends first.
  std::optional<std::string> readLine(int timeoutMs = 10000);
  // Everything until the output ends, split into lines.
  std::vector<std::string> readAllLines(int timeoutMs = 10000);
  // Exit status, after closing input and waiting.
  int wait();

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::string buffered_;
  bool ended_ = false;
};

// Runs the program once on `input` and parses each answer line.
std::vector<nlohmann::json> answersTo(const std::string& input);
// One request, one parsed answer.
nlohmann::json answerTo(const std::string& requestLine);

}  // namespace antenna::testing
