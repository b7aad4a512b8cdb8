// The page set in the design tool's variant, on a bare parent: the summary
// page's own layout and extra controls, the design start texts, the typical
// road through the resonance check, and the fixed prompt for every failed
// calculation but the perimeter.
#include "calculator_test_support.h"

using namespace calculator_test;
using antenna::qt::CalculatorPageSet;
using antenna::Program;
using antenna::qt::control;
using antenna::qt::FormLabel;
namespace field = antenna::field;

namespace {

// The notebook stands at 0,20 on its parent, its pages' client areas 4,24 further.
constexpr QPoint kPageOrigin{0 + 4, 20 + 24};

// One row of expectations: the object name the control is looked up by, its place relative to the
// page's client area, and its caption.
struct SummaryControl {
  const char* name;
  QRect rect;  // labels: only the corner counts
  const char* text;
};

// The summary page where the design tool's layout differs from the compact
// calculator's, and the controls only the design tool has.
const SummaryControl kDesignSummary[] = {
    {"Label16", {480, 77, 0, 0}, "Lant(nH)="},
    {"Label18", {480, 110, 0, 0}, "(Re1||Re2)(R)="},
    {"Label20", {480, 131, 0, 0}, "(Cs1||Cs2)(pF)="},
    {"Edit11", {558, 69, 44, 21}, "Edit11"},
    {"Edit12", {558, 102, 44, 21}, "Edit12"},
    {"Edit13", {558, 123, 44, 21}, "Edit13"},
    {"Label27", {338, 288, 0, 0}, "Label27"},
    {"Label28", {168, 288, 0, 0}, "Wr * Lant /(Rant+Re)"},
    {"Label29", {283, 288, 0, 0}, "理论值:"},
    {"Label31", {488, 216, 0, 0}, "Fr(MHz)="},
    {"Label32", {480, 240, 0, 0}, "频率误差:"},
    {"Label33", {552, 240, 0, 0}, "Label33"},
    {"Label34", {544, 216, 0, 0}, "Label34"},
    {"Button3", {504, 280, 97, 25}, "Q值估算"},
    {"Button4", {8, 280, 97, 25}, "保存到文件中"},
    {"Button6", {504, 184, 89, 25}, "谐振频率计算"},
};

// Tries label, then edit field, and takes whatever is left for a button with an unchecked cast. A
// table row for another kind of control needs its own branch here first.
QString textOf(QWidget* w) {
  if (auto* label = qobject_cast<FormLabel*>(w)) return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
  return static_cast<QAbstractButton*>(w)->text();
}

}  // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so typed or
// calculated texts never carry over from one case to the next.
class PageSetDesignVariantTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();

  void notebookOnItsParent();
  void summaryPageLayout_data();
  void summaryPageLayout();
  void designStartTexts();
  void summaryTabOrder();
  void typicalRoadThroughResonance();
  void catchingHandlersShowTheFixedPrompt_data();
  void catchingHandlersShowTheFixedPrompt();
  void perimeterFailureReachesTheErrorReport();

 private:
  std::unique_ptr<QWidget> window_;
  // A plain pointer that cleanup() does not reset, so it is only to be used between init() and
  // cleanup().
  CalculatorPageSet* pages_ = nullptr;
};

