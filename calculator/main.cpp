// antenna_calculator: the compact calculator. No arguments, no files; the
// program ends when its window is closed.
#include "calculator/calculator_window.h"
#include "pages/program_title.h"
#include "ui/application_startup.h"

int main(int argc, char** argv) {
  auto app = antenna::ui::startApplication(argc, argv, QString::fromUtf8(antenna::kProgramTitle));
  CalculatorWindow Form1;
  antenna::ui::watchRegionalSettings(&Form1);
  Form1.show();
  return app->exec();
}
