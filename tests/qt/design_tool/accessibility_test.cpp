// The design tool as a screen reader reads it through Qt: the roles (link
// labels as links that can be pressed), each field described by its unit,
// every label of every page read by its text, every picture of every page by
// a description, and the value labels Fr, its deviation and Q described by
// their captions and read with their values as they change. (The names of
// the calculator's fields and labels are window cases both back ends run,
// tests/support/window_cases.) (The change event a listening
// screen reader gets is checked through AT-SPI, by
// scripts/check-accessibility.py: offscreen, no assistive technology listens.)
#include <memory>

#include "design_tool_test_support.h"
#include "tests/support/accessibility_checks.h"

using namespace design_test;
using namespace accessibility_test;

class AccessibilityTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    form_ = std::make_unique<DesignToolWindow>(&opener_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }

  void fieldsAreEditableTextDescribedByTheirUnit() {
    verifyFieldsAreEditableTextWithTheirUnit(*form_, antenna::Program::DesignTool);
  }

  void everyLabelAndPictureIsRead() { verifyEveryLabelAndPicture(*form_); }

  // A link label read as a link opens the page when pressed.
  void linkLabelCanBePressed() {
    auto* link = antenna::qt::control<antenna::qt::FormLabel>(form_.get(), "Label21");
    QAccessibleActionInterface* action = accessible(link)->actionInterface();
    QVERIFY(action);
    opener_.opened.clear();
    action->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(opener_.opened.size(), size_t(1));
  }

  void valueLabelsAreReadWithTheirNewValues_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("value");
    QTest::newRow("Fr") << "Label34" << "Fr(MHz)=" << "13.56";
    QTest::newRow("deviation") << "Label33" << "频率误差:" << "0.04%";
    QTest::newRow("Q") << "Label27" << "理论值:" << "35.28";
  }
  void valueLabelsAreReadWithTheirNewValues() {
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(QString, value);
    verifyValueLabel(*form_, *form_->pages(), label.toUtf8().constData(), caption, value);
  }

 private:
  RecordingOpener opener_;
  std::unique_ptr<DesignToolWindow> form_;
};

DESIGN_TOOL_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
