// The calculator on the design tool's page "50R普通电路板设计计算", driven
// through its real buttons: the typical road in page order, the resonance
// check feeding the quality estimate, and how every failure is shown.
#include "design_tool_test_support.h"
#include "tests/support/design_tool_failures.h"

using namespace design_test;

namespace {

using namespace design_failures;
using worked::FieldText;
using worked::placeholderOf;
namespace field = antenna::field;

// A field's text at the end of the design tool's typical road.
QString onRoad(antenna::CalculatorField f) {
  // Only a pointer is passed on, so fromUtf8 reads up to the terminating NUL.
  return QString::fromUtf8(worked::textAfterRoad(antenna::Program::DesignTool, f).data());
}

}  // namespace

// Tests click the window's buttons by name and read the fields back as text. A click returns the
// message boxes it raised, so an empty list means it went through without a complaint. Expected
// values come from the shared worked examples through onRoad, except where a test changes an input
// and states its own result.
class DesignRoadTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test and before each data row, so every one starts from a newly opened form
  // and no typed text is left from the one before.
  void init() {
    form_ = std::make_unique<DesignToolWindow>(&opener_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void cleanup() { form_.reset(); }

  void typicalRoadInPageOrder() {
    // The steps build on each other: each is clicked on the fields the earlier ones wrote, and its
    // own results are compared before the next click.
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
    for (const Step& s : kUpToTransfer) click(*form_, s.button);
    click(*form_, "Button6");
    // A changed network after the resonance check does not move Fr.
    type(*form_, field::kSummaryLant, QStringLiteral("1000"));
    type(*form_, field::kSummaryCp, QStringLiteral("1"));
    QVERIFY(click(*form_, "Button3").empty());
    // The shown frequency must still be the road's own before the quality is compared, since the
    // quality figure rests on it.
    QCOMPARE(fieldText(*form_, field::kResonance), onRoad(field::kResonance));
    // Q = 6.28 * 13.56 * 1000 nH * 0.001 / (0.31 + 1.24): Fr is the text "13.56".
    QCOMPARE(fieldText(*form_, field::kQuality), QStringLiteral("54.94"));
  }

  void resonanceIgnoresEdit12() {
    for (const Step& s : kUpToTransfer) click(*form_, s.button);
    // This text is no number, so a resonance check that read the field could not come out with the
    // road's result and no box.
    type(*form_, field::kSummaryRe, QStringLiteral("Re?"));
    QVERIFY(click(*form_, "Button6").empty());
    QCOMPARE(fieldText(*form_, field::kResonance), onRoad(field::kResonance));
  }

  void failuresAndTheirReport_data() {
    QTest::addColumn<int>("index");
    // A row carries only an index into kFailures, a plain int that needs no metatype registration.
    for (int i = 0; i < static_cast<int>(std::size(kFailures)); ++i)
      QTest::newRow(kFailures[i].name) << i;
  }
  void failuresAndTheirReport() {
    QFETCH(int, index);
    const FailureCase& c = kFailures[index];
    for (const Step& s : c.before) {
      // A step with a button is a click, which must raise no box here; one without a button types
      // its text into the field.
      if (s.button) {
        QVERIFY2(click(*form_, s.button).empty(), s.button);
      } else {
        type(*form_, s.field, QString::fromUtf8(s.text));
      }
    }
    bool timedOut = false;
    const std::vector<ShownBox> boxes = click(*form_, c.button, &timedOut);
    QVERIFY2(!timedOut, "a box could not be closed");
    // Exactly one box: a silent failure and a second report both fail here, before boxes[0] is
    // read.
    QCOMPARE(boxes.size(), size_t{1});
    QCOMPARE(boxes[0].text, QString::fromUtf8(c.message));
    QCOMPARE(boxes[0].title, programTitle());
    QCOMPARE(boxes[0].icon, c.report == Report::FixedPrompt ? QMessageBox::NoIcon
                                                            : QMessageBox::Critical);
    for (const FieldText& f : c.afterwards) QCOMPARE(fieldText(*form_, f.field), QString(f.text));
    // The window is still there and usable: the next click is answered.
    QVERIFY(form_->isVisible());
    // A modal box left open would block input to the form.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  void afterAFaultCorrectedInputsGiveTheFreshResult() {
    // 6e4931 is far above the largest double, about 1.8e308; with it in both sides the click
    // raises one box.
    type(*form_, field::kOutlineSideA, QStringLiteral("6e4931"));
    type(*form_, field::kOutlineSideB, QStringLiteral("6e4931"));
    QCOMPARE(click(*form_, "Button1").size(), size_t{1});
    type(*form_, field::kOutlineSideA, onRoad(field::kOutlineSideA));
    type(*form_, field::kOutlineSideB, onRoad(field::kOutlineSideB));
    QVERIFY(click(*form_, "Button1").empty());
    QCOMPARE(fieldText(*form_, field::kPerimeter), onRoad(field::kPerimeter));
    // Going on to the next button also catches a fault whose after-effects show only one step
    // later.
    QVERIFY(click(*form_, "Button2").empty());
    QCOMPARE(fieldText(*form_, field::kLant), onRoad(field::kLant));
  }

  void saveButtonDoesNothing() {
    for (const Step& s : kUpToTransfer) click(*form_, s.button);
    QVERIFY(click(*form_, "Button4").empty());
    // Button3 has not been clicked, so the field still shows its own name as its text; a changed
    // text would mean Button4 had calculated something.
    QCOMPARE(fieldText(*form_, field::kQuality), QString(field::kQuality.name));
    QCOMPARE(fieldText(*form_, field::kSummaryRant), onRoad(field::kSummaryRant));
  }

 private:
  // Declared before the form, which is given its address, so it is destroyed after it.
  RecordingOpener opener_;
  std::unique_ptr<DesignToolWindow> form_;
};

DESIGN_TOOL_TEST_MAIN(DesignRoadTest)
#include "design_road_test.moc"
