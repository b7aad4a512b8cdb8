// Form1 of the compact calculator as it opens: window, header, every control
// of the four pages where the layout puts it, start texts and placeholders,
// stacking and Tab order, and scrolling when the window is made small.
//
// The geometry and captions below restate the layout tables on purpose: they
// are the independent record of the window as it must look, so a slip in a
// layout row (or in the builder) fails here instead of moving a control
// unseen. Change both when the window is meant to change.
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

#include "calculator_test_support.h"
#include "logic/calculator_field_names.h"
#include "qt/controls/group_box.h"
#include "qt/controls/memo.h"
#include "qt/controls/picture_box.h"
#include "tests/support/caption_room.h"

using namespace calculator_test;
using antenna::qt::control;
using antenna::qt::FormLabel;

namespace {

// A page's client area on Form1's client area: the notebook at 0,72 and the
// page 4 px right of and 24 px below the notebook's corner.
constexpr QPoint kPageOrigin{0 + 4, 72 + 24};
// GroupBox1's corner on the coil page.
constexpr QPoint kGroupBox1{440, 48};

// One row of the geometry record. The name serves twice: as the object name the control is looked
// up by and as the label of its test row.
struct Placement {
  const char* name;
  int page;          // 0..3: the notebook page the control is on
  bool inGroupBox1;  // positions measured from GroupBox1's corner
  QRect rect;        // as the layout gives it; labels: only the corner counts
};

// Every control of the compact calculator's pages. Labels size themselves
// to their caption, so for them only left and top are checked.
const Placement kPlacements[] = {
    {"Image1", 0, false, {8, 8, 369, 305}},
    {"Label2", 0, false, {408, 208, 0, 0}},
    {"Label3", 0, false, {408, 224, 0, 0}},
    {"Label4", 0, false, {408, 240, 0, 0}},
    {"Image3", 0, false, {384, 8, 233, 177}},
    {"Label5", 0, false, {408, 264, 0, 0}},

    {"Label6", 1, false, {32, 24, 0, 0}},
    {"Image2", 1, false, {24, 160, 393, 137}},
    {"Label7", 1, false, {440, 24, 0, 0}},
    {"Label8", 1, false, {440, 144, 0, 0}},
    {"Label9", 1, false, {448, 168, 0, 0}},
    {"Label10", 1, false, {464, 264, 0, 0}},
    {"Label11", 1, false, {464, 288, 0, 0}},
    {"Label12", 1, false, {448, 192, 0, 0}},
    {"Image7", 1, false, {24, 40, 257, 105}},
    {"Edit1", 1, false, {520, 24, 73, 21}},
    {"Edit2", 1, false, {520, 136, 73, 21}},
    {"Edit3", 1, false, {520, 160, 73, 21}},
    {"Button2", 1, false, {448, 224, 153, 33}},
    {"Edit4", 1, false, {520, 184, 73, 21}},
    {"Edit5", 1, false, {528, 264, 65, 21}},
    {"Edit6", 1, false, {528, 288, 65, 21}},
    {"GroupBox1", 1, false, {440, 48, 153, 81}},
    {"Button1", 1, false, {584, 72, 25, 49}},
    {"Memo1", 1, false, {288, 40, 129, 105}},
    {"Label22", 1, true, {96, 32, 0, 0}},
    {"Label23", 1, true, {56, 48, 0, 0}},
    {"RadioButton1", 1, true, {8, 24, 49, 17}},
    {"RadioButton2", 1, true, {8, 48, 49, 17}},
    {"Edit15", 1, true, {48, 24, 49, 21}},
    {"Edit16", 1, true, {104, 24, 33, 21}},
    {"Edit17", 1, true, {80, 48, 57, 21}},

    {"Image4", 2, false, {312, 16, 201, 145}},
    {"Image5", 2, false, {8, 16, 289, 281}},
    {"Label13", 2, false, {344, 176, 0, 0}},
    {"Label14", 2, false, {344, 192, 0, 0}},
    {"Label15", 2, false, {344, 216, 0, 0}},
    {"Label24", 2, false, {488, 184, 0, 0}},
    {"Label25", 2, false, {488, 200, 0, 0}},
    {"Label26", 2, false, {488, 224, 0, 0}},
    {"BitBtn1", 2, false, {392, 256, 97, 41}},
    {"Edit7", 2, false, {400, 176, 81, 21}},
    {"Edit8", 2, false, {400, 200, 81, 21}},
    {"Edit9", 2, false, {400, 224, 81, 21}},

    // The summary page in the compact calculator's layout.
    {"Image6", 3, false, {8, 16, 465, 257}},
    {"Label16", 3, false, {480, 80, 0, 0}},
    {"Label17", 3, false, {480, 56, 0, 0}},
    {"Label18", 3, false, {480, 104, 0, 0}},
    {"Label19", 3, false, {480, 152, 0, 0}},
    {"Label20", 3, false, {480, 128, 0, 0}},
    {"Label27", 3, false, {520, 208, 0, 0}},
    {"Label28", 3, false, {496, 224, 0, 0}},
    {"Edit10", 3, false, {558, 48, 44, 21}},
    {"Edit11", 3, false, {558, 72, 44, 21}},
    {"Edit12", 3, false, {558, 96, 44, 21}},
    {"Edit13", 3, false, {558, 120, 44, 21}},
    {"Edit14", 3, false, {558, 144, 44, 21}},
    {"Button3", 3, false, {504, 176, 97, 25}},
    {"Button4", 3, false, {504, 248, 97, 25}},
    {"Button5", 3, false, {496, 16, 97, 25}},
};

// An expected text for one control. The text is UTF-8 and has to be converted with
// QString::fromUtf8 before it is compared.
struct Caption {
  const char* name;
  const char* text;
};

// Captions of the controls that are not calculator fields.
const Caption kCaptions[] = {
    {"Label2", "Lant=200~1500nH"},
    {"Label3", "Cant=10~40pF"},
    {"Label4", "Rant=0.3~1.2R"},
    {"Label5", "线宽相等，间距等于线宽"},
    {"Label6", "可以使用LCR电桥测量参数(LCR)"},
    {"Label7", "有效圈数N:"},
    {"Label8", "1圈周长l(mm):"},
    {"Label9", "线宽D(mm):"},
    {"Label10", "Rant(R):="},
    {"Label11", "Lant(nH):="},
    {"Label12", "铜厚(mm)"},
    {"Label22", "X"},
    {"Label23", "直径"},
    {"Button1", "计算周长"},
    {"Button2", "计算参数"},
    {"RadioButton1", "矩形"},
    {"RadioButton2", "圆型"},
    {"GroupBox1", "周长"},
    {"Label13", "Rext="},
    {"Label14", "Cs="},
    {"Label15", "Cp="},
    {"Label24", "R"},
    {"Label25", "pF"},
    {"Label26", "pF"},
    {"BitBtn1", "计算参数"},
    {"Label16", "Lant(nH)="},
    {"Label17", "Rant(R)="},
    {"Label18", "(Re1||Re2)(R)="},
    {"Label20", "(Cs1||Cs2)(pF)="},
    {"Label19", "(Cp1||Cp2)(pF)="},
    {"Label28", "Wr * Lant /Rant"},
    {"Button3", "Q值估算"},
    {"Button4", "保存到文件中"},
    {"Button5", "获取参数结果"},
};

// The captions, then the start texts FormCreate writes (the shared worked
// examples) and every other field's placeholder, its own name.
std::vector<Caption> allTextsAtStart() {
  // Builds one list from three sources, fixed captions first, then start texts, then placeholders.
  // Tests take both the expected texts and the names of the controls to read from it.
  std::vector<Caption> texts(std::begin(kCaptions), std::end(kCaptions));
  const auto start = worked::startTexts(antenna::Program::CompactCalculator);
  for (const worked::FieldText& t : start) texts.push_back({t.field.name, t.text});
  for (const antenna::CalculatorField& f : antenna::kCalculatorFieldTable) {
    // A field with a start text must not get a placeholder row too, or two rows would demand
    // different texts of the same control.
    const bool started = std::any_of(start.begin(), start.end(), [&](const worked::FieldText& t) {
      return std::string_view(t.field) == f;
    });
    // Leaves out table entries that do not belong to the compact calculator, since its window need
    // not have a control for them.
    if (!started && antenna::isCalculatorField(antenna::Program::CompactCalculator, f))
      texts.push_back({f.name, f.name});
  }
  return texts;
}

// QWidget has no common way to ask for a caption, so the kinds are tried in turn. Any other widget
// gives a marker text, which makes a comparison fail visibly instead of matching an empty caption.
QString captionOf(QWidget* w) {
  if (auto* label = qobject_cast<FormLabel*>(w)) return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  if (auto* box = qobject_cast<QGroupBox*>(w)) return box->title();
  return QStringLiteral("<no caption>");
}

// Splits the controls into the two layers the stacking test knows: labels and pictures are
// graphic, every other widget counts as windowed.
bool isGraphic(QObject* o) {
  return qobject_cast<FormLabel*>(o) || qobject_cast<antenna::qt::PictureBox*>(o);
}

}  // namespace

