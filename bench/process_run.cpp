/*
 * Runs a program through fork and exec and returns its output, times and exit code. The parent
 * prepares the argument array and output descriptor before forking, then drains the pipe, if there
 * is one, before it reaps the child. Failures in the child come back as exit codes 126 and 127,
 * which the parent turns into an exception.
 */
#include "bench/process_run.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace antenna::bench {

long long monotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

namespace {

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void execChild(char* const* argv, const ProcessOptions& options, int outFd) {
  const int in = open(options.stdinPath.empty() ? "/dev/null" : options.stdinPath.c_str(),
                      O_RDONLY);
  if (in < 0 || dup2(in, 0) < 0) _exit(126);
  // The copy made by dup2 lacks close-on-exec, so descriptor 1 survives execv while outFd itself
  // closes.
  if (dup2(outFd, 1) < 0) _exit(126);
  execv(argv[0], argv);
  _exit(127);
}

}  // namespace

ProcessRun runProcess(const std::vector<std::string>& args, const ProcessOptions& options) {
  std::vector<char*> argv;
  // These pointers borrow from args, and are gathered before fork because allocating is not
  // async-signal-safe.
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int pipeFds[2] = {-1, -1};
  int outFd = -1;
  if (options.stdoutPath.empty()) {
    if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    outFd = pipeFds[1];
  } else {
    outFd = open(options.stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (outFd < 0) throw std::runtime_error("cannot write " + options.stdoutPath);
  }

  ProcessRun run;
  run.startNs = monotonicNs();
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error(std::string("fork failed: ") + std::strerror(errno));
  if (pid == 0) execChild(argv.data(), options, outFd);

  // While the parent holds the write end, read would never report end of file.
  close(outFd);
  // Reading comes before wait4, since a child blocked on a full pipe would never exit.
  if (options.stdoutPath.empty()) {
    char buffer[4096];
    for (;;) {
      const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
      if (n > 0) run.output.append(buffer, static_cast<std::size_t>(n));
      else if (n == 0 || errno != EINTR) break;
    }
    close(pipeFds[0]);
  }
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  run.endNs = monotonicNs();
  // For example, 1 s and 250000 µs give 1250000000 ns.
  const auto ns = [](const timeval& t) { return t.tv_sec * 1000000000LL + t.tv_usec * 1000LL; };
  run.cpuNs = ns(usage.ru_utime) + ns(usage.ru_stime);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (run.exitCode == 127 || run.exitCode == 126)
    throw std::runtime_error("cannot start " + args.front());
  return run;
}

}  // namespace antenna::bench
