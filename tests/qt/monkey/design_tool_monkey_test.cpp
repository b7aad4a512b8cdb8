// The design tool under a seeded monkey: thousands of random actions through
// its real controls (the guide pages' picture toggles, link labels and About
// memo included), then the proof that nothing leaked: no report left open,
// the window takes typed input, and from the start texts the typical road
// gives exactly the worked example's texts.
//
// Replay a failure with the seed it printed:
//   MONKEY_SEED=<seed> MONKEY_ACTIONS=<n> QT_QPA_PLATFORM=offscreen ./design_tool_monkey_test
#include <QElapsedTimer>
#include <QTest>
#include <QUrl>

#include "core/decimal_separator.h"
#include "forms/program_title.h"
#include "forms/reference_guide.h"
#include "monkey_settings.h"
#include "platform_noise.h"
#include "qt/calculator_page_set.h"
#include "qt/controls/application_startup.h"
#include "qt/design_tool_window.h"
#include "qt/link_opener.h"
#include "tests/support/worked_examples.h"
#include "typical_road.h"

namespace {

using monkey::ReportForm;

// The perimeter's failures reach the default error report; every other
// calculation catches its failure and shows the fixed prompt.
const std::vector<monkey::CalculationButton> kCalculationButtons = {
    {"Button1", ReportForm::DefaultErrorReport}, {"Button2", ReportForm::FixedPrompt},
    {"BitBtn1", ReportForm::FixedPrompt},        {"Button5", ReportForm::FixedPrompt},
    {"Button6", ReportForm::FixedPrompt},        {"Button3", ReportForm::FixedPrompt},
};

const char kFixedPrompt[] = "先计算别的参数";

const std::vector<const char*> kLinkLabels = {"Label21", "Label37", "Label30", "Label36",
                                              "Label38"};

// Counts the link clicks; never starts a browser.
class CountingOpener final : public antenna::qt::LinkOpener {
 public:
  void open(const QUrl& address) override {
    ++opened;
    last = address;
  }
  int opened = 0;
  QUrl last;
};

}  // namespace

class DesignToolMonkeyTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { monkey::muteSizeHintWarnings(); }
  void randomActionsLeaveTheWindowSound();
};

void DesignToolMonkeyTest::randomActionsLeaveTheWindowSound() {
  const monkey::MonkeySettings settings = monkey::readMonkeySettings();
  QVERIFY2(settings.error.isEmpty(), qPrintable(settings.error));
  qInfo("monkey seed %u, %d actions (replay: MONKEY_SEED=%u MONKEY_ACTIONS=%d)", settings.seed,
        settings.actions, settings.seed, settings.actions);

  antenna::setDecimalSeparator('.');
  CountingOpener opener;
  antenna::qt::DesignToolWindow form(&opener);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));

  monkey::MonkeyTarget target;
  target.form = &form;
  target.pages = form.pages();
  target.programTitle = QString::fromUtf8(antenna::forms::kProgramTitle);
  target.fixedPromptText = QString::fromUtf8(kFixedPrompt);
  target.calculationButtons = kCalculationButtons;
  for (const antenna::forms::design::PictureToggle& toggle :
       antenna::forms::design::kPictureToggles) {
    target.pictureToggles.push_back({toggle.button, toggle.shows, toggle.hides});
  }
  target.linkLabels = kLinkLabels;
  target.webPagesOpened = [&opener] { return opener.opened; };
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
  if (opener.opened > 0) QCOMPARE(opener.last, antenna::qt::linkTarget().address);

  const QString input = monkey::windowStillTakesInput(monkey, form);
  QVERIFY2(input.isEmpty(), qPrintable(input));
  monkey::resetToStartTexts(monkey, *form.pages());
  const QString road = monkey::runTypicalRoad(monkey, *form.pages(), worked::typicalRoad(antenna::Program::DesignTool));
  QVERIFY2(road.isEmpty(), qPrintable(road));
}

int main(int argc, char** argv) {
  auto app = antenna::qt::startApplication(argc, argv, QString::fromUtf8(antenna::forms::kProgramTitle));
  DesignToolMonkeyTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "design_tool_monkey_test.moc"
