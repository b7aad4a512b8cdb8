#include "win32/controls/first_frame.h"

#include <psapi.h>

#include <cstdio>
#include <cwchar>

namespace antenna::win32 {

namespace {

// Milliseconds since the process was created, on the same clock.
long long msSinceProcessStart() {
  FILETIME created, exited, kernel, user, now;
  if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return -1;
  GetSystemTimeAsFileTime(&now);
  const auto ticks = [](const FILETIME& time) {
    return (static_cast<long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  };
  return (ticks(now) - ticks(created)) / 10000;  // 100 ns ticks
}

long long peakWorkingSetKb() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof(counters);
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters))) return -1;
  return static_cast<long long>(counters.PeakWorkingSetSize / 1024);
}

}  // namespace

bool firstFrameRequested(const wchar_t* commandLine) {
  return commandLine != nullptr && std::wcsstr(commandLine, L"--first-frame") != nullptr;
}

int finishFirstFrame(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN |
                                             RDW_UPDATENOW);
  GdiFlush();
  const long long elapsed = msSinceProcessStart();
  RECT client{};
  GetClientRect(window, &client);
  // A GUI program has a standard output only when its starter gave it one
  // (a console, a pipe, wine's own stdout).
  const int written = std::printf("first_frame_ms=%lld peak_working_set_kb=%lld width=%ld height=%ld\n",
                                  elapsed, peakWorkingSetKb(), client.right, client.bottom);
  return written > 0 && std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace antenna::win32
