// The compact calculator as a screen reader reads it through Qt: the roles
// (editable text, static text, link, graphic), each field described by its
// unit, every label of every page read by its text, every picture by a
// description, and the value label Q described by its formula. (The names of
// the calculator's fields and labels are window cases both back ends run,
// tests/support/window_cases.) (The change event a
// listening screen reader gets is checked through AT-SPI, by
// scripts/check-accessibility.py: offscreen, no assistive technology listens.)
#include <memory>

#include "calculator_test_support.h"
#include "tests/support/accessibility_checks.h"

using namespace calculator_test;
using namespace accessibility_test;

class AccessibilityTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    form_ = std::make_unique<CalculatorWindow>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }

  void fieldsAreEditableTextDescribedByTheirUnit() {
    verifyFieldsAreEditableTextWithTheirUnit(*form_, antenna::Program::CompactCalculator);
  }

  void everyLabelAndPictureIsRead() { verifyEveryLabelAndPicture(*form_); }

  // Q stands over its formula, which describes it.
  void valueLabelIsReadWithItsNewValue() {
    verifyValueLabel(*form_, *form_->pages(), "Label27", QStringLiteral("Wr * Lant /Rant"),
                     QStringLiteral("35.28"));
  }

 private:
  std::unique_ptr<CalculatorWindow> form_;
};

CALCULATOR_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
