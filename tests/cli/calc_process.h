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

// Where the program's standard output goes.
enum class Output {
  Pipe,        // to the test, read with readLine / readAllLines
  Closed,      // nowhere: the program starts without a standard output
  FullDevice,  // /dev/full, where every write fails (not on Windows)
};

struct Streams {
  Output output = Output::Pipe;
  // Standard error to the test (read with errors()) instead of its own.
  bool captureErrors = false;
};

class CalcProcess {
 public:
  explicit CalcProcess(std::vector<std::string> args = {}, Streams streams = {});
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
  // Closes the reading end of the output pipe, as a reader that goes away.
  void closeOutput();
  // Exit status, after closing input and waiting.
  int wait();
  // Exit status once the program has ended by itself with its input still
  // open; nothing when the deadline passes first.
  std::optional<int> exitStatus(int timeoutMs = 10000);
  // Everything written to a captured standard error; call once the program
  // has ended.
  std::string errors();

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  int err_ = -1;
  int status_ = -1;  // once the program has been waited for
  std::string buffered_;
  bool ended_ = false;
};

// Runs the program once on `input` and parses each answer line.
std::vector<nlohmann::json> answersTo(const std::string& input);
// One request, one parsed answer.
nlohmann::json answerTo(const std::string& requestLine);

}  // namespace antenna::testing
