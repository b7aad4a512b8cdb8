// The compact calculator under a seeded monkey: thousands of random actions
// through its real controls, then the proof that nothing leaked: no report
// left open, the window takes typed input, and from the start texts the
// typical road gives exactly the worked example's texts.
//
// Replay a failure with the seed it printed:
//   MONKEY_SEED=<seed> MONKEY_ACTIONS=<n> QT_QPA_PLATFORM=offscreen ./calculator_monkey_test
#include <QElapsedTimer>
#include <QTest>
#include <memory>

#include "core/decimal_separator.h"
#include "forms/program_title.h"
#include "logic/calculator_field_names.h"
#include "logic/start_texts.h"
#include "monkey_settings.h"
#include "platform_noise.h"
#include "qt/calculator_page_set.h"
#include "qt/calculator_window.h"
#include "qt/controls/application_startup.h"
#include "tests/support/worked_examples.h"
#include "typical_road.h"

namespace {

using monkey::ReportForm;

// No handler catches a failure: every calculation button ends in the
// default error report.
const std::vector<monkey::CalculationButton> kCalculationButtons = {
    {"Button1", ReportForm::DefaultErrorReport}, {"Button2", ReportForm::DefaultErrorReport},
    {"BitBtn1", ReportForm::DefaultErrorReport}, {"Button5", ReportForm::DefaultErrorReport},
    {"Button3", ReportForm::DefaultErrorReport},
};

}  // namespace

class CalculatorMonkeyTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { monkey::muteSizeHintWarnings(); }
  void randomActionsLeaveTheWindowSound();
};

void CalculatorMonkeyTest::randomActionsLeaveTheWindowSound() {
  const monkey::MonkeySettings settings = monkey::readMonkeySettings();
  QVERIFY2(settings.error.isEmpty(), qPrintable(settings.error));
  qInfo("monkey seed %u, %d actions (replay: MONKEY_SEED=%u MONKEY_ACTIONS=%d)", settings.seed,
        settings.actions, settings.seed, settings.actions);

  antenna::setDecimalSeparator('.');
  antenna::qt::CalculatorWindow form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));

  monkey::MonkeyTarget target;
  target.form = &form;
  target.pages = form.pages();
  target.programTitle = QString::fromUtf8(antenna::forms::kProgramTitle);
  target.calculationButtons = kCalculationButtons;
  target.resizable = true;
  monkey::WindowMonkey monkey(target, settings.seed);

  QElapsedTimer clock;
  clock.start();
  const QString fault = monkey.run(settings.actions);
  qInfo("%d actions in %lld ms", settings.actions, static_cast<long long>(clock.elapsed()));
  monkey::logSummary(monkey);
  QVERIFY2(fault.isEmpty(), qPrintable(monkey::printFault(fault)));
  if (settings.actions >= monkey::kDefaultMonkeyActions) {
    // A control the run never reached would be a gap in what it proves.
    const QStringList untouched = monkey.untouchedControls();
    QVERIFY2(untouched.isEmpty(), qPrintable(untouched.join(QStringLiteral(", "))));
    for (int closedBy : monkey.closer().closedBy()) QVERIFY(closedBy > 0);
  }

  // Back to the size the window opens at, so the road runs on the window
  // the user first sees.
  form.resize(antenna::qt::CalculatorWindow::kClientWidth,
              antenna::qt::CalculatorWindow::kClientHeight);
  const QString input = monkey::windowStillTakesInput(monkey, form);
  QVERIFY2(input.isEmpty(), qPrintable(input));
  monkey::resetToStartTexts(monkey, *form.pages());
  const QString road = monkey::runTypicalRoad(monkey, *form.pages(), worked::typicalRoad(antenna::Program::CompactCalculator));
  QVERIFY2(road.isEmpty(), qPrintable(road));
}

int main(int argc, char** argv) {
  auto app = antenna::qt::startApplication(argc, argv, QString::fromUtf8(antenna::forms::kProgramTitle));
  CalculatorMonkeyTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "calculator_monkey_test.moc"
