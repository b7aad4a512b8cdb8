// CalcProcess on Windows: CreateProcess with anonymous pipes as the child's
// standard input and output. The header's members keep their meaning: pid_
// holds the process handle (pid_t is 64 bits wide on 64-bit Windows), in_ and
// out_ are C run-time descriptors over the pipe handles.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "calc_process.h"

namespace antenna::testing {
namespace {

// Room for a whole script's input before anyone reads the answers, as the
// tests write everything first and read afterwards.
constexpr DWORD kPipeBytes = 1 << 20;

HANDLE handleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

// One argument quoted so that the child's run-time splits it back unchanged:
// backslashes are literal except before a quote, where they are doubled.
std::string quoted(const std::string& arg) {
  std::string out = "\"";
  std::size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') out.append(backslashes * 2 + 1, '\\');
    else out.append(backslashes, '\\');
    backslashes = 0;
    out += c;
  }
  out.append(backslashes * 2, '\\');
  return out + "\"";
}

}  // namespace

CalcProcess::CalcProcess(std::vector<std::string> args, Streams streams) {
  if (streams.output == Output::FullDevice)
    throw std::runtime_error("Windows has no device on which every write fails");
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE childIn, toChild, fromChild, childOut;
  if (!CreatePipe(&childIn, &toChild, &inheritable, kPipeBytes))
    throw std::runtime_error("CreatePipe failed");
  if (!CreatePipe(&fromChild, &childOut, &inheritable, kPipeBytes))
    throw std::runtime_error("CreatePipe failed");
  // Our ends stay ours: a child that inherited the writing end of its own
  // input would never see that input end.
  SetHandleInformation(toChild, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(fromChild, HANDLE_FLAG_INHERIT, 0);
  HANDLE childErr = INVALID_HANDLE_VALUE;
  HANDLE errorsFromChild = INVALID_HANDLE_VALUE;
  if (streams.captureErrors) {
    if (!CreatePipe(&errorsFromChild, &childErr, &inheritable, kPipeBytes))
      throw std::runtime_error("CreatePipe failed");
    SetHandleInformation(errorsFromChild, HANDLE_FLAG_INHERIT, 0);
  } else {
    DuplicateHandle(GetCurrentProcess(), GetStdHandle(STD_ERROR_HANDLE), GetCurrentProcess(),
                    &childErr, 0, TRUE, DUPLICATE_SAME_ACCESS);
  }

  std::string commandLine = quoted(ANTENNA_CALC_PATH);
  for (const std::string& arg : args) commandLine += " " + quoted(arg);
  // Arguments are UTF-8 (a file named in Chinese, say): the wide command line
  // carries them whatever the system's code page.
  std::wstring wideLine(commandLine.size() + 1, L'\0');
  const int wideLength =
      MultiByteToWideChar(CP_UTF8, 0, commandLine.data(), static_cast<int>(commandLine.size()),
                          wideLine.data(), static_cast<int>(wideLine.size()));
  wideLine.resize(static_cast<std::size_t>(wideLength));
  wideLine.push_back(L'\0');
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = childIn;
  // A child started without a standard output handle has none at all.
  startup.hStdOutput = streams.output == Output::Closed ? nullptr : childOut;
  startup.hStdError = childErr;
  PROCESS_INFORMATION process{};
  const BOOL started = CreateProcessW(nullptr, wideLine.data(), nullptr, nullptr, TRUE, 0,
                                      nullptr, nullptr, &startup, &process);
  CloseHandle(childIn);
  CloseHandle(childOut);
  if (childErr != INVALID_HANDLE_VALUE) CloseHandle(childErr);
  if (!started) {
    CloseHandle(toChild);
    CloseHandle(fromChild);
    if (errorsFromChild != INVALID_HANDLE_VALUE) CloseHandle(errorsFromChild);
    throw std::runtime_error("cannot start " + std::string(ANTENNA_CALC_PATH));
  }
  CloseHandle(process.hThread);
  pid_ = reinterpret_cast<pid_t>(process.hProcess);
  in_ = _open_osfhandle(reinterpret_cast<intptr_t>(toChild), _O_BINARY | _O_WRONLY);
  out_ = _open_osfhandle(reinterpret_cast<intptr_t>(fromChild), _O_BINARY | _O_RDONLY);
  if (streams.captureErrors)
    err_ = _open_osfhandle(reinterpret_cast<intptr_t>(errorsFromChild), _O_BINARY | _O_RDONLY);
  if (streams.output != Output::Pipe) closeOutput();
}

CalcProcess::~CalcProcess() {
  if (pid_ > 0) {
    const auto process = reinterpret_cast<HANDLE>(pid_);
    TerminateProcess(process, 1);
    WaitForSingleObject(process, INFINITE);
    CloseHandle(process);
  }
  if (in_ >= 0) _close(in_);
  if (out_ >= 0) _close(out_);
  if (err_ >= 0) _close(err_);
}

void CalcProcess::write(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD n = 0;
    if (!WriteFile(handleOf(in_), bytes.data() + done, static_cast<DWORD>(bytes.size() - done),
                   &n, nullptr) ||
        n == 0)
      throw std::runtime_error("antenna_calc stopped reading its input");
    done += n;
  }
}

