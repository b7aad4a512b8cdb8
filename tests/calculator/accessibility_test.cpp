// The compact calculator as a screen reader reads it: every field named by
// its caption, every label by its text, every picture by a description, and
// the value label Q read with its value as it changes. (The change event a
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
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }

  void fieldsAreNamedByTheirCaptions_data() { addFieldRows(); }
  void fieldsAreNamedByTheirCaptions() { checkFieldName(*form_); }

  void everyLabelIsReadAsItsText() {
    const QString fault = checkEveryLabel(*form_);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }

  void everyPictureIsDescribed() {
    const QString fault = checkEveryPicture(*form_);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }

  // Q stands over its formula, which describes it.
  void valueLabelIsReadWithItsNewValue() {
    auto* q = antenna::ui::control<antenna::ui::FormLabel>(form_.get(), "Label27");
    QCOMPARE(accessible(q)->text(QAccessible::Description), QStringLiteral("Wr * Lant /Rant"));
    form_->pages()->setText("Label27", "35.28");
    QCOMPARE(accessible(q)->text(QAccessible::Name), QStringLiteral("35.28"));
  }

 private:
  std::unique_ptr<TForm1> form_;
};

CALCULATOR_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
