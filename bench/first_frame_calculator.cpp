// antenna_calculator's start-up, line for line as its main, with a probe that
// ends the process right after the window's first frame (see first_frame_probe.h).
#include "bench/first_frame_probe.h"
#include "calculator/calculator_window.h"
#include "pages/program_title.h"
#include "ui/application_startup.h"

int main(int argc, char** argv) {
  auto app = antenna::ui::startApplication(argc, argv, QString::fromUtf8(antenna::kProgramTitle));
  CalculatorWindow Form1;
  antenna::ui::watchRegionalSettings(&Form1);
  antenna::bench::FirstFrameProbe probe(&Form1);
  Form1.show();
  return app->exec();
}
