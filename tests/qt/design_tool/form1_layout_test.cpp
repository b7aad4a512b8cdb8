// Form1 of the design tool as it opens: the window, its header, every
// notebook with its pages, every picture box and link label where the layout
// puts it, the About page's memo, and which pages show first.
//
// The geometry and captions below restate the layout tables on purpose: they
// are the independent record of the window as it must look, so a slip in a
// layout row (or in the builder) fails here instead of moving a control
// unseen; the picture boxes sized to their picture are checked at the
// catalogue's sizes. Change both when the window is meant to change.
#include <QScrollBar>
#include <QToolButton>

#include "design_tool_test_support.h"
#include "qt/controls/memo.h"
#include "qt/controls/picture_box.h"
#include "tests/support/caption_room.h"

using namespace design_test;
using antenna::qt::PictureBox;
using antenna::qt::control;
using antenna::qt::FormLabel;
using antenna::qt::TabbedNotebook;

namespace {

struct NotebookPlacement {
  const char* name;
  QRect onWindow;  // mapped to Form1's client area
  std::vector<const char*> captions;
};

// Page client areas lie 4 px right of and 24 px below a notebook's corner;
// TabbedNotebook4 stands at 8,72, so its pages start at 12,96.
const NotebookPlacement kNotebooks[] = {
    {"TabbedNotebook4", {8, 72, 641, 409},
     {"匹配电路设计", "700R直接天线设计", "50R天线", "50R普通电路板设计计算", "关于"}},
    {"TabbedNotebook3", {12 + 8, 96 + 12, 577, 341},
     {"50R Short Range antenna", "Directly Matched antenna (about 700 R)",
      "50 R Full Range antenna", "Summary"}},
    {"TabbedNotebook5", {12 + 8, 96 + 8, 577, 337},
     {"电路结构模型", "电感估算", "内阻估算", "电容估算", "各个参数范围", "参数调整流程"}},
    {"TabbedNotebook6", {12, 96, 617, 377},
     {"电路结构模型", "电感估算", "电阻电容估算", "参数调整流程"}},
    {"TabbedNotebook1", {12 + 0, 96 + 20, 633, 345},
     {"天线设计要求", "天线等效参数测量和计算", "50R匹配电路参数计算", "汇总分析核对计算"}},
};

// Which outer page each inner notebook stands on.
struct NotebookHome {
  const char* notebook;
  const char* outerPage;
};
const NotebookHome kNotebookHomes[] = {
    {"TabbedNotebook3", "匹配电路设计"},
    {"TabbedNotebook5", "700R直接天线设计"},
    {"TabbedNotebook6", "50R天线"},
    {"TabbedNotebook1", "50R普通电路板设计计算"},
};

struct PicturePlacement {
  const char* id;
  const char* notebook;  // nullptr: on the window itself
  const char* page;
  PictureBox::Mode mode;
  QRect rect;  // on the parent's client area
  bool visibleAtStart;
};

using Mode = PictureBox::Mode;
const PicturePlacement kPictures[] = {
    {"Image8", nullptr, nullptr, Mode::Stretched, {8, 8, 641, 65}, true},
    {"Image16", "TabbedNotebook3", "50R Short Range antenna", Mode::AutoSize, {80, 16, 387, 237}, true},
    {"Image17", "TabbedNotebook3", "50R Short Range antenna", Mode::AutoSize, {72, 16, 406, 241}, false},
    {"Image18", "TabbedNotebook3", "Directly Matched antenna (about 700 R)", Mode::AutoSize, {104, 24, 375, 243}, true},
    {"Image19", "TabbedNotebook3", "Directly Matched antenna (about 700 R)", Mode::AutoSize, {96, 24, 409, 243}, false},
    {"Image20", "TabbedNotebook3", "50 R Full Range antenna", Mode::Natural, {96, 24, 385, 249}, true},
    {"Image21", "TabbedNotebook3", "50 R Full Range antenna", Mode::Natural, {88, 24, 393, 249}, false},
    {"Image22", "TabbedNotebook3", "Summary", Mode::Stretched, {16, 24, 489, 233}, true},
    {"Image23", "TabbedNotebook5", "电路结构模型", Mode::AutoSize, {112, 32, 300, 246}, true},
    {"Image24", "TabbedNotebook5", "电感估算", Mode::AutoSize, {8, 8, 537, 301}, true},
    {"Image9", "TabbedNotebook5", "内阻估算", Mode::AutoSize, {24, 16, 506, 231}, true},
    {"Image25", "TabbedNotebook5", "电容估算", Mode::AutoSize, {24, 32, 526, 247}, true},
    {"Image26", "TabbedNotebook5", "各个参数范围", Mode::AutoSize, {8, 0, 543, 308}, true},
    {"Image27", "TabbedNotebook5", "参数调整流程", Mode::AutoSize, {8, 0, 553, 302}, true},
    {"Image28", "TabbedNotebook6", "电路结构模型", Mode::AutoSize, {8, 8, 591, 325}, true},
    {"Image29", "TabbedNotebook6", "电感估算", Mode::Natural, {8, 16, 593, 329}, true},
    {"Image30", "TabbedNotebook6", "电阻电容估算", Mode::AutoSize, {8, 16, 595, 320}, true},
    {"Image31", "TabbedNotebook6", "参数调整流程", Mode::AutoSize, {0, 8, 608, 324}, true},
};

struct ButtonPlacement {
  const char* name;
  const char* page;  // of TabbedNotebook3
  QRect rect;
  const char* caption;
};
const ButtonPlacement kToggleButtons[] = {
    {"BitBtn2", "50R Short Range antenna", {72, 272, 105, 25}, "模型"},
    {"BitBtn3", "50R Short Range antenna", {368, 272, 113, 25}, "电路参数参考"},
    {"BitBtn4", "Directly Matched antenna (about 700 R)", {96, 280, 97, 25}, "模型"},
    {"BitBtn5", "Directly Matched antenna (about 700 R)", {400, 280, 97, 25}, "参数选择"},
    {"BitBtn6", "50 R Full Range antenna", {88, 280, 97, 25}, "模型"},
    {"BitBtn7", "50 R Full Range antenna", {344, 280, 105, 25}, "参数选择"},
};

struct LinkPlacement {
  const char* name;
  const char* outerPage;
  QPoint corner;
  const char* above;  // the notebook or memo the label sits below
};
const LinkPlacement kPageLinks[] = {
    {"Label37", "匹配电路设计", {432, 360}, "TabbedNotebook3"},
    {"Label30", "700R直接天线设计", {432, 352}, "TabbedNotebook5"},
    {"Label36", "50R普通电路板设计计算", {432, 368}, "TabbedNotebook1"},
    {"Label38", "关于", {448, 360}, "Memo2"},
};

QRect onWindow(DesignToolWindow& form, QWidget* w) {
  return QRect(w->mapTo(&form, QPoint(0, 0)), w->size());
}

QWidget* outerPage(DesignToolWindow& form, const char* caption) {
  return form.outerNotebook()->pageWidget(QString::fromUtf8(caption));
}

}  // namespace

