#pragma once
// The application object with the guard every user-interface event runs in.
//
// A failure that leaves an event handler uncaught (a CalcFault, any other
// std::exception, or anything else thrown) is taken here and shown in the
// default error report; the event then counts as handled and the message loop
// goes on, with the window open and usable.
//   a clicked() slot throws CalcFault::mathError(EOverflow)
//     -> "Floating point overflow." in the error report, the loop runs on
#include <QApplication>

#include "core/error_report_text.h"

namespace antenna::qt {

class GuardedApplication : public QApplication {
  Q_OBJECT
 public:
  GuardedApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

// Shows the default error report for the failure being handled, worded by
// currentFailureMessage() (core/error_report_text.h). Call it only from inside
// a catch block.
void reportCurrentFailure();

// Runs an event handler inside the guard. A failure it lets escape is reported
// right here, at the handler's boundary: the toolkit's own frames between a
// signal and notify() are not built to be unwound (their destructors would be
// skipped, leaking the event being delivered), so handlers that can fail are
// connected through this. notify() stays the last resort for the rest.
template <class Handler>
void runGuarded(Handler&& handler) {
  try {
    handler();
  } catch (...) {
    reportCurrentFailure();
  }
}

}  // namespace antenna::qt
