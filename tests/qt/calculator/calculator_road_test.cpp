// The compact calculator's Qt window along the typical road, for what only
// the Qt back end has to show: the value label sized to its new caption, and
// the decimal separator "," set in the process (the Windows window follows
// the desktop's setting instead, tests/win32). The road itself, every
// failure's report and the clicks that must run through are window cases
// both back ends run (tests/support/window_cases).
#include "calculator_test_support.h"
#include "core/decimal_separator.h"

using namespace calculator_test;

namespace {

namespace field = antenna::field;
constexpr antenna::Program kCompact = antenna::Program::CompactCalculator;

// A text of the typical road as it shows under the decimal separator ",".
QString withComma(antenna::CalculatorField f) {
  return QString::fromUtf8(worked::textAfterRoad(kCompact, f).data()).replace('.', ',');
}

}  // namespace

class CalculatorRoadTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();

  void valueLabelTakesTheWidthOfItsNewCaption();
  void commaAsRegionalSeparator();

 private:
  void runRoad();
  std::unique_ptr<CalculatorWindow> form_;
};

void CalculatorRoadTest::init() {
  antenna::setDecimalSeparator('.');
  form_ = std::make_unique<CalculatorWindow>();
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void CalculatorRoadTest::cleanup() {
  form_.reset();
  antenna::setDecimalSeparator('.');
}

void CalculatorRoadTest::runRoad() {
  for (const worked::RoadStep& step : worked::typicalRoad(kCompact)) {
    bool timedOut = false;
    const auto boxes = click(*form_, step.button, &timedOut);
    QVERIFY2(!timedOut, step.button);
    QVERIFY2(boxes.empty(), qPrintable(QString(step.button) + " reported: " +
                                       (boxes.empty() ? QString() : boxes.front().text)));
    for (const worked::FieldText& written : step.written)
      QCOMPARE(fieldText(*form_, written.field), QString(written.text));
  }
}

void CalculatorRoadTest::valueLabelTakesTheWidthOfItsNewCaption() {
  runRoad();
  auto* q = antenna::qt::control<antenna::qt::FormLabel>(form_.get(), field::kQuality.name);
  QCOMPARE(q->size(), q->captionSize());
}

void CalculatorRoadTest::commaAsRegionalSeparator() {
  antenna::setDecimalSeparator(',');
  // The start text "0.13" is foreign under ",": the coil step names it.
  QVERIFY(click(*form_, "Button1").empty());
  const auto boxes = click(*form_, "Button2");
  QCOMPARE(boxes.size(), size_t(1));
  QCOMPARE(boxes[0].text, QString("'0.13' is not a valid floating point value."));

  type(*form_, field::kCopperThickness, "0,13");
  for (const char* button : {"Button2", "BitBtn1", "Button5", "Button3"}) {
    QVERIFY2(click(*form_, button).empty(), button);
  }
  for (antenna::CalculatorField f : {field::kRant, field::kLant, field::kRext,
                                     field::kSummaryRant, field::kSummaryCp, field::kQuality})
    QCOMPARE(fieldText(*form_, f), withComma(f));
}

CALCULATOR_TEST_MAIN(CalculatorRoadTest)
#include "calculator_road_test.moc"