class Form1LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    opener_ = std::make_unique<RecordingOpener>();
    form_ = std::make_unique<DesignToolWindow>(opener_.get());
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void cleanup() { form_.reset(); }

  void windowOpensAtItsPlaceWithAFixedClientArea() {
    QCOMPARE(form_->pos(), QPoint(157, 149));
    QCOMPARE(form_->size(), QSize(657, 487));
    QCOMPARE(form_->minimumSize(), QSize(657, 487));
    QCOMPARE(form_->maximumSize(), QSize(657, 487));
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(form_->windowTitle(), programTitle());
  }

  void headerTitleAndBannerLink() {
    auto* title = control<FormLabel>(form_.get(), "Label1");
    QCOMPARE(title->pos(), QPoint(208, 24));
    QCOMPARE(title->text(), programTitle());
    QCOMPARE(title->size(), title->captionSize());
    QCOMPARE(title->font().pixelSize(), 16);
    QVERIFY(title->font().bold());
    QCOMPARE(title->textColour(), QColor(255, 255, 0));
    QCOMPARE(title->backgroundColour(), QColor(0, 0, 0));
    // The title lies over the header picture, not beneath it.
    QCOMPARE(form_->childAt(title->geometry().center()), title);

    auto* link = control<FormLabel>(form_.get(), "Label21");
    QCOMPARE(link->geometry(), QRect(192, 48, 257, 25));
    QVERIFY(!link->autoSize());
    QCOMPARE(link->font().pixelSize(), 13);
    QVERIFY(link->font().bold());
    QVERIFY(link->font().underline());
    QCOMPARE(link->textColour(), QColor(0, 255, 255));
    QVERIFY(link->isTransparent());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(link->text(), antenna::qt::linkTarget().bannerCaption);
    // The caption fits its fixed box: nothing of it is cut.
    QVERIFY2(link->captionSize().width() <= link->width(), qPrintable(link->text()));
  }

  void notebooksStandWhereTheLayoutPutsThem() {
    for (const NotebookPlacement& expected : kNotebooks) {
      auto* notebook = control<TabbedNotebook>(form_.get(), expected.name);
      QCOMPARE(onWindow(*form_, notebook), expected.onWindow);
      QCOMPARE(notebook->pageCount(), static_cast<int>(expected.captions.size()));
      for (int i = 0; i < notebook->pageCount(); ++i) {
        QCOMPARE(notebook->pageCaption(i), QString::fromUtf8(expected.captions[i]));
        QCOMPARE(notebook->pageWidget(i)->geometry(),
                 QRect(4, 24, expected.onWindow.width() - 8, expected.onWindow.height() - 28));
      }
      // The first page of every notebook shows at start.
      QCOMPARE(notebook->currentIndex(), 0);
    }
    for (const NotebookHome& home : kNotebookHomes) {
      QCOMPARE(control<TabbedNotebook>(form_.get(), home.notebook)->parentWidget(),
               outerPage(*form_, home.outerPage));
    }
  }

  // The style's roomy tabs needed 649 px for TabbedNotebook3's four captions in
  // its 577 px row: the row scrolled and hid the first tab.
  void everyNotebookShowsAllItsTabsInOneRow() {
    QStringList seen;
    for (TabbedNotebook* notebook : form_->findChildren<TabbedNotebook*>()) {
      showPagesOf(*form_, notebook);
      QCoreApplication::processEvents();
      const antenna::qt::ClassicTabBar* tabs = notebook->tabBar();
      const QString name = notebook->objectName();
      QVERIFY2(tabs->isVisible(), qPrintable(name));
      QVERIFY2(tabs->tabsWidth() <= notebook->width(),
               qPrintable(QStringLiteral("%1 needs %2 px").arg(name).arg(tabs->tabsWidth())));
      QCOMPARE(tabs->tabRect(0).left(), 0);
      QVERIFY2(tabs->tabRect(tabs->count() - 1).right() < notebook->width(), qPrintable(name));
      for (const QToolButton* scroll : tabs->findChildren<QToolButton*>()) {
        QVERIFY2(!scroll->isVisible(), qPrintable(name + " shows a scroll button"));
      }
      seen << name;
    }
    seen.sort();
    QCOMPARE(seen, QStringList({"TabbedNotebook1", "TabbedNotebook3", "TabbedNotebook4",
                                "TabbedNotebook5", "TabbedNotebook6"}));
  }

  void pictureBoxesWithTheirPlaceModeAndVisibility() {
    for (const PicturePlacement& expected : kPictures) {
      auto* box = control<PictureBox>(form_.get(), expected.id);
      QWidget* parent = form_.get();
      if (expected.notebook) {
        parent = control<TabbedNotebook>(form_.get(), expected.notebook)
                     ->pageWidget(QString::fromUtf8(expected.page));
      }
      QVERIFY2(box->parentWidget() == parent, expected.id);
      QVERIFY2(box->geometry() == expected.rect, expected.id);
      QVERIFY2(box->mode() == expected.mode, expected.id);
      QVERIFY2(box->isHidden() == !expected.visibleAtStart, expected.id);
      QVERIFY2(!box->hasError(), qPrintable(box->errorText()));
    }
  }

  void topologyButtons() {
    auto* topologies = control<TabbedNotebook>(form_.get(), "TabbedNotebook3");
    for (const ButtonPlacement& expected : kToggleButtons) {
      auto* button = control<QAbstractButton>(form_.get(), expected.name);
      QCOMPARE(button->parentWidget(), topologies->pageWidget(QString::fromUtf8(expected.page)));
      QCOMPARE(button->geometry(), expected.rect);
      QCOMPARE(button->text(), QString::fromUtf8(expected.caption));
    }
  }

  void pageLinksBelowTheirPageContents() {
    for (const LinkPlacement& expected : kPageLinks) {
      auto* link = control<FormLabel>(form_.get(), expected.name);
      QWidget* page = outerPage(*form_, expected.outerPage);
      QCOMPARE(link->parentWidget(), page);
      QCOMPARE(link->pos(), expected.corner);
      QVERIFY(link->autoSize());
      QCOMPARE(link->size(), link->captionSize());
      QCOMPARE(link->font().pixelSize(), 11);
      QVERIFY(link->font().underline());
      QVERIFY(!link->font().bold());
      QCOMPARE(link->textColour(), QColor(0, 0, 128));
      QVERIFY(link->isTransparent());
      QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
      QCOMPARE(link->text(), antenna::qt::linkTarget().pageCaption);
      // In the lower right: below the page's contents, and whole on the page.
      auto* above = control<QWidget>(form_.get(), expected.above);
      const int aboveBottom = above->mapTo(page, QPoint(0, above->height())).y();
      QVERIFY2(link->y() >= aboveBottom, expected.name);
      QVERIFY2(page->rect().contains(link->geometry()), expected.name);
    }
  }

  void aboutPageMemo() {
    auto* memo = control<antenna::qt::Memo>(form_.get(), "Memo2");
    QCOMPARE(memo->parentWidget(), outerPage(*form_, "关于"));
    QCOMPARE(memo->geometry(), QRect(8, 16, 617, 321));
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(!memo->isReadOnly());
    const QStringList lines = memo->lines();
    QCOMPARE(lines.size(), 31);
    // One line names what the links open, by the same words as the links.
    QVERIFY(lines.contains(antenna::qt::linkTarget().aboutLine));
    // Where the links open the guide, no line sends the reader to a home page.
    if (antenna::qt::linkTarget().isGuide) QVERIFY(!memo->toPlainText().contains(QStringLiteral("主页")));
    // The text is the maker's own: no mail box or telephone is given.
    QVERIFY(!memo->toPlainText().contains(QLatin1Char('@')));
  }

  // The fallback window font and the toolkit's wide radio indicator ran
  // "(Cs1||Cs2)(pF)=" under Edit13, "(Cp1||Cp2)(pF)=" under Edit14 and half
  // of "矩形" under Edit15.
  void everyCaptionWhole() {
    const QStringList faults = captionRoomFaultsAlongTheRoad(
        *form_, {"Button1", "Button2", "BitBtn1", "Button5", "Button6", "Button3"});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

 private:
  std::unique_ptr<RecordingOpener> opener_;
  std::unique_ptr<DesignToolWindow> form_;
};

DESIGN_TOOL_TEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
