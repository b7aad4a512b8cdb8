// antenna_tuner: the tuning workbench, in the system's language (Chinese on a
// Chinese desktop, English elsewhere); the program ends when its window is closed.
// A file named on the command line is opened as the File menu opens it.
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "forms/tuner/language.h"
#include "forms/tuner/texts.h"
#include "qt/controls/application_startup.h"
#include "qt/tuner_window.h"

int main(int argc, char** argv) {
  namespace ft = antenna::forms::tuner;
  // The application's name captions its error reports before the window exists.
  const std::string_view title = ft::text(
      ft::TextId::kWindowTitle, ft::languageFromLocaleName(QLocale::system().name().toStdString()));
  auto app = antenna::qt::startApplication(
      argc, argv, QString::fromUtf8(title.data(), qsizetype(title.size())));
  antenna::qt::TunerWindow window;
  antenna::qt::watchRegionalSettings(&window);
  window.resize(1024, 700);
  window.show();
  // "antenna_tuner coil.s1p" or "antenna_tuner design.json": opened as the
  // File menu would, and refused the same way, with the window open behind.
  const QStringList args = QCoreApplication::arguments();
  if (args.size() > 1) window.openFileReporting(args.at(1));
  return app->exec();
}
