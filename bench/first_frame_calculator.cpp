// antenna_calculator's start-up, line for line as its main, with a probe that
// ends the process right after the window's first frame (see first_frame_probe.h).
#include "bench/first_frame_probe.h"
#include "forms/program_title.h"
#include "qt/calculator_window.h"
#include "qt/controls/application_startup.h"

int main(int argc, char** argv) {
  auto app = antenna::qt::startApplication(argc, argv, QString::fromUtf8(antenna::forms::kProgramTitle));
  antenna::qt::CalculatorWindow Form1;
  antenna::qt::watchRegionalSettings(&Form1);
  antenna::bench::FirstFrameProbe probe(&Form1);
  Form1.show();
  return app->exec();
}