// Qt Test runs the private slots as tests, with init before and cleanup after each one. A slot
// ending in _data supplies the rows for the slot of the same name, and init and cleanup run again
// for each row. Every placement and every text is therefore checked on a freshly built window, and
// no test sees what another typed or clicked.
class Form1LayoutTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();

  void windowOpensWhereAndAsLaidOut();
  void headerAndTitleBanner();
  void notebookShowsFirstPageOfFour();
  void allFourTabsFitTheirRow();
  void everyControlWhereTheLayoutPutsIt_data();
  void everyControlWhereTheLayoutPutsIt();
  void textsAtStart_data();
  void textsAtStart();
  void designToolControlsAbsent();
  void memoAndRadioButtonsAtStart();
  void labelsAndPicturesLieBeneath();
  void tabOrderOfTheSummaryPage();
  void smallWindowScrollsToEveryControl();
  void largeWindowShowsBackgroundBeyond();
  void button4AndRadioButtonsRunNothing();
  void closingTheWindowEndsTheProgram();
  void everyCaptionWhole();

 private:
  // Owned here for the length of one test or one data row.
  std::unique_ptr<CalculatorWindow> form_;
};

void Form1LayoutTest::init() {
  form_ = std::make_unique<CalculatorWindow>();
  form_->show();
  // Later checks of visibility, position and focus need a window that is really on screen. If this
  // fails, Qt Test skips the test function instead of running it on a window that is not ready.
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

// Without this, the next init would build its window before the assignment destroyed the old one,
// and two Form1 windows would exist at once.
void Form1LayoutTest::cleanup() { form_.reset(); }

void Form1LayoutTest::windowOpensWhereAndAsLaidOut() {
  // pos() includes the window frame, while size() on the next line leaves it out.
  QCOMPARE(form_->pos(), QPoint(260, 118));
  QCOMPARE(form_->size(), QSize(634, 422));
  QCOMPARE(form_->windowTitle(), programTitle());
  QCOMPARE(form_->objectName(), QString("Form1"));
  const Qt::WindowFlags flags = form_->windowFlags();
  QVERIFY2(!(flags & Qt::WindowMaximizeButtonHint), "the window must not be maximizable");
  QVERIFY(flags & Qt::WindowMinimizeButtonHint);
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  QVERIFY(flags & Qt::WindowSystemMenuHint);
  // Sizeable: no fixed size.
  QVERIFY(form_->minimumSize() != form_->maximumSize());
  // Just large enough for the notebook: 633 wide, and 72 above it plus its height of 345 makes
  // 417. The window's 634 by 422 holds this without scrolling.
  QCOMPARE(form_->clientArea()->size(), QSize(633, 417));
}

void Form1LayoutTest::headerAndTitleBanner() {
  auto* header = control<antenna::qt::PictureBox>(form_.get(), "Image8");
  // mapTo gives the corner in the client area's coordinates however deeply the control is nested.
  QCOMPARE(header->mapTo(form_->clientArea(), QPoint(0, 0)), QPoint(0, 0));
  QCOMPARE(header->size(), QSize(625, 65));
  QCOMPARE(header->mode(), antenna::qt::PictureBox::Mode::Stretched);
  // A picture that could not be shown fails here with its own error text, which the size and mode
  // checks above would not reveal.
  QVERIFY2(!header->hasError(), qPrintable(header->errorText()));

  auto* title = control<FormLabel>(form_.get(), "Label1");
  QCOMPARE(title->mapTo(form_->clientArea(), QPoint(0, 0)), QPoint(200, 16));
  QCOMPARE(title->text(), programTitle());
  // The label fits its caption, so its size is checked against the caption and not against fixed
  // numbers that would depend on the font.
  QCOMPARE(title->size(), title->captionSize());
  QCOMPARE(title->font().pixelSize(), 16);
  QVERIFY(title->font().bold());
  QCOMPARE(title->textColour(), QColor(Qt::yellow));
  QCOMPARE(title->backgroundColour(), QColor(Qt::black));
  // The title lies over the header, both beneath the notebook.
  const QObjectList stack = form_->clientArea()->children();
  // A parent lists its child widgets from bottom to top, so the smaller index lies beneath.
  QVERIFY(stack.indexOf(header) < stack.indexOf(title));
  QVERIFY(stack.indexOf(title) < stack.indexOf(form_->pages()->notebook()));
}

void Form1LayoutTest::notebookShowsFirstPageOfFour() {
  antenna::qt::TabbedNotebook* notebook = form_->pages()->notebook();
  QCOMPARE(notebook->objectName(), QString("TabbedNotebook1"));
  QCOMPARE(notebook->geometry(), QRect(0, 72, 633, 345));
  QCOMPARE(notebook->parentWidget(), form_->clientArea());
  QCOMPARE(notebook->pageCount(), 4);
  const QStringList captions = {"天线设计要求", "天线等效参数测量和计算", "50R匹配电路参数计算",
                                "汇总分析核对计算"};
  for (int i = 0; i < 4; ++i) QCOMPARE(notebook->pageCaption(i), captions[i]);
  QCOMPARE(notebook->currentIndex(), 0);
  QVERIFY(control<QWidget>(form_.get(), "Image1")->isVisible());
  // Edit1 is on the second page. A widget on a page that is not showing counts as invisible, so
  // this also shows that the other page is really hidden.
  QVERIFY(!control<QWidget>(form_.get(), "Edit1")->isVisible());
}

void Form1LayoutTest::allFourTabsFitTheirRow() {
  antenna::qt::TabbedNotebook* notebook = form_->pages()->notebook();
  const antenna::qt::ClassicTabBar* tabs = notebook->tabBar();
  QVERIFY2(tabs->tabsWidth() <= notebook->width(), qPrintable(QString::number(tabs->tabsWidth())));
  QCOMPARE(tabs->tabRect(0).left(), 0);
  // right() is the last pixel inside the rectangle, so a tab ending flush with the 633 px notebook
  // gives 632 and still passes.
  QVERIFY(tabs->tabRect(3).right() < notebook->width());
  // Tool buttons inside the bar are its scroll arrows. They may exist, but a visible one means the
  // tabs did not fit.
  for (const QToolButton* scroll : tabs->findChildren<QToolButton*>()) {
    QVERIFY2(!scroll->isVisible(), "the tab row scrolls");
  }
}

// The rows carry an index into kPlacements, because an int needs no registration with Qt's type
// system as the struct would.
void Form1LayoutTest::everyControlWhereTheLayoutPutsIt_data() {
  QTest::addColumn<int>("row");
  for (int i = 0; i < int(std::size(kPlacements)); ++i) {
    QTest::newRow(kPlacements[i].name) << i;
  }
}

void Form1LayoutTest::everyControlWhereTheLayoutPutsIt() {
  QFETCH(int, row);
  const Placement& p = kPlacements[row];
  auto* w = control<QWidget>(form_.get(), p.name);
  antenna::qt::TabbedNotebook* notebook = form_->pages()->notebook();
  // pageOf gives -1 for a control that is on no page, so one placed straight on the form fails
  // here too.
  QCOMPARE(pageOf(notebook, w), p.page);
  // Adds up the nested corners. Edit1 is at 4 + 520, 96 + 24, that is 524,120; Edit15 in the group
  // box is at 4 + 440 + 48, 96 + 48 + 24, that is 492,168.
  const QPoint corner = kPageOrigin + (p.inGroupBox1 ? kGroupBox1 : QPoint()) + p.rect.topLeft();
  QCOMPARE(w->mapTo(form_->clientArea(), QPoint(0, 0)), corner);
  if (auto* label = qobject_cast<FormLabel*>(w)) {
    // The zero sizes in a label's row are never compared; its size has to follow from its caption.
    QCOMPARE(label->size(), label->captionSize());
  } else {
    QCOMPARE(w->size(), p.rect.size());
  }
}

void Form1LayoutTest::textsAtStart_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("text");
  for (const Caption& c : allTextsAtStart()) QTest::newRow(c.name) << c.name << QString::fromUtf8(c.text);
}

