// antenna_calculator.exe: the compact calculator on Windows. No files; the
// program ends when its window is closed. --first-frame: see
// ui/win32/first_frame.h.
#include <windows.h>

#include "calculator/win32_form.h"
#include "ui/win32/program_startup.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int show) {
  antenna::win32::startProgram();
  Win32Form1 Form1;
  return Form1.showAndRun(commandLine, show);
}
