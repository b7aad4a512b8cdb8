// Writes pictures of the tuner window: <directory>/tuner-<language>-<W>x<H>.png
// at 800 x 600 and 1200 x 800 in Chinese and English, the larger English one
// with the cursor read-out on the Smith chart. Runs on the offscreen platform
// unless another is asked for, so it needs no display.
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>

#include "forms/tuner/texts.h"
#include "qt/controls/application_startup.h"
#include "qt/tuner_window.h"

int main(int argc, char** argv) {
  namespace ft = antenna::forms::tuner;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const std::string_view title = ft::text(ft::TextId::kWindowTitle, ft::Language::kChinese);
  auto app = antenna::qt::startApplication(
      argc, argv, QString::fromUtf8(title.data(), qsizetype(title.size())));
  const QString directory = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  if (!QDir().mkpath(directory)) {
    qCritical("cannot create %s", qPrintable(directory));
    return 1;
  }
  antenna::qt::TunerWindow window;
  window.show();
  int failures = 0;
  for (ft::Language language : {ft::Language::kChinese, ft::Language::kEnglish}) {
    window.setLanguage(language);
    for (QSize size : {QSize(800, 600), QSize(1200, 800)}) {
      window.resize(size);
      QCoreApplication::processEvents();
      if (language == ft::Language::kEnglish && size.width() == 1200) {
        QWidget* smith = window.control("SmithPlot");
        const QPointF at(smith->width() * 0.45, smith->height() * 0.5);
        QMouseEvent move(QEvent::MouseMove, at, smith->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(smith, &move);
        QCoreApplication::processEvents();
      }
      const QString file =
          QDir(directory).filePath(QStringLiteral("tuner-%1-%2x%3.png")
                                       .arg(language == ft::Language::kChinese ? "zh" : "en")
                                       .arg(size.width())
                                       .arg(size.height()));
      if (window.grab().save(file)) {
        qInfo("%s", qPrintable(file));
      } else {
        qCritical("cannot write %s", qPrintable(file));
        ++failures;
      }
    }
  }
  return failures == 0 ? 0 : 1;
}