void Form1LayoutTest::textsAtStart() {
  QFETCH(QString, name);
  QFETCH(QString, text);
  // The temporary from toUtf8 lives until the end of the whole expression, so the pointer stays
  // valid during the lookup.
  QCOMPARE(captionOf(control<QWidget>(form_.get(), name.toUtf8().constData())), text);
}

void Form1LayoutTest::designToolControlsAbsent() {
  for (const char* name : {"Button6", "Label29", "Label31", "Label32", "Label33", "Label34"}) {
    // findChild searches the whole tree below Form1, so a control on a hidden page would be found
    // as well.
    QVERIFY2(form_->findChild<QWidget*>(name) == nullptr, name);
  }
}

void Form1LayoutTest::memoAndRadioButtonsAtStart() {
  QCOMPARE(control<antenna::qt::Memo>(form_.get(), "Memo1")->lines(),
           QStringList({"参数说明:", "1.方形线圈K=1.47", "2.圆型线圈K=1.07"}));
  QVERIFY(control<antenna::qt::RadioButton>(form_.get(), "RadioButton1")->isChecked());
  QVERIFY(!control<antenna::qt::RadioButton>(form_.get(), "RadioButton2")->isChecked());
  // One field from each of the three pages that have any: Edit1 on the second, Edit7 on the third,
  // Edit14 on the fourth.
  for (const char* name : {"Edit1", "Edit7", "Edit14"}) {
    QVERIFY2(!control<antenna::qt::EditField>(form_.get(), name)->isReadOnly(), name);
  }
}

