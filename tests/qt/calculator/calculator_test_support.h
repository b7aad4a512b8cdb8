#pragma once
// The calculator's tests drive its window (Form1, or a bare page set) through
// the shared window driver; this adds what only they need.
#include <vector>

#include "qt/calculator_page_set.h"
#include "qt/calculator_window.h"
#include "qt/controls/application_startup.h"
#include "qt/controls/group_box.h"
#include "qt/controls/push_button.h"
#include "tests/support/window_driver.h"
#include "tests/support/worked_examples.h"

namespace calculator_test {

using namespace window_test;
using antenna::qt::CalculatorPageSet;
using antenna::qt::CalculatorWindow;

// The page of the notebook that holds `control`.
inline int pageOf(antenna::qt::TabbedNotebook* notebook, QWidget* control) {
  for (int i = 0; i < notebook->pageCount(); ++i) {
    if (notebook->pageWidget(i)->isAncestorOf(control)) return i;
  }
  return -1;
}

}  // namespace calculator_test

// Starts the application as the program does (arithmetic, separator, error
// guard, title, fonts), then runs the test object.
#define CALCULATOR_TEST_MAIN(TestObject)                                                   \
  int main(int argc, char** argv) {                                                        \
    auto app = antenna::qt::startApplication(argc, argv, calculator_test::programTitle()); \
    TestObject test;                                                                       \
    return QTest::qExec(&test, argc, argv);                                                \
  }
