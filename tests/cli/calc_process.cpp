/*
 * Starts the program under test as a child process and talks to it through pipes, on systems with
 * fork and exec. The constructor wires the child's standard streams; readLine then collects raw
 * chunks in a buffer and hands out one line at a time, and readAllLines builds on it. wait and
 * exitStatus reap the child once, keep its status and set pid_ to -1, which tells the destructor
 * that nothing is left to kill.
 */
#include "calc_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace antenna::testing {

CalcProcess::CalcProcess(std::vector<std::string> args, Streams streams) {
  int toChild[2];
  int fromChild[2];
  int errorsFromChild[2] = {-1, -1};
  if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("pipe failed");
  if (streams.captureErrors && pipe(errorsFromChild) != 0) throw std::runtime_error("pipe failed");
  // A test that stops reading early must not die of SIGPIPE on its next write.
  // The child inherits the ignored SIGPIPE, so a reader that goes away shows
  // as a failed write there too.
  signal(SIGPIPE, SIG_IGN);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  // From here to execv this is the child. It leaves with _exit, so a failed start does not run on
  // into the test program's own code or exit handlers.
  if (pid_ == 0) {
    dup2(toChild[0], 0);
    switch (streams.output) {
      case Output::Pipe:
        dup2(fromChild[1], 1);
        break;
      case Output::Closed:
        close(1);
        break;
      case Output::FullDevice: {
        int full = open("/dev/full", O_WRONLY);
        if (full < 0) _exit(126);
        dup2(full, 1);
        close(full);
        break;
      }
    }
    if (streams.captureErrors) {
      dup2(errorsFromChild[1], 2);
      close(errorsFromChild[0]);
      close(errorsFromChild[1]);
    }
    close(toChild[0]);
    // The child's own copy of the writing end has to go, or its input would never end.
    close(toChild[1]);
    close(fromChild[0]);
    close(fromChild[1]);
    std::vector<char*> argv;
    std::string path = ANTENNA_CALC_PATH;
    argv.push_back(path.data());
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    _exit(127);
  }
  close(toChild[0]);
  // Otherwise reading would never reach the end of the output, as the parent itself could still
  // write.
  close(fromChild[1]);
  in_ = toChild[1];
  out_ = fromChild[0];
  if (streams.captureErrors) {
    close(errorsFromChild[1]);
    err_ = errorsFromChild[0];
  }
  if (streams.output != Output::Pipe) closeOutput();
}

CalcProcess::~CalcProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (in_ >= 0) close(in_);
  if (out_ >= 0) close(out_);
  if (err_ >= 0) close(err_);
}

void CalcProcess::write(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A write may take only part of the bytes, so the loop goes on from where the last one
    // stopped.
    ssize_t n = ::write(in_, bytes.data() + done, bytes.size() - done);
    if (n <= 0) throw std::runtime_error("antenna_calc stopped reading its input");
    done += static_cast<std::size_t>(n);
  }
}

void CalcProcess::closeInput() {
  if (in_ >= 0) close(in_);
  in_ = -1;
}

void CalcProcess::closeOutput() {
  if (out_ >= 0) close(out_);
  out_ = -1;
  ended_ = true;
}

std::optional<std::string> CalcProcess::readLine(int timeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    // Buffered lines go first, so those that arrived before the output ended are still returned
    // after it.
    if (auto nl = buffered_.find('\n'); nl != std::string::npos) {
      std::string line = buffered_.substr(0, nl);
      buffered_.erase(0, nl + 1);
      return line;
    }
    if (ended_) return std::nullopt;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd p{out_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
    char chunk[4096];
    ssize_t n = read(out_, chunk, sizeof chunk);
    if (n <= 0)
      ended_ = true;
    else
      buffered_.append(chunk, static_cast<std::size_t>(n));
  }
}

// The deadline starts afresh for each line, so it limits the wait for a line rather than the total
// time.
std::vector<std::string> CalcProcess::readAllLines(int timeoutMs) {
  std::vector<std::string> lines;
  while (auto line = readLine(timeoutMs)) lines.push_back(*line);
  EXPECT_TRUE(ended_) << "antenna_calc did not end its output in time";
  EXPECT_TRUE(buffered_.empty()) << "output ends without a newline: " << buffered_;
  return lines;
}

int CalcProcess::wait() {
  // A program that reads until its input ends would otherwise never exit, and the waitpid below
  // has no deadline.
  closeInput();
  if (pid_ > 0) {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return status_;
}

std::optional<int> CalcProcess::exitStatus(int timeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (pid_ > 0) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      // -1 stands for a child that was ended by a signal.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    usleep(2000);
  }
  return status_;
}

std::string CalcProcess::errors() {
  std::string text;
  char chunk[4096];
  ssize_t n;
  while (err_ >= 0 && (n = read(err_, chunk, sizeof chunk)) > 0)
    text.append(chunk, static_cast<std::size_t>(n));
  return text;
}

}  // namespace antenna::testing
