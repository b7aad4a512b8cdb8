// Runs the tuner cases on the Qt back end: the application started as the
// programs start it, its recent files kept in a settings folder of the
// test's own, then GoogleTest.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "qt/controls/application_startup.h"

int main(int argc, char** argv) {
  auto app = antenna::qt::startApplication(argc, argv, QStringLiteral("antenna_tuner"));
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
