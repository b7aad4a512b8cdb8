// The compact calculator driven through its real buttons: the typical road in
// page order, every failure's report (text, caption, icon) with the fields
// already written, the order in which fields are parsed, and the regional
// decimal separator ",".
#include "calculator_test_support.h"
#include "core/decimal_separator.h"

using namespace calculator_test;

namespace {

using Texts = std::vector<std::pair<const char*, const char*>>;

// Members apply in order: the texts are typed, the `before` clicks must pass, `button` must fail,
// and then the fields are read. `after` can name a field the failing click wrote before it stopped
// as well as one it must leave alone.
struct FailureCase {
  const char* what;
  Texts typed;                       // typed into fields first
  std::vector<const char*> before;   // clicks that run through
  const char* button;                // the click that fails
  const char* report;                // the default error report's text
  Texts after;                       // field texts once the report is closed
};

// The overflow rows sit just past a limit: 6e4931 fits an 80-bit extended value, but two of them
// add up to 1.2e4932, above its maximum of about 1.19e4932, and 1e39 is above the 3.4e38 a 32-bit
// float can hold. The first row types marker texts into both outputs, so "0" in Edit5 beside an
// untouched "old Lant" shows where the step stopped. The rows on parsing order put bad text in two
// fields; the report names the one parsed first.
const FailureCase kFailures[] = {
    {"coil parameters before the perimeter: Rant written, then Lant divides by zero",
     {{"Edit5", "old Rant"}, {"Edit6", "old Lant"}},
     {},
     "Button2",
     "Floating point division by zero.",
     {{"Edit5", "0"}, {"Edit6", "old Lant"}}},
    {"matching network at start: Rext written, then Cs divides by zero",
     {},
     {},
     "BitBtn1",
     "Floating point division by zero.",
     {{"Edit7", "0"}, {"Edit8", "Edit8"}, {"Edit9", "Edit9"}}},
    {"transfer before the matching network fails on the placeholder, writes nothing",
     {},
     {"Button1", "Button2"},
     "Button5",
     "'Edit7' is not a valid floating point value.",
     {{"Edit10", "Edit10"}, {"Edit11", "Edit11"}, {"Edit12", "Edit12"}, {"Edit13", "Edit13"},
      {"Edit14", "Edit14"}}},
    {"Q before the transfer fails on the placeholder of Edit10",
     {},
     {},
     "Button3",
     "'Edit10' is not a valid floating point value.",
     {{"Label27", "Label27"}}},
    {"perimeter beyond the extended range overflows",
     {{"Edit15", "6e4931"}, {"Edit16", "6e4931"}},
     {},
     "Button1",
     "Floating point overflow.",
     {{"Edit2", "0"}}},
    {"a typing error in N is named in the report",
     {{"Edit1", "2 turns"}},
     {"Button1"},
     "Button2",
     "'2 turns' is not a valid floating point value.",
     {{"Edit5", "0"}, {"Edit6", "0"}}},
    {"N too large for a 32-bit float overflows",
     {{"Edit1", "1e39"}},
     {"Button1"},
     "Button2",
     "Floating point overflow.",
     {{"Edit5", "0"}, {"Edit6", "0"}}},
    {"matching network parses Lant before Rant",
     {{"Edit5", "bad R"}, {"Edit6", "bad L"}},
     {},
     "BitBtn1",
     "'bad L' is not a valid floating point value.",
     {{"Edit7", "Edit7"}}},
    {"transfer parses Rant before Lant",
     {{"Edit5", "bad R"}, {"Edit6", "bad L"}},
     {},
     "Button5",
     "'bad R' is not a valid floating point value.",
     {{"Edit10", "Edit10"}}},
    {"Q parses Edit10, Edit11, Edit12 in that order",
     {{"Edit10", "1"}, {"Edit11", "bad L"}, {"Edit12", "bad Re"}},
     {},
     "Button3",
     "'bad L' is not a valid floating point value.",
     {{"Label27", "Label27"}}},
    {"a field text that looks like markup is reported as typed",
     {{"Edit3", "<b>1</b>"}},
     {"Button1"},
     "Button2",
     "'<b>1</b>' is not a valid floating point value.",
     {{"Edit5", "0"}}},
};

struct RoadStep {
  const char* button;
  Texts written;
};

// The compact calculator's typical road from its start texts.
const RoadStep kTypicalRoad[] = {
    {"Button1", {{"Edit2", "380"}}},
    {"Button2", {{"Edit5", "0.251969248056412"}, {"Edit6", "339.733001708984"}}},
    {"BitBtn1",
     {{"Edit7", "0.574618637561798"}, {"Edit8", "52.1894989013672"}, {"Edit9", "353.714752197266"}}},
    {"Button5",
     {{"Edit10", "0.25"}, {"Edit11", "339.73"}, {"Edit12", "0.57"}, {"Edit13", "52.19"},
      {"Edit14", "353.71"}}},
    {"Button3", {{"Label27", "35.28"}}},
};

}  // namespace

// Each test function and each data row gets its own form, so field texts do not carry over. The
// decimal separator lives outside the form and has to be restored separately.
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
  std::unique_ptr<TForm1> form_;
};

