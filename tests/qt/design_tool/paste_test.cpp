// Pasting into every edit field and both memos of the design tool (the
// calculator's "参数说明" and the About page), from every kind of clipboard
// and by every way a user pastes: the program runs on and each field holds
// what the user expects (see tests/support/paste_driver.h).
#include <memory>

#include "design_tool_test_support.h"
#include "tests/support/paste_driver.h"

using namespace design_test;
using namespace paste_test;

class PasteTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    form_ = std::make_unique<DesignToolWindow>(&opener_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }

  void everyFieldTakesWhatIsPasted_data() { addPasteRows(); }
  void everyFieldTakesWhatIsPasted() { pasteIntoEveryField(*form_, {"Memo1", "Memo2"}); }

  // After all that pasting the calculator still calculates: the first click
  // of the typical road gives its worked-example text.
  void theWindowStillCalculates() {
    const worked::RoadStep& perimeter = worked::typicalRoad(antenna::Program::DesignTool).front();
    QVERIFY(click(*form_, perimeter.button).empty());
    for (const worked::FieldText& written : perimeter.written) {
      QCOMPARE(fieldText(*form_, written.field), QString::fromUtf8(written.text));
    }
  }

 private:
  RecordingOpener opener_;
  std::unique_ptr<DesignToolWindow> form_;
};

DESIGN_TOOL_TEST_MAIN(PasteTest)
#include "paste_test.moc"