void CalcProcess::closeInput() {
  if (in_ >= 0) _close(in_);
  in_ = -1;
}

void CalcProcess::closeOutput() {
  if (out_ >= 0) _close(out_);
  out_ = -1;
  ended_ = true;
}

// Lines end in "\r\n" here, as every console program's text output does on
// Windows; the "\r" belongs to the line end, as a text-mode reader sees it.
std::optional<std::string> CalcProcess::readLine(int timeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (auto nl = buffered_.find('\n'); nl != std::string::npos) {
      std::string line = buffered_.substr(0, nl);
      buffered_.erase(0, nl + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    if (ended_) return std::nullopt;
    // Anonymous pipes cannot wait with a deadline, so look and sleep briefly.
    DWORD available = 0;
    if (!PeekNamedPipe(handleOf(out_), nullptr, 0, nullptr, &available, nullptr)) {
      ended_ = true;  // the writing end is closed: the program has ended its output
      continue;
    }
    if (available == 0) {
      if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
      Sleep(2);
      continue;
    }
    char chunk[4096];
    DWORD n = 0;
    if (!ReadFile(handleOf(out_), chunk, available < sizeof chunk ? available : sizeof chunk, &n,
                  nullptr) ||
        n == 0)
      ended_ = true;
    else
      buffered_.append(chunk, n);
  }
}

std::vector<std::string> CalcProcess::readAllLines(int timeoutMs) {
  std::vector<std::string> lines;
  while (auto line = readLine(timeoutMs)) lines.push_back(*line);
  EXPECT_TRUE(ended_) << "antenna_calc did not end its output in time";
  EXPECT_TRUE(buffered_.empty()) << "output ends without a newline: " << buffered_;
  return lines;
}

int CalcProcess::wait() {
  closeInput();
  return exitStatus(static_cast<int>(INFINITE)).value_or(-1);
}

std::optional<int> CalcProcess::exitStatus(int timeoutMs) {
  if (pid_ > 0) {
    const auto process = reinterpret_cast<HANDLE>(pid_);
    if (WaitForSingleObject(process, static_cast<DWORD>(timeoutMs)) != WAIT_OBJECT_0)
      return std::nullopt;
    DWORD code = 0;
    status_ = GetExitCodeProcess(process, &code) ? static_cast<int>(code) : -1;
    CloseHandle(process);
    pid_ = -1;
  }
  return status_;
}

std::string CalcProcess::errors() {
  std::string text;
  char chunk[4096];
  DWORD n = 0;
  while (err_ >= 0 && ReadFile(handleOf(err_), chunk, sizeof chunk, &n, nullptr) && n > 0)
    text.append(chunk, n);
  // Standard error stays a text stream, so its lines end in "\r\n" here;
  // read as a text-mode reader would, the message is the same as on Linux.
  std::string lines;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lines += text[i];
  return lines;
}

}  // namespace antenna::testing
