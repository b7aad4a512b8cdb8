// Runs the window cases on the Qt back end: the application started as the
// programs start it (arithmetic, separator, error guard, title, fonts), then
// GoogleTest.
#include <gtest/gtest.h>

#include "forms/program_title.h"
#include "qt/controls/application_startup.h"

int main(int argc, char** argv) {
  auto app =
      antenna::qt::startApplication(argc, argv, QString::fromUtf8(antenna::forms::kProgramTitle));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
