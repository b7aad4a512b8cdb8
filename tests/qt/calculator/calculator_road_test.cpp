// The compact calculator driven through its real buttons: the typical road in
// page order, every failure's report (text, caption, icon) with the fields
// already written, the order in which fields are parsed, and the regional
// decimal separator ",".
#include "calculator_test_support.h"
#include "core/decimal_separator.h"

using namespace calculator_test;

namespace {

using Texts = std::vector<worked::FieldText>;
using worked::placeholderOf;
namespace field = antenna::field;
constexpr antenna::Program kCompact = antenna::Program::CompactCalculator;

struct FailureCase {
  const char* what;
  Texts typed;                       // typed into fields first
  std::vector<const char*> before;   // clicks that run through
  const char* button;                // the click that fails
  const char* report;                // the default error report's text
  Texts after;                       // field texts once the report is closed
};

const FailureCase kFailures[] = {
    {"coil parameters before the perimeter: Rant written, then Lant divides by zero",
     {{field::kRant, "old Rant"}, {field::kLant, "old Lant"}},
     {},
     "Button2",
     "Floating point division by zero.",
     {{field::kRant, "0"}, {field::kLant, "old Lant"}}},
    {"matching network at start: Rext written, then Cs divides by zero",
     {},
     {},
     "BitBtn1",
     "Floating point division by zero.",
     {{field::kRext, "0"}, placeholderOf(field::kCs), placeholderOf(field::kCp)}},
    {"transfer before the matching network fails on the placeholder, writes nothing",
     {},
     {"Button1", "Button2"},
     "Button5",
     "'Edit7' is not a valid floating point value.",
     {placeholderOf(field::kSummaryRant), placeholderOf(field::kSummaryLant), placeholderOf(field::kSummaryRe), placeholderOf(field::kSummaryCs),
      placeholderOf(field::kSummaryCp)}},
    {"Q before the transfer fails on the placeholder of Edit10",
     {},
     {},
     "Button3",
     "'Edit10' is not a valid floating point value.",
     {placeholderOf(field::kQuality)}},
    {"perimeter beyond the extended range overflows",
     {{field::kOutlineSideA, "6e4931"}, {field::kOutlineSideB, "6e4931"}},
     {},
     "Button1",
     "Floating point overflow.",
     {{field::kPerimeter, "0"}}},
    {"a typing error in N is named in the report",
     {{field::kTurns, "2 turns"}},
     {"Button1"},
     "Button2",
     "'2 turns' is not a valid floating point value.",
     {{field::kRant, "0"}, {field::kLant, "0"}}},
    {"N too large for a 32-bit float overflows",
     {{field::kTurns, "1e39"}},
     {"Button1"},
     "Button2",
     "Floating point overflow.",
     {{field::kRant, "0"}, {field::kLant, "0"}}},
    {"matching network parses Lant before Rant",
     {{field::kRant, "bad R"}, {field::kLant, "bad L"}},
     {},
     "BitBtn1",
     "'bad L' is not a valid floating point value.",
     {placeholderOf(field::kRext)}},
    {"transfer parses Rant before Lant",
     {{field::kRant, "bad R"}, {field::kLant, "bad L"}},
     {},
     "Button5",
     "'bad R' is not a valid floating point value.",
     {placeholderOf(field::kSummaryRant)}},
    {"Q parses Edit10, Edit11, Edit12 in that order",
     {{field::kSummaryRant, "1"}, {field::kSummaryLant, "bad L"}, {field::kSummaryRe, "bad Re"}},
     {},
     "Button3",
     "'bad L' is not a valid floating point value.",
     {placeholderOf(field::kQuality)}},
    {"a field text that looks like markup is reported as typed",
     {{field::kTraceWidth, "<b>1</b>"}},
     {"Button1"},
     "Button2",
     "'<b>1</b>' is not a valid floating point value.",
     {{field::kRant, "0"}}},
};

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

  void typicalRoadInPageOrder();
  void failureReportsAndFieldsWritten_data();
  void failureReportsAndFieldsWritten();
  void windowUsableAfterAReport();
  void qualityIgnoresEdit13AndEdit14();
  void circleUsesDiameterOnly();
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

void CalculatorRoadTest::typicalRoadInPageOrder() {
  runRoad();
  // The value label takes the width of its new caption.
  auto* q = antenna::qt::control<antenna::qt::FormLabel>(form_.get(), field::kQuality.name);
  QCOMPARE(q->size(), q->captionSize());
}

void CalculatorRoadTest::failureReportsAndFieldsWritten_data() {
  QTest::addColumn<int>("row");
  for (int i = 0; i < int(std::size(kFailures)); ++i) QTest::newRow(kFailures[i].what) << i;
}

void CalculatorRoadTest::failureReportsAndFieldsWritten() {
  QFETCH(int, row);
  const FailureCase& c = kFailures[row];
  for (const worked::FieldText& typed : c.typed)
    type(*form_, typed.field, QString::fromUtf8(typed.text));
  for (const char* button : c.before) QVERIFY2(click(*form_, button).empty(), button);

  bool timedOut = false;
  const std::vector<ShownBox> boxes = click(*form_, c.button, &timedOut);
  QVERIFY2(!timedOut, "a box stayed open");
  QCOMPARE(boxes.size(), size_t(1));
  QCOMPARE(boxes[0].text, QString::fromUtf8(c.report));
  QCOMPARE(boxes[0].title, programTitle());
  QCOMPARE(boxes[0].icon, QMessageBox::Critical);
  for (const worked::FieldText& after : c.after)
    QCOMPARE(fieldText(*form_, after.field), QString(after.text));
  QVERIFY2(form_->isVisible(), "the window must stay open after a report");
}

void CalculatorRoadTest::windowUsableAfterAReport() {
  // A fault at the matching step, then the road from the start: the results
  // are those of a freshly started program.
  QCOMPARE(click(*form_, "BitBtn1").size(), size_t(1));
  QCOMPARE(click(*form_, "Button2").size(), size_t(1));
  runRoad();
}

void CalculatorRoadTest::qualityIgnoresEdit13AndEdit14() {
  runRoad();
  type(*form_, field::kSummaryCs, "not read");
  type(*form_, field::kSummaryCp, "");
  type(*form_, field::kSummaryRe, "1");  // Re changed: Q follows
  QVERIFY(click(*form_, "Button3").empty());
  const QString roadQ = QString::fromUtf8(worked::textAfterRoad(kCompact, field::kQuality).data());
  QVERIFY(fieldText(*form_, field::kQuality) != roadQ);
  type(*form_, field::kSummaryRe, worked::textAfterRoad(kCompact, field::kSummaryRe).data());
  QVERIFY(click(*form_, "Button3").empty());
  QCOMPARE(fieldText(*form_, field::kQuality), roadQ);
}

void CalculatorRoadTest::circleUsesDiameterOnly() {
  auto* circle = antenna::qt::control<antenna::qt::RadioButton>(form_.get(), "RadioButton2");
  showPagesOf(*form_, circle);
  QTest::mouseClick(circle, Qt::LeftButton, {}, QPoint(5, circle->height() / 2));
  QVERIFY(circle->isChecked());
  type(*form_, field::kOutlineSideA, "not a side");
  type(*form_, field::kOutlineSideB, "");
  QVERIFY(click(*form_, "Button1").empty());
  QCOMPARE(fieldText(*form_, field::kPerimeter), QString("0"));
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
