// antenna_tuner's start-up, line for line as its main (without a file named on
// the command line), with a probe that ends the process right after the
// window's first frame (see first_frame_probe.h).
#include <QLocale>

#include "bench/first_frame_probe.h"
#include "forms/tuner/language.h"
#include "forms/tuner/texts.h"
#include "qt/controls/application_startup.h"
#include "qt/tuner_window.h"

int main(int argc, char** argv) {
  namespace ft = antenna::forms::tuner;
  const std::string_view title = ft::text(
      ft::TextId::kWindowTitle, ft::languageFromLocaleName(QLocale::system().name().toStdString()));
  auto app = antenna::qt::startApplication(
      argc, argv, QString::fromUtf8(title.data(), qsizetype(title.size())));
  antenna::qt::TunerWindow window;
  antenna::qt::watchRegionalSettings(&window);
  window.resize(1024, 700);
  antenna::bench::FirstFrameProbe probe(&window);
  window.show();
  return app->exec();
}
