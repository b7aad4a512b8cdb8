#pragma once
// The first frame of a Windows program, for the package check and the bench:
// started with --first-frame, the program builds its window as always, paints
// it with every child at once, says so on standard output and ends.
//
//   antenna_calculator.exe --first-frame
//     -> first_frame_ms=412 peak_working_set_kb=18624 width=633 height=417
//        exit code 0
//
// first_frame_ms counts from the process's creation time, so it includes the
// loader and the program's own start-up; the peak working set is the one
// Windows keeps for the process; width and height are the main window's
// client area, so a caller sees that the window it measured is the right one.
#include <windows.h>

namespace antenna::win32 {

// Whether the command line asks for the first frame only.
//   firstFrameRequested(L"--first-frame") -> true
//   firstFrameRequested(L"")              -> false
bool firstFrameRequested(const wchar_t* commandLine);

// Paints `window` and every child now, writes the line above to standard
// output and returns the exit code, 0; 1 when the line could not be written.
int finishFirstFrame(HWND window);

}  // namespace antenna::win32
