// Writes a picture of the compact calculator's window with each page of its
// notebook shown: <directory>/calculator-page<N>.png, N = 1..4. Runs on the
// offscreen platform, so it needs no display.
#include <QDir>
#include <QTimer>

#include "forms/program_title.h"
#include "qt/calculator_page_set.h"
#include "qt/calculator_window.h"
#include "qt/controls/application_startup.h"
#include "qt/controls/tabbed_notebook.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  auto app =
      antenna::qt::startApplication(argc, argv, QString::fromUtf8(antenna::forms::kProgramTitle));
  const QString directory = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  if (!QDir().mkpath(directory)) {
    qCritical("cannot create %s", qPrintable(directory));
    return 1;
  }
  antenna::qt::CalculatorWindow form;
  form.show();
  antenna::qt::TabbedNotebook* notebook = form.pages()->notebook();
  int failures = 0;
  for (int i = 0; i < notebook->pageCount(); ++i) {
    notebook->setCurrentIndex(i);
    QCoreApplication::processEvents();
    const QString file = QDir(directory).filePath(QStringLiteral("calculator-page%1.png").arg(i + 1));
    if (form.grab().save(file)) {
      qInfo("%s", qPrintable(file));
    } else {
      qCritical("cannot write %s", qPrintable(file));
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
