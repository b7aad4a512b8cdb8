// The yardstick for first-frame time and memory: a plain application with one
// empty top-level QWidget, nothing else.
//
//   bench_bare_window 634 422 0x0000b001
//
// builds it at that client size with those window flags (as the programs'
// probes print them), so the comparison differs only in what the programs add.
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "bench/first_frame_probe.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: bench_bare_window WIDTH HEIGHT FLAGS\n");
    return 2;
  }
  const int width = std::atoi(argv[1]);
  const int height = std::atoi(argv[2]);
  const auto flags = Qt::WindowFlags::fromInt(static_cast<int>(std::strtoul(argv[3], nullptr, 0)));
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  QWidget window(nullptr, flags);
  window.resize(width, height);
  antenna::bench::FirstFrameProbe probe(&window);
  window.show();
  return app.exec();
}
