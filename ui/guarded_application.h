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

namespace antenna::ui {

class GuardedApplication : public QApplication {
  Q_OBJECT
 public:
  GuardedApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

// The text the report shows for a failure that carries no message of its own.
inline constexpr const char* kUnknownFailureMessage = "Unknown failure";

}  // namespace antenna::ui