void Form1LayoutTest::labelsAndPicturesLieBeneath() {
  antenna::qt::TabbedNotebook* notebook = form_->pages()->notebook();
  // Stacking only has meaning among the children of one parent, so each page and the group box is
  // walked on its own.
  QList<QWidget*> parents;
  for (int i = 0; i < notebook->pageCount(); ++i) parents << notebook->pageWidget(i);
  parents << control<QWidget>(form_.get(), "GroupBox1");
  for (QWidget* parent : parents) {
    // Once a windowed child has been met, no graphic one may follow: label, picture, field passes,
    // while field, label fails. It starts afresh for each parent.
    bool windowedSeen = false;
    for (QObject* child : parent->children()) {  // bottom to top
      // children() also holds objects that are not widgets and have no place in the stack.
      if (!child->isWidgetType()) continue;
      if (isGraphic(child)) {
        QVERIFY2(!windowedSeen, qPrintable(child->objectName() + " lies above a windowed control"));
      } else {
        windowedSeen = true;
      }
    }
  }
  // Later above earlier among the graphic ones: Image7 (created after the
  // labels) lies above Label6.
  QWidget* coil = notebook->pageWidget(1);
  QVERIFY(coil->children().indexOf(control<QWidget>(form_.get(), "Label6")) <
          coil->children().indexOf(control<QWidget>(form_.get(), "Image7")));
  // Button1 overlaps GroupBox1's right edge and lies above it.
  QVERIFY(coil->children().indexOf(control<QWidget>(form_.get(), "GroupBox1")) <
          coil->children().indexOf(control<QWidget>(form_.get(), "Button1")));
}

