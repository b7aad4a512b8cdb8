#pragma once
// A picture of a window as the user sees it, frame and controls included,
// written as PNG through the imaging component: the window repainted and
// copied from its own drawing surface into a 32-bit DIB section, then WIC's
// PNG encoder. The screenshots of the Win32 windows come from here. The
// window must be shown (a hidden one has nothing drawn to copy).
//
// Returns false, and leaves no file behind, when the window cannot be drawn
// or the file cannot be written.
//   saveWindowPng(form, L"build-windows\\screenshots\\calculator-coil.png") -> true
#include <windows.h>

#include <string>

namespace antenna::win32 {

bool saveWindowPng(HWND window, const std::wstring& path);

}  // namespace antenna::win32
