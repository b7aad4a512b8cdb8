// The notebook keeps every page's client area at 4,24 whatever the font,
// shows exactly one page, the first until a tab is chosen, and has compact
// classic tabs: caption plus 12 px, captions whole.
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "qt/controls/bundled_fonts.h"
#include "qt/controls/tabbed_notebook.h"

using antenna::qt::TabbedNotebook;

// Each slot builds its own notebook, so no page, size or choice carries over from one test to the
// next. Geometry tests compare fixed pixels, while width tests compare against metrics taken from
// the tab bar's own font, so they hold on machines with other fonts. Tests that look at
// visibility, scroll buttons or drawn pixels show the window first, because Qt reports a child of
// a hidden window as not visible.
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
  void tabsAreTheirCaptionPlusPadding();
  void longCaptionsShareOneRow();
  void captionsAreDrawnWhole();
  void anOverfullRowStillScrolls();
};

namespace {

// The matching-circuit notebook's captions: 649 px of the style's own tabs.
const QStringList kTopologyCaptions = {"50R Short Range antenna",
                                       "Directly Matched antenna (about 700 R)",
                                       "50 R Full Range antenna", "Summary"};

// QTabBar keeps its scroll buttons as child tool buttons and hides them while they are not needed,
// so finding one proves nothing and its visibility is what counts. Before the window is shown the
// answer is false even for an overfull row.
bool scrollButtonShown(const QTabBar* tabs) {
  for (const QToolButton* b : tabs->findChildren<QToolButton*>()) {
    if (b->isVisible()) return true;
  }
  return false;
}

}  // namespace

void TabbedNotebookTest::pageClientAreaIgnoresFont_data() {
  // The column name must match the variable in QFETCH, which looks the value up by that name.
  QTest::addColumn<int>("pixelSize");
  QTest::newRow("window font, 11 px") << 11;
  QTest::newRow("large font, 24 px: a font-sized tab row would push pages down") << 24;
}

