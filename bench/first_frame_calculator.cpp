// antenna_calculator's start-up, line for line as its main, with a probe that
// ends the process right after the window's first frame (see first_frame_probe.h).
#include "bench/first_frame_probe.h"
#include "forms/program_title.h"
#include "qt/calculator_window.h"
#include "qt/controls/application_startup.h"

int main(int argc, char** argv) {
  auto app =
      antenna::qt::startApplication(argc, argv, QString::fromUtf8(antenna::forms::kProgramTitle));
  antenna::qt::CalculatorWindow form;
  antenna::qt::watchRegionalSettings(&form);
  antenna::bench::FirstFrameProbe probe(&form);
  form.show();
  return app->exec();
}
