// The page set in the design tool's variant, on a bare parent: the summary
// page's own layout and extra controls, the design start texts, the typical
// road through the resonance check, and the fixed prompt for every failed
// calculation but the perimeter.
#include "calculator_test_support.h"

using namespace calculator_test;
using antenna::CalculatorPageSet;
using antenna::Program;
using antenna::ui::control;
using antenna::ui::FormLabel;

namespace {

// The notebook stands at 0,20 on its parent, its pages' client areas 4,24 further.
constexpr QPoint kPageOrigin{0 + 4, 20 + 24};

// `rect` is relative to the page's client area, not to the window; the test adds kPageOrigin.
// Edit11 at 558,69 is thus expected at 562,113 in the window.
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

using Texts = std::vector<std::pair<const char*, const char*>>;

// Each step works on what earlier ones wrote, so the order matters. The first result follows from
// the start sides: 2 * (60.5 + 54.5) = 230. Button5 carries results over rounded to two decimals
// with the zeros kept: 635.612121582031 becomes 635.61 and 178.799362182617 becomes 178.80. Values
// are compared as text, so last digits and trailing zeros count.
const std::pair<const char*, Texts> kDesignRoad[] = {
    {"Button1", {{"Edit2", "230"}}},
    {"Button2", {{"Edit5", "0.305015385150909"}, {"Edit6", "635.612121582031"}}},
    {"BitBtn1",
     {{"Edit7", "1.24146163463593"}, {"Edit8", "38.1553916931152"}, {"Edit9", "178.799362182617"}}},
    {"Button5",
     {{"Edit10", "0.31"}, {"Edit11", "635.61"}, {"Edit12", "1.24"}, {"Edit13", "38.16"},
      {"Edit14", "178.80"}}},
    {"Button6", {{"Label34", "13.56"}, {"Label33", "0.00%"}}},
    {"Button3", {{"Label27", "34.92"}}},
};

// Takes a label, a line edit or a button. The last cast is unchecked, so a new row in
// kDesignSummary has to name one of these three kinds.
QString textOf(QWidget* w) {
  if (auto* label = qobject_cast<FormLabel*>(w)) return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
  return static_cast<QAbstractButton*>(w)->text();
}

}  // namespace

// Builds a new page set in a plain window for each test and data row. No TForm1 takes part, so
// init itself creates the pages and calls FormCreate before showing them.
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
  // Not deleted by this class. It keeps its old value after cleanup has destroyed the window,
  // until the next init sets it again.
  CalculatorPageSet* pages_ = nullptr;
};

