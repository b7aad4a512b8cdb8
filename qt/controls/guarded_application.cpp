#include "qt/controls/guarded_application.h"

#include "core/error_report_text.h"
#include "qt/controls/report_forms.h"

namespace antenna::qt {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void reportCurrentFailure() {
  // The report is shown from inside the catch blocks: by then the failed
  // handler's frames are gone, and the report's own event loop runs through
  // the same guard.
  showDefaultErrorReport(QString::fromStdString(antenna::currentFailureMessage()));
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    reportCurrentFailure();
  }
  return true;
}

}  // namespace antenna::qt
