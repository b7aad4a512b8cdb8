// The calculator on the design tool's page "50R普通电路板设计计算", driven
// through its real buttons: the typical road in page order, the resonance
// check feeding the quality estimate, and how every failure is shown.
#include "design_tool_test_support.h"

using namespace design_test;

namespace {

// One thing the user does before the click under test.
struct Step {
  const char* button;  // clicked when set
  const char* field;   // otherwise this field is typed over
  const char* text;
};

Step press(const char* button) { return {button, nullptr, nullptr}; }
Step typeInto(const char* field, const char* text) { return {nullptr, field, text}; }

enum class Report { FixedPrompt, DefaultErrorReport };

struct FieldText {
  const char* field;
  const char* text;
};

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

std::vector<Step> then(std::vector<Step> steps, std::initializer_list<Step> more) {
  steps.insert(steps.end(), more);
  return steps;
}

const char kPrompt[] = "先计算别的参数";

const FailureCase kFailures[] = {
    {"coil parameters before the perimeter: the inductance step divides by the zero perimeter",
     {}, "Button2", Report::FixedPrompt, kPrompt, {{"Edit5", "0"}, {"Edit6", "0"}}},
    {"coil parameters with a typing error in the turns",
     {press("Button1"), typeInto("Edit1", "2x")}, "Button2", Report::FixedPrompt, kPrompt,
     {{"Edit5", "0"}, {"Edit6", "0"}}},
    {"coil parameters with a width too large for a 32-bit float",
     {press("Button1"), typeInto("Edit3", "1e39")}, "Button2", Report::FixedPrompt, kPrompt,
     {{"Edit5", "0"}, {"Edit6", "0"}}},
    {"matching network at start: Rext written, then Cs divides by the zero Lant",
     {}, "BitBtn1", Report::FixedPrompt, kPrompt,
     {{"Edit7", "0"}, {"Edit8", "Edit8"}, {"Edit9", "Edit9"}}},
    {"transfer before the matching page: Edit7 still shows its placeholder",
     {press("Button1"), press("Button2")}, "Button5", Report::FixedPrompt, kPrompt,
     {{"Edit10", "Edit10"}, {"Edit11", "Edit11"}, {"Edit14", "Edit14"}}},
    {"resonance check before the transfer",
     {}, "Button6", Report::FixedPrompt, kPrompt, {{"Label34", "Label34"}, {"Label33", "Label33"}}},
    {"resonance check with a non-number in Edit10, whose value it does not use",
     then(kUpToTransfer, {typeInto("Edit10", "R?")}), "Button6", Report::FixedPrompt, kPrompt,
     {{"Label34", "Label34"}, {"Label33", "Label33"}}},
    {"quality estimate at start",
     {}, "Button3", Report::FixedPrompt, kPrompt, {{"Label27", "Label27"}}},
    {"quality estimate before the resonance check fails on the caption Label34",
     kUpToTransfer, "Button3", Report::FixedPrompt, kPrompt, {{"Label27", "Label27"}}},
    {"quality estimate with a non-number in Edit13, whose value it does not use",
     then(kUpToTransfer, {press("Button6"), typeInto("Edit13", "x")}), "Button3",
     Report::FixedPrompt, kPrompt, {{"Label27", "Label27"}}},
    {"perimeter beyond the extended range goes to the default error report",
     {typeInto("Edit15", "6e4931"), typeInto("Edit16", "6e4931")}, "Button1",
     Report::DefaultErrorReport, "Floating point overflow.", {{"Edit2", "0"}}},
    {"perimeter with a side that is not a number names the text",
     {typeInto("Edit16", "5,4.5")}, "Button1", Report::DefaultErrorReport,
     "'5,4.5' is not a valid floating point value.", {{"Edit2", "0"}}},
};

}  // namespace

class DesignRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    form_ = std::make_unique<TForm1>(&opener_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void cleanup() { form_.reset(); }

  void typicalRoadInPageOrder() {
    const struct {
      const char* button;
      std::vector<FieldText> written;
    } road[] = {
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
    for (const auto& step : road) {
      bool timedOut = false;
      const std::vector<ShownBox> boxes = click(*form_, step.button, &timedOut);
      QVERIFY2(boxes.empty(), step.button);
      QVERIFY(!timedOut);
      for (const FieldText& f : step.written) QCOMPARE(fieldText(*form_, f.field), QString(f.text));
    }
  }

  void qualityUsesTheFrequencyShownNotTheFields() {
    for (const Step& s : kUpToTransfer) click(*form_, s.button);
    click(*form_, "Button6");
    // A changed network after the resonance check does not move Fr.
    type(*form_, "Edit11", QStringLiteral("1000"));
    type(*form_, "Edit14", QStringLiteral("1"));
    QVERIFY(click(*form_, "Button3").empty());
    QCOMPARE(fieldText(*form_, "Label34"), QStringLiteral("13.56"));
    // Q = 6.28 * 13.56 * 1000 nH * 0.001 / (0.31 + 1.24): Fr is the text "13.56".
    QCOMPARE(fieldText(*form_, "Label27"), QStringLiteral("54.94"));
  }

  void resonanceIgnoresEdit12() {
    for (const Step& s : kUpToTransfer) click(*form_, s.button);
    type(*form_, "Edit12", QStringLiteral("Re?"));
    QVERIFY(click(*form_, "Button6").empty());
    QCOMPARE(fieldText(*form_, "Label34"), QStringLiteral("13.56"));
  }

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
        QVERIFY2(click(*form_, s.button).empty(), s.button);
      } else {
        type(*form_, s.field, QString::fromUtf8(s.text));
      }
    }
    bool timedOut = false;
    const std::vector<ShownBox> boxes = click(*form_, c.button, &timedOut);
    QVERIFY2(!timedOut, "a box could not be closed");
    QCOMPARE(boxes.size(), size_t{1});
    QCOMPARE(boxes[0].text, QString::fromUtf8(c.message));
    QCOMPARE(boxes[0].title, programTitle());
    QCOMPARE(boxes[0].icon, c.report == Report::FixedPrompt ? QMessageBox::NoIcon
                                                            : QMessageBox::Critical);
    for (const FieldText& f : c.afterwards) QCOMPARE(fieldText(*form_, f.field), QString(f.text));
    // The window is still there and usable: the next click is answered.
    QVERIFY(form_->isVisible());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  void afterAFaultCorrectedInputsGiveTheFreshResult() {
    type(*form_, "Edit15", QStringLiteral("6e4931"));
    type(*form_, "Edit16", QStringLiteral("6e4931"));
    QCOMPARE(click(*form_, "Button1").size(), size_t{1});
    type(*form_, "Edit15", QStringLiteral("60.5"));
    type(*form_, "Edit16", QStringLiteral("54.5"));
    QVERIFY(click(*form_, "Button1").empty());
    QCOMPARE(fieldText(*form_, "Edit2"), QStringLiteral("230"));
    QVERIFY(click(*form_, "Button2").empty());
    QCOMPARE(fieldText(*form_, "Edit6"), QStringLiteral("635.612121582031"));
  }

  void saveButtonDoesNothing() {
    for (const Step& s : kUpToTransfer) click(*form_, s.button);
    QVERIFY(click(*form_, "Button4").empty());
    QCOMPARE(fieldText(*form_, "Label27"), QStringLiteral("Label27"));
    QCOMPARE(fieldText(*form_, "Edit10"), QStringLiteral("0.31"));
  }

 private:
  RecordingOpener opener_;
  std::unique_ptr<TForm1> form_;
};

DESIGN_TOOL_TEST_MAIN(DesignRoadTest)
#include "design_road_test.moc"
