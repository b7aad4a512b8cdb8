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
    QVERIFY2(viewport->rect().contains(shown),
             qPrintable(QStringLiteral("Edit6 at %1,%2 out of the view %3 x %4 (scrolled %5,%6)")
                            .arg(shown.x()).arg(shown.y()).arg(viewport->width()).arg(viewport->height())
                            .arg(form_->scrollArea()->horizontalScrollBar()->value())
                            .arg(form_->scrollArea()->verticalScrollBar()->value())));
  }

  // Every stop of the Tab round on every page, in windows of a few small
  // sizes: the control reached is wholly in view, its frame included.
  void tabShowsEveryControlWhole() {
    for (const QSize size : {QSize(300, 200), QSize(220, 140), QSize(160, 90)}) {
      form_->resize(size);
      QTest::qWait(20);
      QWidget* viewport = form_->scrollArea()->viewport();
      for (int page = 0; page < form_->pages()->notebook()->pageCount(); ++page) {
        form_->pages()->notebook()->setCurrentIndex(page);
        QTest::qWait(5);
        for (int stop = 0; stop < 30; ++stop) {
          QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form_.get(),
                          Qt::Key_Tab);
          QWidget* focused = QApplication::focusWidget();
          if (focused == nullptr || !viewport->isAncestorOf(focused)) continue;
          const QRect shown(focused->mapTo(viewport, QPoint(0, 0)), focused->size());
          if (shown.width() > viewport->width() || shown.height() > viewport->height()) continue;
          QVERIFY2(viewport->rect().contains(shown),
                   qPrintable(QStringLiteral("%1 on page %2 at %3,%4 %5x%6 out of the view %7x%8")
                                  .arg(focused->objectName()).arg(page).arg(shown.x()).arg(shown.y())
                                  .arg(shown.width()).arg(shown.height())
                                  .arg(viewport->width()).arg(viewport->height())));
        }
      }
    }
  }

 private:
  std::unique_ptr<CalculatorWindow> form_;
};

CALCULATOR_TEST_MAIN(TabChainTest)
#include "tab_chain_test.moc"
