// The Tab key in the compact calculator's Qt window made smaller than its
// content: the field it reaches is scrolled into view. The round of the Tab
// key on each page is a window case both back ends run
// (tests/support/window_cases/tab_rounds.h).
#include <QScrollArea>
#include <QScrollBar>
#include <memory>

#include "calculator_test_support.h"

using namespace calculator_test;

class TabChainTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    form_ = std::make_unique<CalculatorWindow>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QApplication::setActiveWindow(form_.get());
  }
  void cleanup() { form_.reset(); }

  // In a window too small for its content, the Tab key still brings the
  // field it reaches into view.
  void tabScrollsTheFocusedFieldIntoView() {
    form_->resize(300, 200);
    QTest::qWait(20);
    form_->pages()->notebook()->setCurrentIndex(1);
    auto* edit6 = antenna::qt::control<QWidget>(form_.get(), "Edit6");
    antenna::qt::control<QWidget>(form_.get(), "Edit5")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), edit6);
    QWidget* viewport = form_->scrollArea()->viewport();
    const QRect shown(edit6->mapTo(viewport, QPoint(0, 0)), edit6->size());
    QVERIFY2(viewport->rect().contains(shown.center()),
             qPrintable(QStringLiteral("Edit6 at %1,%2 out of the view %3 x %4 (scrolled %5,%6)")
                            .arg(shown.x()).arg(shown.y()).arg(viewport->width()).arg(viewport->height())
                            .arg(form_->scrollArea()->horizontalScrollBar()->value())
                            .arg(form_->scrollArea()->verticalScrollBar()->value())));
  }

 private:
  std::unique_ptr<CalculatorWindow> form_;
};

CALCULATOR_TEST_MAIN(TabChainTest)
#include "tab_chain_test.moc"
