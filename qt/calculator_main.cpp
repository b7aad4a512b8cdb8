// antenna_calculator: the compact calculator. No arguments, no files; the
// program ends when its window is closed.
#include "forms/program_title.h"
#include "qt/calculator_window.h"
#include "qt/controls/application_startup.h"

int main(int argc, char** argv) {
  auto app =
      antenna::qt::startApplication(argc, argv, QString::fromUtf8(antenna::forms::kProgramTitle));
  antenna::qt::CalculatorWindow form;
  antenna::qt::watchRegionalSettings(&form);
  form.show();
  return app->exec();
}