void PageSetDesignVariantTest::init() {
  window_ = std::make_unique<QWidget>();
  // Larger than the notebook, whose area ends at 633,365, so the window does not cut it off.
  window_->resize(657, 487);
  pages_ = new CalculatorPageSet(Program::DesignTool, window_.get(), QPoint(0, 20));
  pages_->FormCreate();
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void PageSetDesignVariantTest::cleanup() { window_.reset(); }

void PageSetDesignVariantTest::notebookOnItsParent() {
  QCOMPARE(pages_->notebook()->geometry(), QRect(0, 20, 633, 345));
  QCOMPARE(pages_->notebook()->parentWidget(), window_.get());
  QCOMPARE(pages_->program(), Program::DesignTool);
}

void PageSetDesignVariantTest::summaryPageLayout_data() {
  QTest::addColumn<int>("row");
  for (int i = 0; i < int(std::size(kDesignSummary)); ++i) QTest::newRow(kDesignSummary[i].name) << i;
}

void PageSetDesignVariantTest::summaryPageLayout() {
  QFETCH(int, row);
  const SummaryControl& c = kDesignSummary[row];
  auto* w = control<QWidget>(window_.get(), c.name);
  QCOMPARE(pageOf(pages_->notebook(), w), 3);
  QCOMPARE(w->mapTo(window_.get(), QPoint(0, 0)), kPageOrigin + c.rect.topLeft());
  // Label rows give 0,0 as their size, so comparing it would fail.
  if (!qobject_cast<FormLabel*>(w)) QCOMPARE(w->size(), c.rect.size());
  QCOMPARE(textOf(w), QString::fromUtf8(c.text));
}

// Other tests lean on these texts: the zeros in Edit2 and Edit6 and the placeholder in Edit7 are
// what make steps fail when clicked out of order. fieldText finds fields on hidden pages too, so
// no tab needs opening.
void PageSetDesignVariantTest::designStartTexts() {
  const std::pair<const char*, const char*> start[] = {
      {"Edit1", "2"},  {"Edit2", "0"},     {"Edit3", "1"},     {"Edit4", "0.13"},
      {"Edit5", "0"},  {"Edit6", "0"},     {"Edit15", "60.5"}, {"Edit16", "54.5"},
      {"Edit17", "0"}, {"Edit7", "Edit7"}, {"Edit12", "Edit12"}};
  for (const auto& [field, text] : start) QCOMPARE(fieldText(*window_, field), QString(text));
}

void PageSetDesignVariantTest::summaryTabOrder() {
  // Typing does more than fill the field: it opens the summary page and puts the focus on the
  // first control of the walk.
  type(*window_, "Edit10", "1");
  const QStringList expected = {"Edit10", "Edit11",  "Edit12",  "Edit13", "Edit14",
                                "Button3", "Button4", "Button5", "Button6"};
  QStringList walked{QApplication::focusWidget()->objectName()};
  // Eight Tab presses for nine names, each sent to whichever widget the last one reached.
  for (int i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    walked << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(walked, expected);
}

void PageSetDesignVariantTest::typicalRoadThroughResonance() {
  for (const auto& [button, written] : kDesignRoad) {
    QVERIFY2(click(*window_, button).empty(), button);
    for (const auto& [field, text] : written) QCOMPARE(fieldText(*window_, field), QString(text));
  }
}

// Each row clicks on a fresh page set. For Button2 and BitBtn1 the watched field is the second
// result: in the compact calculator the first is already written when the division fails, so it
// would not show where the step stopped.
void PageSetDesignVariantTest::catchingHandlersShowTheFixedPrompt_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("unchanged");  // a field the failed click must not write
  QTest::newRow("coil parameters on the zero perimeter") << "Button2" << "Edit6";
  QTest::newRow("matching network on the zero Lant") << "BitBtn1" << "Edit8";
  QTest::newRow("transfer on the placeholder Edit7") << "Button5" << "Edit10";
  QTest::newRow("resonance on the placeholder Edit10") << "Button6" << "Label34";
  QTest::newRow("Q before the resonance check") << "Button3" << "Label27";
}

void PageSetDesignVariantTest::catchingHandlersShowTheFixedPrompt() {
  QFETCH(QString, button);
  QFETCH(QString, unchanged);
  const QByteArray field = unchanged.toUtf8();
  const QString before = fieldText(*window_, field.constData());
  bool timedOut = false;
  const auto boxes = click(*window_, button.toUtf8().constData(), &timedOut);
  QVERIFY(!timedOut);
  QCOMPARE(boxes.size(), size_t(1));
  QCOMPARE(boxes[0].text, QString("先计算别的参数"));
  // The prompt carries no icon, which tells it apart from the error report and its Critical icon.
  QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
  QCOMPARE(boxes[0].title, programTitle());
  QCOMPARE(fieldText(*window_, field.constData()), before);
}

void PageSetDesignVariantTest::perimeterFailureReachesTheErrorReport() {
  // 6e4931 fits an extended value, but two of them add up to 1.2e4932, past the maximum of about
  // 1.19e4932, so the calculation fails and not the parsing.
  type(*window_, "Edit15", "6e4931");
  type(*window_, "Edit16", "6e4931");
  const auto boxes = click(*window_, "Button1");
  QCOMPARE(boxes.size(), size_t(1));
  QCOMPARE(boxes[0].text, QString("Floating point overflow."));
  QCOMPARE(boxes[0].icon, QMessageBox::Critical);
  QCOMPARE(fieldText(*window_, "Edit2"), QString("0"));
}

CALCULATOR_TEST_MAIN(PageSetDesignVariantTest)
#include "page_set_design_variant_test.moc"
