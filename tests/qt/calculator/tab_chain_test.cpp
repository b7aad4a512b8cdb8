// The Tab key's round on each page of the compact calculator: from the tabs
// through the page's controls in their tab order and back to the tabs, with
// no stop on anything the user cannot see (the scroll area holding the
// window's content once was such a stop, between Memo1 and the tabs).
#include <QScrollArea>
#include <QScrollBar>
#include <memory>

#include "calculator_test_support.h"

using namespace calculator_test;

namespace {

struct Round {
  int page;
  QStringList stops;  // after the tab bar, in Tab order
};

// Radio buttons: the Tab key stops on the selected one only.
const Round kRounds[] = {
    {0, {}},
    {1,
     {"Edit1", "Edit2", "Edit3", "Button2", "Edit4", "Edit5", "Edit6", "RadioButton1", "Edit15",
      "Edit16", "Edit17", "Button1", "Memo1"}},
    {2, {"BitBtn1", "Edit7", "Edit8", "Edit9"}},
    {3, {"Edit10", "Edit11", "Edit12", "Edit13", "Edit14", "Button3", "Button4", "Button5"}},
};

QString stopName(QWidget* widget) {
  if (!widget) return QStringLiteral("(nothing)");
  if (qobject_cast<QTabBar*>(widget)) return QStringLiteral("tabs");
  return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                        : widget->objectName();
}

}  // namespace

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

  void tabGoesRoundEachPage_data() {
    QTest::addColumn<int>("round");
    for (int i = 0; i < int(std::size(kRounds)); ++i) QTest::addRow("page %d", i + 1) << i;
  }
  void tabGoesRoundEachPage() {
    QFETCH(int, round);
    const Round& r = kRounds[round];
    antenna::qt::TabbedNotebook* notebook = form_->pages()->notebook();
    notebook->setCurrentIndex(r.page);
    notebook->tabBar()->setFocus(Qt::TabFocusReason);
    QCOMPARE(stopName(QApplication::focusWidget()), QStringLiteral("tabs"));

    const QStringList expected = QStringList(r.stops) << QStringLiteral("tabs");
    QStringList forward;
    for (int i = 0; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      forward << stopName(QApplication::focusWidget());
    }
    QCOMPARE(forward, expected);

    QStringList backward;
    for (int i = 0; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      backward.prepend(stopName(QApplication::focusWidget()));
    }
    QCOMPARE(backward, QStringList{QStringLiteral("tabs")} + QStringList(r.stops));
  }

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
