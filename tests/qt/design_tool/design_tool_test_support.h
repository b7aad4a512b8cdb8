#pragma once
// The design tool's tests drive its Form1 through the shared window driver;
// this adds a recording web-page opener and the build's link setting.
#include <QUrl>
#include <vector>

#include "qt/calculator_page_set.h"
#include "qt/controls/application_startup.h"
#include "qt/controls/push_button.h"
#include "qt/design_tool_window.h"
#include "qt/link_opener.h"
#include "tests/support/window_driver.h"
#include "tests/support/worked_examples.h"

namespace design_test {

using namespace window_test;
using antenna::qt::DesignToolWindow;

// Records the addresses a link click asks for; never starts a browser.
class RecordingOpener final : public antenna::qt::LinkOpener {
 public:
  void open(const QUrl& address) override { opened.push_back(address); }
  std::vector<QUrl> opened;
};

// The web address the build configured for the link labels; empty when they
// open the installed user guide.
inline QString configuredMakerAddress() { return QStringLiteral(ANTENNA_EXPECTED_MAKER_URL); }

}  // namespace design_test

// Starts the application as the program does (arithmetic, separator, error
// guard, title, fonts), then runs the test object.
#define DESIGN_TOOL_TEST_MAIN(TestObject)                                              \
  int main(int argc, char** argv) {                                                    \
    auto app = antenna::qt::startApplication(argc, argv, design_test::programTitle()); \
    TestObject test;                                                                   \
    return QTest::qExec(&test, argc, argv);                                            \
  }
