#pragma once
// Watches one window for the end of its first paint, then writes one line to
// standard output and quits the application:
//
//   first_frame_ns=1234567890123 vmhwm_kb=24312 width=634 height=422 flags=0x0000b001
//
// first_frame_ns is CLOCK_MONOTONIC (system-wide, so the driver subtracts the
// moment it forked); vmhwm_kb is the peak resident set so far (VmHWM of
// /proc/self/status); width, height and flags describe the window, so the bare
// window can be built to match it exactly.
//
// "End of the first paint" is the first turn of the event loop after the
// window's first QEvent::Paint: the children are painted in the same repaint
// pass, so a zero timer started inside the window's paint fires only once the
// whole frame has been drawn and flushed.
//
//   antenna::qt::CalculatorWindow form;
//   FirstFrameProbe probe(&form);   // before show()
//   form.show();
//   return app->exec();              // returns right after the first frame
#include <QObject>

class QWidget;

namespace antenna::bench {

class FirstFrameProbe : public QObject {
 public:
  explicit FirstFrameProbe(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void finish();

  QWidget* window_;
  bool painted_ = false;
};

// Peak resident set of this process in kB, 0 when it cannot be read.
long peakResidentKb();

}  // namespace antenna::bench
