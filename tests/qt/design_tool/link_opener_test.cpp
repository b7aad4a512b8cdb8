// The link labels: a click on any of the five hands the build's target to the
// opener, once, and shows nothing; by default that target is the user guide
// installed beside the program, a file that exists; a configured web address
// is opened as it is; the captions say which. Closing the window ends the
// program.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "design_tool_test_support.h"

using namespace design_test;
using antenna::qt::linkTargetFor;
using antenna::qt::control;
using antenna::qt::FormLabel;

namespace {

// What a click opened must be there to read: the guide the build made.
void checkOpensTheGuide(const QUrl& opened) {
  QVERIFY2(opened.isLocalFile(), qPrintable(opened.toString()));
  QFile guide(opened.toLocalFile());
  QVERIFY2(guide.open(QIODevice::ReadOnly), qPrintable(opened.toLocalFile()));
  const QString text = QString::fromUtf8(guide.readAll());
  QVERIFY(text.contains(QStringLiteral("使用说明")));
  QVERIFY(text.contains(QStringLiteral("先计算别的参数")));
}

}  // namespace

class LinkOpenerTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    opener_ = std::make_unique<RecordingOpener>();
    form_ = std::make_unique<DesignToolWindow>(opener_.get());
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void cleanup() { form_.reset(); }

  void everyLinkOpensTheBuildsTarget_data() {
    QTest::addColumn<QString>("label");
    QTest::newRow("Label21 header") << "Label21";
    QTest::newRow("Label37 matching circuit") << "Label37";
    QTest::newRow("Label30 700 ohm guide") << "Label30";
    QTest::newRow("Label36 calculator") << "Label36";
    QTest::newRow("Label38 About") << "Label38";
  }
  void everyLinkOpensTheBuildsTarget() {
    QFETCH(QString, label);
    auto* link = control<FormLabel>(form_.get(), label.toLatin1().constData());
    showPagesOf(*form_, link);
    QVERIFY(link->isVisible());
    ModalWatcher watcher;
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    QCOMPARE(opener_->opened.size(), size_t{1});
    if (configuredMakerAddress().isEmpty()) {
      checkOpensTheGuide(opener_->opened.front());
    } else {
      QCOMPARE(opener_->opened.front().toString(), configuredMakerAddress());
    }
    QVERIFY(watcher.shown().empty());  // a click reports nothing
  }

  // An installed layout, made in a scratch folder: the program in bin, the
  // guide in share/doc; the program finds it from its own folder.
  void theGuideIsFoundFromTheProgramsFolder() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
    const QString guide = QDir(root.path()).absoluteFilePath(
        QString::fromUtf8(antenna::forms::design::guideInPrefix().data(),
                          static_cast<qsizetype>(antenna::forms::design::guideInPrefix().size())));
    QVERIFY(QDir().mkpath(QFileInfo(guide).path()));
    QVERIFY(QFile::copy(QStringLiteral(ANTENNA_GUIDE_SOURCE), guide));

    const auto target = linkTargetFor(QString(), root.path() + QStringLiteral("/bin"));
    QVERIFY(target.isGuide);
    QCOMPARE(target.address, QUrl::fromLocalFile(QDir::cleanPath(guide)));
    checkOpensTheGuide(target.address);
  }

  void captionsSayWhatTheLinksOpen_data() {
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("about");
    QTest::newRow("default: the guide")
        << "" << "file:///opt/antenna/share/doc/antenna-design-tool/antenna-guide.html"
        << "天线设计工具使用说明 User guide" << "使用说明 User guide"
        << "使用说明：/opt/antenna/share/doc/antenna-design-tool/antenna-guide.html";
    QTest::newRow("https site")
        << "https://example.com/antenna" << "https://example.com/antenna"
        << "天线设计工具开源项目 example.com" << "天线设计工具项目 example.com"
        << "项目主页：https://example.com/antenna";
    // Port, query and fragment reach the browser untouched.
    QTest::newRow("http with port and query")
        << "http://192.0.2.7:8080/guide?lang=zh#road" << "http://192.0.2.7:8080/guide?lang=zh#road"
        << "天线设计工具开源项目 192.0.2.7" << "天线设计工具项目 192.0.2.7"
        << "项目主页：http://192.0.2.7:8080/guide?lang=zh#road";
  }
  void captionsSayWhatTheLinksOpen() {
    QFETCH(QString, configured);
    QFETCH(QString, opened);
    QFETCH(QString, banner);
    QFETCH(QString, page);
    QFETCH(QString, about);
    const auto target = linkTargetFor(configured, QStringLiteral("/opt/antenna/bin"));
    QCOMPARE(target.address.toString(), opened);
    QCOMPARE(target.isGuide, configured.isEmpty());
    QCOMPARE(target.bannerCaption, banner);
    QCOMPARE(target.pageCaption, page);
    QCOMPARE(target.aboutLine, about);
  }

  void aPressThatEndsOutsideTheLinkOpensNothing() {
    auto* link = control<FormLabel>(form_.get(), "Label21");
    QTest::mousePress(link, Qt::LeftButton, {}, link->rect().center());
    QTest::mouseRelease(link, Qt::LeftButton, {}, link->rect().bottomRight() + QPoint(20, 20));
    QVERIFY(opener_->opened.empty());
  }

  void typedTextNeverBecomesTheAddress() {
    // Whatever the fields hold, the address is the build's.
    type(*form_, "Edit1", QStringLiteral("https://elsewhere.invalid/"));
    form_->Label21Click();
    QCOMPARE(opener_->opened.size(), size_t{1});
    QCOMPARE(opener_->opened.front(), antenna::qt::linkTarget().address);
  }

  // Last: it runs the application's event loop to its end.
  void closingTheWindowEndsTheProgram() {
    // Only FormClose may end the loop here, not the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    type(*form_, "Edit2", QStringLiteral("not a number"));  // a stale field asks nothing
    QTimer::singleShot(0, form_.get(), [this] { form_->close(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });  // watchdog
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!form_->isVisible());
  }

 private:
  std::unique_ptr<RecordingOpener> opener_;
  std::unique_ptr<DesignToolWindow> form_;
};

DESIGN_TOOL_TEST_MAIN(LinkOpenerTest)
#include "link_opener_test.moc"
