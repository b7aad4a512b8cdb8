// antenna_calculator: the compact calculator. No arguments, no files; the
// program ends when its window is closed.
#include "forms/program_title.h"
#include "qt/calculator_window.h"
#include "qt/controls/application_startup.h"

int main(int argc, char** argv) {
  auto app = antenna::qt::startApplication(argc, argv, QString::fromUtf8(antenna::forms::kProgramTitle));
  antenna::qt::CalculatorWindow Form1;
  antenna::qt::watchRegionalSettings(&Form1);
  Form1.show();
  return app->exec();
}
