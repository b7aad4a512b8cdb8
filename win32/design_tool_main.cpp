// antenna_design_tool.exe: the design tool on Windows. No files; the program
// ends when its window is closed. --first-frame: see win32/controls/first_frame.h.
#include <windows.h>

#include "win32/controls/program_startup.h"
#include "win32/design_tool_window.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int show) {
  antenna::win32::startProgram();
  antenna::win32::DesignToolWindow form;
  return form.showAndRun(commandLine, show);
}
