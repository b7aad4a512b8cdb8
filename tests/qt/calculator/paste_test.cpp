// Pasting into every edit field and the memo of the compact calculator, from
// every kind of clipboard and by every way a user pastes: the program runs on
// and each field holds what the user expects (see tests/support/paste_driver.h).
#include <memory>

#include "calculator_test_support.h"
#include "tests/support/paste_driver.h"

using namespace calculator_test;
using namespace paste_test;

class PasteTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    form_ = std::make_unique<CalculatorWindow>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }

  void everyFieldTakesWhatIsPasted_data() { addPasteRows(); }
  void everyFieldTakesWhatIsPasted() { pasteIntoEveryField(*form_, {"Memo1"}); }

  // After all that pasting the calculator still calculates: the first click
  // of the typical road gives its worked-example text.
  void theWindowStillCalculates() {
    const worked::RoadStep& perimeter = worked::typicalRoad(antenna::Program::CompactCalculator).front();
    QVERIFY(click(*form_, perimeter.button).empty());
    for (const worked::FieldText& written : perimeter.written) {
      QCOMPARE(fieldText(*form_, written.field), QString::fromUtf8(written.text));
    }
  }

 private:
  std::unique_ptr<CalculatorWindow> form_;
};

CALCULATOR_TEST_MAIN(PasteTest)
#include "paste_test.moc"
