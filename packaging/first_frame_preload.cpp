// Preloaded into an installed program (LD_PRELOAD) by the package test: when
// the program's first top-level window is shown, the benchmarks' first-frame
// probe is put on it, which prints one line after the window's first paint
// and quits the application, so the program ends normally with status 0:
//
//   first_frame_ns=... vmhwm_kb=... width=657 height=487 flags=0x...
//
// Nothing of this is in the programs themselves, which take no arguments and
// read no environment.
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "bench/first_frame_probe.h"

namespace {

class FirstWindowWatcher : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->isWindow()) {
        qApp->removeEventFilter(this);
        new antenna::bench::FirstFrameProbe(widget);  // owned by the window
      }
    }
    return false;
  }
};

void watchForTheFirstWindow() { qApp->installEventFilter(new FirstWindowWatcher); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheFirstWindow)
