// The link labels: a click on any of the five hands the build's maker address
// to the opener, once, and shows nothing; closing the window ends the program.
#include "design_tool_test_support.h"

using namespace design_test;
using antenna::ui::control;
using antenna::ui::FormLabel;

class MakerLinkTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    opener_ = std::make_unique<RecordingOpener>();
    form_ = std::make_unique<DesignToolWindow>(opener_.get());
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void cleanup() { form_.reset(); }

  void everyLinkOpensTheConfiguredAddress_data() {
    QTest::addColumn<QString>("label");
    QTest::newRow("Label21 header") << "Label21";
    QTest::newRow("Label37 matching circuit") << "Label37";
    QTest::newRow("Label30 700 ohm guide") << "Label30";
    QTest::newRow("Label36 calculator") << "Label36";
    QTest::newRow("Label38 About") << "Label38";
  }
  void everyLinkOpensTheConfiguredAddress() {
    QFETCH(QString, label);
    auto* link = control<FormLabel>(form_.get(), label.toLatin1().constData());
    showPagesOf(*form_, link);
    QVERIFY(link->isVisible());
    ModalWatcher watcher;
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    QCOMPARE(opener_->opened.size(), size_t{1});
    QCOMPARE(opener_->opened.front(), QUrl(configuredMakerAddress()));
    QCOMPARE(opener_->opened.front().toString(), configuredMakerAddress());
    QVERIFY(watcher.shown().empty());  // a click reports nothing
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
    QCOMPARE(opener_->opened.front().toString(), configuredMakerAddress());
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

DESIGN_TOOL_TEST_MAIN(MakerLinkTest)
#include "maker_link_test.moc"
