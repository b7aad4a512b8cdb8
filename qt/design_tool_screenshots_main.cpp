// Writes pictures of the design tool's window, one per page of every
// notebook, into the directory given as the first argument:
//   design-tool-<outer page>.png               pages that hold no notebook
//   design-tool-<outer page>-<inner page>.png  pages that hold one
//   design-tool-1-<N>-parameters.png           topology page N with its
//                                              parameter picture chosen
// Runs on the offscreen platform, so it needs no display.
#include <QAbstractButton>
#include <QDir>

#include "forms/program_title.h"
#include "qt/controls/application_startup.h"
#include "qt/controls/tabbed_notebook.h"
#include "qt/design_tool_window.h"
#include "qt/link_opener.h"

namespace {

// Screenshots must never start a browser.
class NoWebPages final : public antenna::qt::LinkOpener {
 public:
  void open(const QUrl&) override {}
};

// The parameter buttons of the topology pages, by page.
const char* const kParameterButtons[] = {"BitBtn3", "BitBtn5", "BitBtn7"};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  auto app =
      antenna::qt::startApplication(argc, argv, QString::fromUtf8(antenna::forms::kProgramTitle));
  const QDir directory(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  if (!QDir().mkpath(directory.path())) {
    qCritical("cannot create %s", qPrintable(directory.path()));
    return 1;
  }
  NoWebPages noWebPages;
  antenna::qt::DesignToolWindow form(&noWebPages);
  form.show();

  int failures = 0;
  const auto save = [&](const QString& name) {
    QCoreApplication::processEvents();
    const QString file = directory.filePath(QStringLiteral("design-tool-%1.png").arg(name));
    if (form.grab().save(file)) {
      qInfo("%s", qPrintable(file));
    } else {
      qCritical("cannot write %s", qPrintable(file));
      ++failures;
    }
  };

  antenna::qt::TabbedNotebook* outer = form.outerNotebook();
  for (int i = 0; i < outer->pageCount(); ++i) {
    outer->setCurrentIndex(i);
    auto* inner = outer->pageWidget(i)->findChild<antenna::qt::TabbedNotebook*>(
        QString(), Qt::FindDirectChildrenOnly);
    if (!inner) {
      save(QString::number(i + 1));
      continue;
    }
    for (int j = 0; j < inner->pageCount(); ++j) {
      inner->setCurrentIndex(j);
      save(QStringLiteral("%1-%2").arg(i + 1).arg(j + 1));
    }
    inner->setCurrentIndex(0);
  }

  // The topology pages once more, each showing its parameter picture.
  outer->setCurrentIndex(0);
  auto* topologies = form.findChild<antenna::qt::TabbedNotebook*>(QStringLiteral("TabbedNotebook3"));
  for (int j = 0; j < static_cast<int>(std::size(kParameterButtons)); ++j) {
    topologies->setCurrentIndex(j);
    form.findChild<QAbstractButton*>(QString::fromLatin1(kParameterButtons[j]))->click();
    save(QStringLiteral("1-%1-parameters").arg(j + 1));
  }
  return failures == 0 ? 0 : 1;
}