void CalculatorRoadTest::init() {
  antenna::setDecimalSeparator('.');
  form_ = std::make_unique<TForm1>();
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

// Qt Test calls this even after a failed check, so a test that stops halfway under "," does not
// pass that separator on to the next one.
void CalculatorRoadTest::cleanup() {
  form_.reset();
  antenna::setDecimalSeparator('.');
}

// Needs a form whose inputs still hold their start texts, as the expected results depend on them.
// A failed check returns from this helper only: the test counts as failed, but the calling
// function runs on.
void CalculatorRoadTest::runRoad() {
  for (const RoadStep& step : kTypicalRoad) {
    bool timedOut = false;
    const auto boxes = click(*form_, step.button, &timedOut);
    // Checked before the boxes, because the watchdog closes a dialog that is not a QMessageBox
    // without recording it, and `boxes` would then be empty.
    QVERIFY2(!timedOut, step.button);
    // The message may be built even when the check passes, so it must not call front() on an empty
    // list.
    QVERIFY2(boxes.empty(), qPrintable(QString(step.button) + " reported: " +
                                       (boxes.empty() ? QString() : boxes.front().text)));
    for (const auto& [field, text] : step.written) QCOMPARE(fieldText(*form_, field), QString(text));
  }
}

void CalculatorRoadTest::typicalRoadInPageOrder() {
  runRoad();
  // The value label takes the width of its new caption.
  auto* q = antenna::ui::control<antenna::ui::FormLabel>(form_.get(), "Label27");
  QCOMPARE(q->size(), q->captionSize());
}

void CalculatorRoadTest::failureReportsAndFieldsWritten_data() {
  QTest::addColumn<int>("row");
  for (int i = 0; i < int(std::size(kFailures)); ++i) QTest::newRow(kFailures[i].what) << i;
}

void CalculatorRoadTest::failureReportsAndFieldsWritten() {
  QFETCH(int, row);
  const FailureCase& c = kFailures[row];
  for (const auto& [field, text] : c.typed) type(*form_, field, QString::fromUtf8(text));
  // A report here ends the case, so the failure checked below can come only from `button`.
  for (const char* button : c.before) QVERIFY2(click(*form_, button).empty(), button);

  bool timedOut = false;
  const std::vector<ShownBox> boxes = click(*form_, c.button, &timedOut);
  QVERIFY2(!timedOut, "a box stayed open");
  QCOMPARE(boxes.size(), size_t(1));
  QCOMPARE(boxes[0].text, QString::fromUtf8(c.report));
  QCOMPARE(boxes[0].title, programTitle());
  QCOMPARE(boxes[0].icon, QMessageBox::Critical);
  for (const auto& [field, text] : c.after) QCOMPARE(fieldText(*form_, field), QString(text));
  QVERIFY2(form_->isVisible(), "the window must stay open after a report");
}

void CalculatorRoadTest::windowUsableAfterAReport() {
  // A fault at the matching step, then the road from the start: the results
  // are those of a freshly started program.
  QCOMPARE(click(*form_, "BitBtn1").size(), size_t(1));
  // Button1 has not run, so the perimeter is still zero and this click fails too. Between them the
  // two clicks leave "0" in Edit7 and Edit5, which the road has to overwrite.
  QCOMPARE(click(*form_, "Button2").size(), size_t(1));
  runRoad();
}

void CalculatorRoadTest::qualityIgnoresEdit13AndEdit14() {
  runRoad();
  // Not a number, so a step that parsed this field would bring up a report.
  type(*form_, "Edit13", "not read");
  type(*form_, "Edit14", "");
  type(*form_, "Edit12", "1");  // Re changed: Q follows
  QVERIFY(click(*form_, "Button3").empty());
  // Shows that the click recalculated. Without this check, a label stuck at "35.28" would pass the
  // last comparison.
  QVERIFY(fieldText(*form_, "Label27") != "35.28");
  type(*form_, "Edit12", "0.57");
  QVERIFY(click(*form_, "Button3").empty());
  QCOMPARE(fieldText(*form_, "Label27"), QString("35.28"));
}

void CalculatorRoadTest::circleUsesDiameterOnly() {
  auto* circle = antenna::ui::control<antenna::ui::RadioButton>(form_.get(), "RadioButton2");
  showPagesOf(*form_, circle);
  QTest::mouseClick(circle, Qt::LeftButton, {}, QPoint(5, circle->height() / 2));
  QVERIFY(circle->isChecked());
  // Text that cannot be parsed, so Button1 runs through only if it leaves this side unread.
  type(*form_, "Edit15", "not a side");
  type(*form_, "Edit16", "");
  QVERIFY(click(*form_, "Button1").empty());
  QCOMPARE(fieldText(*form_, "Edit2"), QString("0"));
}

void CalculatorRoadTest::commaAsRegionalSeparator() {
  // Changed after init has built the form, so the start texts still have their points.
  antenna::setDecimalSeparator(',');
  // The start text "0.13" is foreign under ",": the coil step names it.
  QVERIFY(click(*form_, "Button1").empty());
  const auto boxes = click(*form_, "Button2");
  QCOMPARE(boxes.size(), size_t(1));
  QCOMPARE(boxes[0].text, QString("'0.13' is not a valid floating point value."));

  type(*form_, "Edit4", "0,13");
  // The typical road's results with "," in place of ".". They are read once all the steps have
  // run, and from BitBtn1 on each step must also parse the commas that earlier steps wrote.
  const std::pair<const char*, const char*> expected[] = {
      {"Edit5", "0,251969248056412"}, {"Edit6", "339,733001708984"},
      {"Edit7", "0,574618637561798"}, {"Edit10", "0,25"},
      {"Edit14", "353,71"},           {"Label27", "35,28"},
  };
  for (const char* button : {"Button2", "BitBtn1", "Button5", "Button3"}) {
    QVERIFY2(click(*form_, button).empty(), button);
  }
  for (const auto& [field, text] : expected) QCOMPARE(fieldText(*form_, field), QString(text));
}

CALCULATOR_TEST_MAIN(CalculatorRoadTest)
#include "calculator_road_test.moc"
