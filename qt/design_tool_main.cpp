// antenna_design_tool: the full design aid. No arguments, no files; the
// program ends when its window is closed.
#include "forms/program_title.h"
#include "qt/controls/application_startup.h"
#include "qt/design_tool_window.h"

int main(int argc, char** argv) {
  auto app =
      antenna::qt::startApplication(argc, argv, QString::fromUtf8(antenna::forms::kProgramTitle));
  antenna::qt::DesignToolWindow form;
  antenna::qt::watchRegionalSettings(&form);
  form.show();
  return app->exec();
}
