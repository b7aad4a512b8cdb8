/*
 * An event filter waits for the window's first paint, queues a zero timer, and from that timer
 * prints the measurements and ends the event loop.
 */
#include "bench/first_frame_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace antenna::bench {

long peakResidentKb() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0;
  char line[256];
  long kb = 0;
  while (std::fgets(line, sizeof line, status)) {
    if (std::strncmp(line, "VmHWM:", 6) == 0) {
      // strtol skips the blanks after the label and stops at the unit, so "VmHWM:   24312 kB"
      // gives 24312.
      kb = std::strtol(line + 6, nullptr, 10);
      break;
    }
  }
  std::fclose(status);
  return kb;
}

// The window is also the parent, so a probe on the stack must be declared after it and so be
// destroyed first.
FirstFrameProbe::FirstFrameProbe(QWidget* window) : QObject(window), window_(window) {
  window->installEventFilter(this);
}

bool FirstFrameProbe::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Paint && !painted_) {
    // Set before the timer starts, so later paints cannot queue a second report.
    painted_ = true;
    QTimer::singleShot(0, this, [this] { finish(); });
  }
  return false;  // the window paints as it always does
}

void FirstFrameProbe::finish() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
  std::printf("first_frame_ns=%lld vmhwm_kb=%ld width=%d height=%d flags=0x%08x\n", ns,
              peakResidentKb(), window_->width(), window_->height(),
              static_cast<unsigned>(window_->windowFlags().toInt()));
  std::fflush(stdout);
  QCoreApplication::quit();
}

}  // namespace antenna::bench
