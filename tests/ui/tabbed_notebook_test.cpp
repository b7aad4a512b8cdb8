// The notebook keeps every page's client area at 4,24 whatever the font, and
// shows exactly one page, the first until a tab is chosen.
#include <QFont>
#include <QTabBar>
#include <QTest>

#include "ui/tabbed_notebook.h"

using antenna::ui::TabbedNotebook;

// Drives a real TabbedNotebook through QtTest and checks its page geometry, visibility, tab clicks
// and caption lookup. QtTest runs the private slots in turn, and the slot ending in _data feeds
// its rows to the slot of the same name without that suffix. Each test builds its own notebook, so
// no state passes between them. Those that check visibility call show() first, because isVisible()
// stays false while a parent is hidden.
class TabbedNotebookTest : public QObject {
  Q_OBJECT
 private slots:
  void pageClientAreaIgnoresFont_data();
  void pageClientAreaIgnoresFont();
  void firstPageShowsAtStart();
  void onePageAtATime();
  void clickingATabShowsItsPage();
  void pagesFoundByCaption();
  void resizingKeepsTheFrame();
};

void TabbedNotebookTest::pageClientAreaIgnoresFont_data() {
  QTest::addColumn<int>("pixelSize");
  QTest::newRow("window font, 11 px") << 11;
  QTest::newRow("large font, 24 px: a font-sized tab row would push pages down") << 24;
}

void TabbedNotebookTest::pageClientAreaIgnoresFont() {
  QFETCH(int, pixelSize);
  QWidget window;
  QFont font = window.font();
  font.setPixelSize(pixelSize);
  // Set on the parent, so the notebook inherits the row's font as a child widget.
  window.setFont(font);
  TabbedNotebook notebook(&window);
  notebook.setGeometry(0, 72, 633, 345);
  notebook.addPage("天线设计要求");
  notebook.addPage("天线等效参数测量和计算");
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  for (int i = 0; i < notebook.pageCount(); ++i) {
    // The frame takes 4 px left, right and below, and 24 px above: 633 - 8 = 625 wide, 345 - 28 =
    // 317 high.
    QCOMPARE(notebook.pageWidget(i)->geometry(), QRect(4, 24, 625, 317));
    // The notebook stands at y = 72 in the window, so its pages start at 72 + 24 = 96.
    QCOMPARE(notebook.pageWidget(i)->mapTo(&window, QPoint(0, 0)), QPoint(4, 96));
  }
  QCOMPARE(notebook.tabBar()->height(), TabbedNotebook::kTabRowHeight);
}

void TabbedNotebookTest::firstPageShowsAtStart() {
  TabbedNotebook notebook;
  notebook.resize(300, 200);
  for (const char* caption : {"one", "two", "three"}) notebook.addPage(caption);
  notebook.show();
  QVERIFY(QTest::qWaitForWindowExposed(&notebook));
  QCOMPARE(notebook.currentIndex(), 0);
  QVERIFY(notebook.pageWidget(0)->isVisible());
  QVERIFY(!notebook.pageWidget(1)->isVisible());
  QVERIFY(!notebook.pageWidget(2)->isVisible());
}

void TabbedNotebookTest::onePageAtATime() {
  TabbedNotebook notebook;
  notebook.resize(300, 200);
  for (const char* caption : {"one", "two", "three"}) notebook.addPage(caption);
  notebook.show();
  // Starts by leaving page 0, goes backwards too, and ends on 2, which the out-of-range check
  // below relies on.
  for (int shown : {2, 1, 0, 2}) {
    notebook.setCurrentIndex(shown);
    QCOMPARE(notebook.currentIndex(), shown);
    for (int i = 0; i < notebook.pageCount(); ++i) {
      QCOMPARE(notebook.pageWidget(i)->isVisible(), i == shown);
    }
  }
  notebook.setCurrentIndex(7);  // out of range: nothing changes
  QCOMPARE(notebook.currentIndex(), 2);
}

void TabbedNotebookTest::clickingATabShowsItsPage() {
  TabbedNotebook notebook;
  notebook.resize(400, 200);
  notebook.addPage("天线设计要求");
  notebook.addPage("50R匹配电路参数计算");
  notebook.show();
  QVERIFY(QTest::qWaitForWindowExposed(&notebook));
  // -1 is no page index, so a signal that never came fails the comparison with 1.
  int signalled = -1;
  connect(&notebook, &TabbedNotebook::currentChanged, [&](int i) { signalled = i; });
  QTest::mouseClick(notebook.tabBar(), Qt::LeftButton, {},
                    notebook.tabBar()->tabRect(1).center());
  QCOMPARE(notebook.currentIndex(), 1);
  QCOMPARE(signalled, 1);
  QVERIFY(notebook.pageWidget(1)->isVisible());
  QVERIFY(!notebook.pageWidget(0)->isVisible());
}

void TabbedNotebookTest::pagesFoundByCaption() {
  TabbedNotebook notebook;
  notebook.addPage("天线设计要求");
  notebook.addPage("汇总分析核对计算");
  QCOMPARE(notebook.pageIndex("汇总分析核对计算"), 1);
  QCOMPARE(notebook.pageWidget("汇总分析核对计算"), notebook.pageWidget(1));
  QCOMPARE(notebook.pageCaption(0), QString("天线设计要求"));
  QCOMPARE(notebook.pageIndex("no such page"), -1);
  QVERIFY(notebook.pageWidget("no such page") == nullptr);
  QVERIFY(notebook.pageWidget(-1) == nullptr);
}

void TabbedNotebookTest::resizingKeepsTheFrame() {
  TabbedNotebook notebook;
  notebook.addPage("one");
  notebook.resize(633, 345);
  notebook.show();
  QVERIFY(QTest::qWaitForWindowExposed(&notebook));
  // A visible widget gets its resize event at once, so the page must already fit without the event
  // loop running: 641 - 8 = 633, 409 - 28 = 381.
  notebook.resize(641, 409);
  QCOMPARE(notebook.pageWidget(0)->geometry(), QRect(4, 24, 633, 381));
}

QTEST_MAIN(TabbedNotebookTest)
#include "tabbed_notebook_test.moc"
