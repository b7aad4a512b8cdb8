#pragma once
// One child process, timed from just before fork to the end of waitpid on the
// monotonic clock, with its standard output captured.
//
//   auto run = runProcess({"/bin/echo", "hi"}, {});
//   run.output -> "hi\n", run.exitCode -> 0, run.startNs <= run.endNs
#include <string>
#include <vector>

namespace antenna::bench {

struct ProcessOptions {
  std::string stdinPath;      // empty: /dev/null
  std::string stdoutPath;     // empty: captured into ProcessRun::output
};

struct ProcessRun {
  long long startNs = 0;  // CLOCK_MONOTONIC just before fork
  long long endNs = 0;    // CLOCK_MONOTONIC just after waitpid
  long long cpuNs = 0;    // user + system time of the child, from wait4
  int exitCode = -1;      // -1 when it did not exit normally
  std::string output;
};

long long monotonicNs();

// Throws std::runtime_error when the child cannot be started.
ProcessRun runProcess(const std::vector<std::string>& argv, const ProcessOptions& options);

}  // namespace antenna::bench
