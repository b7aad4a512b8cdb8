// The calculator on the design tool's page "50R普通电路板设计计算", driven
// through its real buttons: the typical road in page order, the resonance
// check feeding the quality estimate, and how every failure is shown.
#include "design_tool_test_support.h"

using namespace design_test;

namespace {

// One thing the user does before the click under test.
struct Step {
  // A step sets either button or field, never both. The code that runs the steps tests button
  // first and treats a null one as typing.
  const char* button;  // clicked when set
  const char* field;   // otherwise this field is typed over
  const char* text;
};

Step press(const char* button) { return {button, nullptr, nullptr}; }
// Stores the pointers without copying, so the name and the text must outlive the tables that hold
// the step; the texts passed here are literals.
Step typeInto(antenna::CalculatorField field, const char* text) {
  return {nullptr, field.name, text};
}

// The two ways a failure is shown. FixedPrompt gives the same sentence whatever went wrong, in a
// box without an icon; DefaultErrorReport gives the message of the fault itself, with the critical
// icon.
enum class Report { FixedPrompt, DefaultErrorReport };

using worked::FieldText;
using worked::placeholderOf;
namespace field = antenna::field;

// A field's text at the end of the design tool's typical road.
QString onRoad(antenna::CalculatorField f) {
  return QString::fromUtf8(worked::textAfterRoad(antenna::Program::DesignTool, f).data());
}

// One failing click: the steps that set it up, the button under test, the box it must show and the
// field texts it must leave behind. The last part pins how far the handler got before it failed.
struct FailureCase {
  const char* name;  // what went wrong
  std::vector<Step> before;
  const char* button;
  Report report;
  const char* message;  // as the box shows it
  std::vector<FieldText> afterwards;
};

// The typical road up to the transfer to the summary page.
const std::vector<Step> kUpToTransfer = {press("Button1"), press("Button2"), press("BitBtn1"),
                                         press("Button5")};

// Takes the steps by value, so the shared kUpToTransfer is copied and stays unchanged for the
// other rows.
std::vector<Step> then(std::vector<Step> steps, std::initializer_list<Step> more) {
  steps.insert(steps.end(), more);
  return steps;
}

const char kPrompt[] = "先计算别的参数";

// Must stay below kUpToTransfer, because both are built at start-up in the order they are defined
// and the rows copy from it. The expected fields tell two patterns apart. The matching button
// writes as it goes, so Rext has become "0" while Cs and Cp keep their placeholders. The transfer
// reads all its inputs first, so a bad Edit7 leaves even the summary Rant and Lant untouched.
const FailureCase kFailures[] = {
    {"coil parameters before the perimeter: the inductance step divides by the zero perimeter",
     {}, "Button2", Report::FixedPrompt, kPrompt, {{field::kRant, "0"}, {field::kLant, "0"}}},
    {"coil parameters with a typing error in the turns",
     {press("Button1"), typeInto(field::kTurns, "2x")}, "Button2", Report::FixedPrompt, kPrompt,
     {{field::kRant, "0"}, {field::kLant, "0"}}},
    {"coil parameters with a width too large for a 32-bit float",
     {press("Button1"), typeInto(field::kTraceWidth, "1e39")}, "Button2", Report::FixedPrompt, kPrompt,
     {{field::kRant, "0"}, {field::kLant, "0"}}},
    {"matching network at start: Rext written, then Cs divides by the zero Lant",
     {}, "BitBtn1", Report::FixedPrompt, kPrompt,
     {{field::kRext, "0"}, placeholderOf(field::kCs), placeholderOf(field::kCp)}},
    {"transfer before the matching page: Edit7 still shows its placeholder",
     {press("Button1"), press("Button2")}, "Button5", Report::FixedPrompt, kPrompt,
     {placeholderOf(field::kSummaryRant), placeholderOf(field::kSummaryLant), placeholderOf(field::kSummaryCp)}},
    {"resonance check before the transfer",
     {}, "Button6", Report::FixedPrompt, kPrompt, {placeholderOf(field::kResonance), placeholderOf(field::kDeviation)}},
    {"resonance check with a non-number in Edit10, whose value it does not use",
     then(kUpToTransfer, {typeInto(field::kSummaryRant, "R?")}), "Button6", Report::FixedPrompt, kPrompt,
     {placeholderOf(field::kResonance), placeholderOf(field::kDeviation)}},
    {"quality estimate at start",
     {}, "Button3", Report::FixedPrompt, kPrompt, {placeholderOf(field::kQuality)}},
    {"quality estimate before the resonance check fails on the caption Label34",
     kUpToTransfer, "Button3", Report::FixedPrompt, kPrompt, {placeholderOf(field::kQuality)}},
    {"quality estimate with a non-number in Edit13, whose value it does not use",
     then(kUpToTransfer, {press("Button6"), typeInto(field::kSummaryCs, "x")}), "Button3",
     Report::FixedPrompt, kPrompt, {placeholderOf(field::kQuality)}},
    {"perimeter beyond the extended range goes to the default error report",
     {typeInto(field::kOutlineSideA, "6e4931"), typeInto(field::kOutlineSideB, "6e4931")}, "Button1",
     Report::DefaultErrorReport, "Floating point overflow.", {{field::kPerimeter, "0"}}},
    {"perimeter with a side that is not a number names the text",
     {typeInto(field::kOutlineSideB, "5,4.5")}, "Button1", Report::DefaultErrorReport,
     "'5,4.5' is not a valid floating point value.", {{field::kPerimeter, "0"}}},
};

}  // namespace

class DesignRoadTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test function and each data row, so every case begins with a
  // new window showing its start texts.
  void init() {
    form_ = std::make_unique<DesignToolWindow>(&opener_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void cleanup() { form_.reset(); }

  // One window is carried through the whole road, so each button works on what the earlier ones
  // wrote. The written fields are compared after each click, which places a wrong text at the step
  // that produced it.
  void typicalRoadInPageOrder() {
    for (const worked::RoadStep& step : worked::typicalRoad(antenna::Program::DesignTool)) {
      bool timedOut = false;
      const std::vector<ShownBox> boxes = click(*form_, step.button, &timedOut);
      QVERIFY2(boxes.empty(), step.button);
      QVERIFY(!timedOut);
      for (const worked::FieldText& f : step.written)
        QCOMPARE(fieldText(*form_, f.field), QString(f.text));
    }
  }

  void qualityUsesTheFrequencyShownNotTheFields() {
    // Passes s.button without testing it, which holds only while kUpToTransfer consists of button
    // presses; a typing step would hand a null name to click.
    for (const Step& s : kUpToTransfer) click(*form_, s.button);
    click(*form_, "Button6");
    // A changed network after the resonance check does not move Fr.
    type(*form_, field::kSummaryLant, QStringLiteral("1000"));
    // Either change would move the resonance if it were computed again. Cp plays no part in the
    // quality formula, while the new Lant does, which shows that the quality button reads Lant
    // afresh but takes Fr from the caption.
    type(*form_, field::kSummaryCp, QStringLiteral("1"));
    QVERIFY(click(*form_, "Button3").empty());
    QCOMPARE(fieldText(*form_, field::kResonance), onRoad(field::kResonance));
    // Q = 6.28 * 13.56 * 1000 nH * 0.001 / (0.31 + 1.24): Fr is the text "13.56".
    QCOMPARE(fieldText(*form_, field::kQuality), QStringLiteral("54.94"));
  }

  // Edit12 is not even parsed by the resonance check. That differs from Edit10, where a non-number
  // stops the same button although its value is not used either.
  void resonanceIgnoresEdit12() {
    for (const Step& s : kUpToTransfer) click(*form_, s.button);
    type(*form_, field::kSummaryRe, QStringLiteral("Re?"));
    QVERIFY(click(*form_, "Button6").empty());
    QCOMPARE(fieldText(*form_, field::kResonance), onRoad(field::kResonance));
  }

  // Passes only an index, since FailureCase is not a type known to Qt's data columns. The row
  // count comes from the array, so a new entry in kFailures is picked up without a change here.
  void failuresAndTheirReport_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(std::size(kFailures)); ++i)
      QTest::newRow(kFailures[i].name) << i;
  }
  void failuresAndTheirReport() {
    QFETCH(int, index);
    const FailureCase& c = kFailures[index];
    for (const Step& s : c.before) {
      if (s.button) {
        // The preparation must pass without a box, otherwise the failure checked below could
        // belong to an earlier click.
        QVERIFY2(click(*form_, s.button).empty(), s.button);
      } else {
        type(*form_, s.field, QString::fromUtf8(s.text));
      }
    }
    bool timedOut = false;
    const std::vector<ShownBox> boxes = click(*form_, c.button, &timedOut);
    QVERIFY2(!timedOut, "a box could not be closed");
    // Comes before boxes[0] is read: QCOMPARE leaves the function on a mismatch, so an empty list
    // is never indexed.
    QCOMPARE(boxes.size(), size_t{1});
    QCOMPARE(boxes[0].text, QString::fromUtf8(c.message));
    QCOMPARE(boxes[0].title, programTitle());
    QCOMPARE(boxes[0].icon, c.report == Report::FixedPrompt ? QMessageBox::NoIcon
                                                            : QMessageBox::Critical);
    for (const FieldText& f : c.afterwards) QCOMPARE(fieldText(*form_, f.field), QString(f.text));
    // The window is still there and usable: the next click is answered.
    QVERIFY(form_->isVisible());
    // A visible window could still be blocked by a modal box left open, so this is checked
    // separately.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  // Uses the same window for the fault and the retry, so anything the overflow left behind in the
  // arithmetic or the fields would show. Going on to the coil button extends the check to a
  // calculation that reads the corrected perimeter.
  void afterAFaultCorrectedInputsGiveTheFreshResult() {
    type(*form_, field::kOutlineSideA, QStringLiteral("6e4931"));
    type(*form_, field::kOutlineSideB, QStringLiteral("6e4931"));
    QCOMPARE(click(*form_, "Button1").size(), size_t{1});
    type(*form_, field::kOutlineSideA, onRoad(field::kOutlineSideA));
    type(*form_, field::kOutlineSideB, onRoad(field::kOutlineSideB));
    QVERIFY(click(*form_, "Button1").empty());
    QCOMPARE(fieldText(*form_, field::kPerimeter), onRoad(field::kPerimeter));
    QVERIFY(click(*form_, "Button2").empty());
    QCOMPARE(fieldText(*form_, field::kLant), onRoad(field::kLant));
  }

  void saveButtonDoesNothing() {
    for (const Step& s : kUpToTransfer) click(*form_, s.button);
    QVERIFY(click(*form_, "Button4").empty());
    // Until a quality is computed its caption shows its own name, so this comparison proves that
    // Button4 wrote no result there.
    QCOMPARE(fieldText(*form_, field::kQuality), QString(field::kQuality.name));
    QCOMPARE(fieldText(*form_, field::kSummaryRant), onRoad(field::kSummaryRant));
  }

 private:
  // Declared before form_, which is given its address. Members are destroyed in reverse order, so
  // the window goes first even if cleanup has not run.
  RecordingOpener opener_;
  std::unique_ptr<DesignToolWindow> form_;
};

DESIGN_TOOL_TEST_MAIN(DesignRoadTest)
#include "design_road_test.moc"
