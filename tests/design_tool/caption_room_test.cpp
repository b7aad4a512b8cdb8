// Every caption of the design tool whole: no label or radio button caption
// runs under a control that lies above it, and each lies inside its page or
// group box, at start and with the values of the typical road shown.
#include "design_tool_test_support.h"
#include "tests/support/caption_room.h"

using namespace design_test;

class CaptionRoomTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    opener_ = std::make_unique<RecordingOpener>();
    form_ = std::make_unique<TForm1>(opener_.get());
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void cleanup() { form_.reset(); }

  // The fallback window font and the toolkit's wide radio indicator ran
  // "(Cs1||Cs2)(pF)=" under Edit13, "(Cp1||Cp2)(pF)=" under Edit14 and half
  // of "矩形" under Edit15.
  void noCaptionRunsUnderAControlAbove() {
    const QStringList faults = captionRoomFaults(form_.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  void valueLabelsKeepTheRuleOnceWritten() {
    for (const char* button : {"Button1", "Button2", "BitBtn1", "Button5", "Button6", "Button3"}) {
      bool timedOut = false;
      const auto boxes = click(*form_, button, &timedOut);
      QVERIFY2(boxes.empty() && !timedOut, button);
    }
    const QStringList faults = captionRoomFaults(form_.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

 private:
  std::unique_ptr<RecordingOpener> opener_;
  std::unique_ptr<TForm1> form_;
};

DESIGN_TOOL_TEST_MAIN(CaptionRoomTest)
#include "caption_room_test.moc"
