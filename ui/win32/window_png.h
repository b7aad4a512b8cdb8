#pragma once
// A picture of a window as the user sees it, frame included, written as PNG
// through the imaging component: PrintWindow into a 32-bit DIB section, then
// WIC's PNG encoder. The screenshots of the Win32 windows come from here.
//
// Returns false, and leaves no file behind, when the window cannot be drawn
// or the file cannot be written.
//   saveWindowPng(form, L"build-windows\\screenshots\\calculator-coil.png") -> true
#include <windows.h>

#include <string>

namespace antenna::win32 {

bool saveWindowPng(HWND window, const std::wstring& path);

}  // namespace antenna::win32