void PageSetDesignVariantTest::init() {
  window_ = std::make_unique<QWidget>();
  window_->resize(657, 487);
  pages_ = new CalculatorPageSet(Program::DesignTool, window_.get(), QPoint(0, 20));
  pages_->FormCreate();
  window_->show();
  // The key and focus cases need a window that is really on screen; a failure here keeps the test
  // function from running.
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void PageSetDesignVariantTest::cleanup() { window_.reset(); }

void PageSetDesignVariantTest::notebookOnItsParent() {
  // The corner is the QPoint passed in init(). kPageOrigin builds on the same 0,20, so the three
  // change together.
  QCOMPARE(pages_->notebook()->geometry(), QRect(0, 20, 633, 345));
  QCOMPARE(pages_->notebook()->parentWidget(), window_.get());
  QCOMPARE(pages_->program(), Program::DesignTool);
}

void PageSetDesignVariantTest::summaryPageLayout_data() {
  // The column carries an index into the table, which spares SummaryControl a meta-type
  // declaration.
  QTest::addColumn<int>("row");
  for (int i = 0; i < int(std::size(kDesignSummary)); ++i) QTest::newRow(kDesignSummary[i].name) << i;
}

void PageSetDesignVariantTest::summaryPageLayout() {
  QFETCH(int, row);
  const SummaryControl& c = kDesignSummary[row];
  auto* w = control<QWidget>(window_.get(), c.name);
  QCOMPARE(pageOf(pages_->notebook(), w), 3);
  // Edit11, for example, stands at 558,69 on its page and so must be found at 562,113 in the
  // window.
  QCOMPARE(w->mapTo(window_.get(), QPoint(0, 0)), kPageOrigin + c.rect.topLeft());
  // Label rows carry a 0 x 0 size, which no comparison could use.
  if (!qobject_cast<FormLabel*>(w)) QCOMPARE(w->size(), c.rect.size());
  QCOMPARE(textOf(w), QString::fromUtf8(c.text));
}

void PageSetDesignVariantTest::designStartTexts() {
  for (const worked::FieldText& start : worked::startTexts(Program::DesignTool))
    QCOMPARE(fieldText(*window_, start.field), QString(start.text));
  // These two fields start with their own control names as text, which is why the name serves as
  // the expected value.
  for (antenna::CalculatorField placeholder : {antenna::field::kRext, antenna::field::kSummaryRe})
    QCOMPARE(fieldText(*window_, placeholder), QString(placeholder.name));
}

void PageSetDesignVariantTest::summaryTabOrder() {
  // Typing serves to place the focus: the walk starts at the focused control, which must be
  // Edit10.
  type(*window_, field::kSummaryRant, "1");
  const QStringList expected = {"Edit10", "Edit11",  "Edit12",  "Edit13", "Edit14",
                                "Button3", "Button4", "Button5", "Button6"};
  QStringList walked{QApplication::focusWidget()->objectName()};
  // Starts at 1 because the starting control is already recorded: nine names take eight Tab
  // presses.
  for (int i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    walked << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(walked, expected);
}

void PageSetDesignVariantTest::typicalRoadThroughResonance() {
  // The steps share one window, each starting from the texts the earlier ones left, so their order
  // matters.
  for (const worked::RoadStep& step : worked::typicalRoad(Program::DesignTool)) {
    QVERIFY2(click(*window_, step.button).empty(), step.button);
    for (const worked::FieldText& written : step.written)
      QCOMPARE(fieldText(*window_, written.field), QString(written.text));
  }
}

void PageSetDesignVariantTest::catchingHandlersShowTheFixedPrompt_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("unchanged");  // a field the failed click must not write
  QTest::newRow("coil parameters on the zero perimeter") << "Button2" << QString(field::kLant.name);
  QTest::newRow("matching network on the zero Lant") << "BitBtn1" << QString(field::kCs.name);
  QTest::newRow("transfer on the placeholder Edit7") << "Button5" << QString(field::kSummaryRant.name);
  QTest::newRow("resonance on the placeholder Edit10") << "Button6" << QString(field::kResonance.name);
  QTest::newRow("Q before the resonance check") << "Button3" << QString(field::kQuality.name);
}

void PageSetDesignVariantTest::catchingHandlersShowTheFixedPrompt() {
  QFETCH(QString, button);
  QFETCH(QString, unchanged);
  // Keeps the UTF-8 bytes alive for both reads of the field; a pointer into a temporary would
  // dangle after its statement.
  const QByteArray field = unchanged.toUtf8();
  const QString before = fieldText(*window_, field.constData());
  bool timedOut = false;
  const auto boxes = click(*window_, button.toUtf8().constData(), &timedOut);
  QVERIFY(!timedOut);
  // Returns on a mismatch, so boxes[0] below is not read from an empty list.
  QCOMPARE(boxes.size(), size_t(1));
  QCOMPARE(boxes[0].text, QString("先计算别的参数"));
  QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
  QCOMPARE(boxes[0].title, programTitle());
  QCOMPARE(fieldText(*window_, field.constData()), before);
}

void PageSetDesignVariantTest::perimeterFailureReachesTheErrorReport() {
  // Each side still fits the x87 extended format, whose largest value is about 1.19e4932, but the
  // two together make 1.2e4932 and overflow.
  type(*window_, field::kOutlineSideA, "6e4931");
  type(*window_, field::kOutlineSideB, "6e4931");
  const auto boxes = click(*window_, "Button1");
  QCOMPARE(boxes.size(), size_t(1));
  QCOMPARE(boxes[0].text, QString("Floating point overflow."));
  QCOMPARE(boxes[0].icon, QMessageBox::Critical);
  // Still the zero start text: the failed calculation wrote no result.
  QCOMPARE(fieldText(*window_, field::kPerimeter), QString("0"));
}

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included after it.
CALCULATOR_TEST_MAIN(PageSetDesignVariantTest)
#include "page_set_design_variant_test.moc"