void Form1LayoutTest::tabOrderOfTheSummaryPage() {
  type(*form_, "Edit10", "1");  // shows the page and focuses Edit10
  const QStringList expected = {"Edit10", "Edit11", "Edit12", "Edit13",
                                "Edit14", "Button3", "Button4", "Button5"};
  // Begins with the widget that really has the focus, so a wrong start shows up in the comparison
  // too.
  QStringList walked{QApplication::focusWidget()->objectName()};
  // Starts at 1 because the first name is already recorded; seven presses of Tab give the eight
  // names.
  for (int i = 1; i < expected.size(); ++i) {
    // Each key goes to the widget focused at that moment, since sending them all to Edit10 would
    // not follow the chain.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    walked << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(walked, expected);
}

void Form1LayoutTest::smallWindowScrollsToEveryControl() {
  // Smaller than the 633 by 417 content in both directions, so both scroll bars are needed.
  form_->resize(300, 200);
  // Lets the event loop handle the resize and lay out the scroll bars before they are asked about.
  QTest::qWait(20);
  QScrollArea* scroll = form_->scrollArea();
  QVERIFY(scroll->horizontalScrollBar()->isVisible());
  QVERIFY(scroll->verticalScrollBar()->isVisible());
  // Scrolled to the end, the content's bottom-right corner is in view.
  scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
  scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
  QWidget* content = form_->clientArea();
  // Coordinates start at 0, so 632,416 is the last pixel of the 633 by 417 content.
  const QPoint bottomRight = content->mapTo(scroll->viewport(), QPoint(632, 416));
  QVERIFY(scroll->viewport()->rect().contains(bottomRight));
  // Nothing moved or grew on the content.
  QCOMPARE(content->size(), QSize(633, 417));
  QCOMPARE(form_->pages()->notebook()->geometry(), QRect(0, 72, 633, 345));
}

void Form1LayoutTest::largeWindowShowsBackgroundBeyond() {
  form_->resize(900, 700);
  QTest::qWait(20);
  QScrollArea* scroll = form_->scrollArea();
  QVERIFY(!scroll->horizontalScrollBar()->isVisible());
  QVERIFY(!scroll->verticalScrollBar()->isVisible());
  // The content stays in the top left corner and is not centred in the larger window.
  QCOMPARE(form_->clientArea()->mapTo(form_.get(), QPoint(0, 0)), QPoint(0, 0));
  QCOMPARE(form_->clientArea()->size(), QSize(633, 417));
}

void Form1LayoutTest::button4AndRadioButtonsRunNothing() {
  QStringList before;
  // Only the names are taken from the list; the texts are read from the window, once before the
  // clicks and once after.
  for (const Caption& c : allTextsAtStart()) before << captionOf(control<QWidget>(form_.get(), c.name));

  QVERIFY(click(*form_, "Button4").empty());
  auto* circle = control<antenna::qt::RadioButton>(form_.get(), "RadioButton2");
  // The radio button is on the second page, which has to be showing for a mouse click to reach it.
  showPagesOf(*form_, circle);
  // Has to exist before the click so that a message box opened by it is noticed.
  ModalWatcher watcher;
  // Aims 5 px from the left at half height, where the round indicator is; with the laid-out height
  // of 17 that is 5,8.
  QTest::mouseClick(circle, Qt::LeftButton, {}, QPoint(5, circle->height() / 2));
  QVERIFY(circle->isChecked());
  QVERIFY(watcher.shown().empty());

  QStringList after;
  for (const Caption& c : allTextsAtStart()) after << captionOf(control<QWidget>(form_.get(), c.name));
  // captionOf reads texts and not check marks, so the switched radio button makes no difference
  // here, but any field rewritten by the clicks would.
  QCOMPARE(after, before);
}

void Form1LayoutTest::closingTheWindowEndsTheProgram() {
  // Whatever the fields hold, and just after a report: closing Form1 ends the
  // message loop at once, nothing asked.
  type(*form_, "Edit1", "unfinished");
  QCOMPARE(click(*form_, "Button1").size(), size_t(0));
  // Exactly one report: the text in Edit1 is not a number, and Button2 needs it as one.
  QCOMPARE(click(*form_, "Button2").size(), size_t(1));
  bool loopEnded = false;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  // Leaves the loop with code 1, so a window that fails to end the program makes the test fail
  // after five seconds instead of hanging.
  connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  // A zero timer fires only once the loop below is running. Closing the window directly would come
  // before exec(), when there is no loop to end.
  QTimer::singleShot(0, form_.get(), [this] { form_->close(); });
  watchdog.start(5000);
  // An ordinary quit returns 0 and the watchdog 1, so the code tells which of the two ended the
  // loop.
  loopEnded = QCoreApplication::exec() == 0;
  QVERIFY2(loopEnded, "the message loop ran on after Form1 was closed");
  QVERIFY(!form_->isVisible());
}

// The fallback window font and the toolkit's wide radio indicator ran
// "(Cs1||Cs2)(pF)=" under Edit13, "(Cp1||Cp2)(pF)=" under Edit14 and half of
// "矩形" under Edit15.
void Form1LayoutTest::everyCaptionWhole() {
  // The buttons are listed in the order they are pressed along the road, so Button5 comes before
  // Button3 as it does in the road tests.
  const QStringList faults = captionRoomFaultsAlongTheRoad(
      *form_, {"Button1", "Button2", "BitBtn1", "Button5", "Button3"});
  // Joins all faults into one message, so a single run names every caption that is cut off or
  // covered.
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Supplies main. The application is started before the test object is made, because Qt allows no
// widget without one.
CALCULATOR_TEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
