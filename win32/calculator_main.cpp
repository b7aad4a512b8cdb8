// antenna_calculator.exe: the compact calculator on Windows. No files; the
// program ends when its window is closed. --first-frame: see
// win32/controls/first_frame.h.
#include <windows.h>

#include "win32/calculator_window.h"
#include "win32/controls/program_startup.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int show) {
  antenna::win32::startProgram();
  antenna::win32::CalculatorWindow form;
  return form.showAndRun(commandLine, show);
}
