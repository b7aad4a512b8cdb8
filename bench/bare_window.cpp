// The yardstick for first-frame time and memory: a plain application with one
// empty top-level QWidget, nothing else.
//
//   bench_bare_window 634 422 0x0000b001
//
// builds it at that client size with those window flags (as the programs'
// probes print them), so the comparison differs only in what the programs add.
//
// Built a second time as bench_bare_window_fonts, which also registers the
// bundled fonts and sets the window font as the programs' start-up does: the
// part of their cost that any window with these captions pays before it has a
// single control.
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "bench/first_frame_probe.h"
#ifdef BARE_WINDOW_WITH_FONTS
#include "qt/controls/bundled_fonts.h"
#endif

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
#ifdef BARE_WINDOW_WITH_FONTS
  antenna::qt::loadBundledFonts();
  QApplication::setFont(antenna::qt::windowFont());
#endif
  QWidget window(nullptr, flags);
  window.resize(width, height);
  antenna::bench::FirstFrameProbe probe(&window);
  window.show();
  return app.exec();
}