void TabbedNotebookTest::pageClientAreaIgnoresFont() {
  QFETCH(int, pixelSize);
  QWidget window;
  QFont font = window.font();
  font.setPixelSize(pixelSize);
  // The font is set on the parent before the notebook exists, so it reaches the notebook the way a
  // program's window font would, by inheritance.
  window.setFont(font);
  TabbedNotebook notebook(&window);
  notebook.setGeometry(0, 72, 633, 345);
  notebook.addPage("天线设计要求");
  notebook.addPage("天线等效参数测量和计算");
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  for (int i = 0; i < notebook.pageCount(); ++i) {
    // The frame takes 4 px at the left, right and bottom and 24 px at the top: 633 - 8 = 625 wide
    // and 345 - 28 = 317 high.
    QCOMPARE(notebook.pageWidget(i)->geometry(), QRect(4, 24, 625, 317));
    // The notebook stands at 0,72 in the window, so a page starts at 0 + 4, 72 + 24 = 4,96.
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
  // Nothing has called setCurrentIndex, so this is the choice the notebook makes by itself while
  // pages are added.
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
  // The first step leaves page 0, where the notebook starts, so every step is a real change. The
  // last one jumps over page 1 and leaves index 2 for the out-of-range check below.
  for (int shown : {2, 1, 0, 2}) {
    notebook.setCurrentIndex(shown);
    QCOMPARE(notebook.currentIndex(), shown);
    for (int i = 0; i < notebook.pageCount(); ++i) {
      // Every page is checked at every step, so a page left showing beneath the chosen one fails
      // too.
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
  int signalled = -1;
  // Connected after the pages are added, so only the click can change the value from -1. The test
  // does not wait afterwards: the signal has to arrive while the click is being handled.
  connect(&notebook, &TabbedNotebook::currentChanged, [&](int i) { signalled = i; });
  // The click goes to the tab bar itself, in its own coordinates, which is also what tabRect
  // returns. That covers the way from the bar to the page, which setCurrentIndex would bypass.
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
  // An unknown caption gives -1, and pageWidget(-1) gives null, so the two lookups can be chained
  // without a check in between.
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
  // Resized while already showing, so the page has to follow: 641 - 8 = 633 and 409 - 28 = 381.
  notebook.resize(641, 409);
  QCOMPARE(notebook.pageWidget(0)->geometry(), QRect(4, 24, 633, 381));
}

void TabbedNotebookTest::tabsAreTheirCaptionPlusPadding() {
  TabbedNotebook notebook;
  notebook.resize(400, 100);
  // The one-letter caption is there to catch a minimum tab width, which the longer captions would
  // hide.
  for (const char* caption : {"Summary", "x", "天线设计要求"}) notebook.addPage(caption);
  const QFontMetrics metrics(notebook.tabBar()->font());
  int left = 0;
  for (int i = 0; i < notebook.pageCount(); ++i) {
    const QRect tab = notebook.tabBar()->tabRect(i);
    // Each tab must start where the widths before it end. With captions 40 and 6 px wide the tabs
    // are 52 and 18 px, so the third starts at 70; a gap or an overlap fails.
    QCOMPARE(tab.left(), left);
    QCOMPARE(tab.size(), QSize(metrics.horizontalAdvance(notebook.pageCaption(i)) + 12,
                               TabbedNotebook::kTabRowHeight));
    left += tab.width();
  }
}

void TabbedNotebookTest::longCaptionsShareOneRow() {
  antenna::qt::loadBundledFonts();
  QWidget window;
  // Whether the captions fit in 577 px depends on the font, so the test sets the window font
  // instead of taking the platform's default.
  window.setFont(antenna::qt::windowFont());
  TabbedNotebook notebook(&window);
  // The same size as TabbedNotebook3 in form1_layout_test.cpp, which carries these four captions.
  notebook.setGeometry(8, 12, 577, 341);
  for (const QString& caption : kTopologyCaptions) notebook.addPage(caption);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QVERIFY2(notebook.tabBar()->tabsWidth() <= 577,
           qPrintable(QString::number(notebook.tabBar()->tabsWidth())));
  QVERIFY(!scrollButtonShown(notebook.tabBar()));
  QCOMPARE(notebook.tabBar()->tabRect(0).left(), 0);
  // The last tab stays put when it is chosen: nothing scrolls out of view.
  notebook.setCurrentIndex(3);
  QCOMPARE(notebook.tabBar()->tabRect(0).left(), 0);
}

void TabbedNotebookTest::captionsAreDrawnWhole() {
  antenna::qt::loadBundledFonts();
  QWidget window;
  window.setFont(antenna::qt::windowFont());
  TabbedNotebook notebook(&window);
  notebook.setGeometry(0, 0, 577, 100);
  for (const QString& caption : kTopologyCaptions) notebook.addPage(caption);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QImage image(notebook.tabBar()->size(), QImage::Format_ARGB32);
  // A new QImage holds undefined pixels; without the white fill, spots the bar leaves unpainted
  // could count as ink.
  image.fill(Qt::white);
  notebook.tabBar()->render(&image);
  const QFontMetrics metrics(notebook.tabBar()->font());
  for (int i = 0; i < notebook.pageCount(); ++i) {
    // Dark ink across the tab, inside its edges: a clipped or elided caption
    // covers less than its advance.
    const QRect tab = notebook.tabBar()->tabRect(i).adjusted(3, 4, -3, -3);
    int first = -1, last = -1;
    // Scans column by column. One dark pixel is enough to count a column, hence the break; first
    // and last end up as the outermost inked columns.
    for (int x = tab.left(); x <= tab.right(); ++x) {
      for (int y = tab.top(); y <= tab.bottom(); ++y) {
        if (qGray(image.pixel(x, y)) < 100) {
          if (first < 0) first = x;
          last = x;
          break;
        }
      }
    }
    const int advance = metrics.horizontalAdvance(notebook.pageCaption(i));
    // Glyphs rarely fill their whole advance, so 3 px may be missing: for an advance of 60, ink
    // from column 12 to 69 is 58 px and passes. The check on first is needed because a blank tab
    // would otherwise count as -1 - (-1) + 1 = 1 px.
    QVERIFY2(first >= 0 && last - first + 1 >= advance - 3,
             qPrintable(QStringLiteral("%1: ink over %2 px of %3")
                            .arg(notebook.pageCaption(i))
                            .arg(last - first + 1)
                            .arg(advance)));
  }
}

void TabbedNotebookTest::anOverfullRowStillScrolls() {
  TabbedNotebook notebook;
  // Far too narrow for the four captions, so the row must overflow.
  notebook.resize(120, 100);
  for (const QString& caption : kTopologyCaptions) notebook.addPage(caption);
  notebook.show();
  QVERIFY(QTest::qWaitForWindowExposed(&notebook));
  // Every tab stays reachable: by scroll buttons, not by squeezed captions.
  QVERIFY(scrollButtonShown(notebook.tabBar()));
  const QFontMetrics metrics(notebook.tabBar()->font());
  QCOMPARE(notebook.tabBar()->tabRect(0).width(),
           metrics.horizontalAdvance(kTopologyCaptions[0]) + 12);
}

QTEST_MAIN(TabbedNotebookTest)
#include "tabbed_notebook_test.moc"
