// antenna_tuner.exe: the tuning workbench on Windows, in the user's language
// (Chinese for a Chinese user, English elsewhere; switched in the window). The
// program ends when its window is closed. --first-frame: see
// win32/controls/first_frame.h.
#include <windows.h>

#include "win32/controls/program_startup.h"
#include "win32/tuner_window.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int show) {
  antenna::win32::startProgram();
  antenna::win32::TunerWindow window;
  window.setClientSize(1008, 652);
  window.openCommandLine(commandLine);  // antenna_tuner coil.s1p
  return window.showAndRun(commandLine, show);
}
