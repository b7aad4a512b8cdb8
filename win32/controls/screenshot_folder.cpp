/*
 * Saves window pictures as PNG files into one folder, counting the failures for the caller's exit
 * code.
 */
#include "win32/controls/screenshot_folder.h"

#include <cstdio>

#include "win32/controls/window_png.h"

namespace antenna::win32 {

ScreenshotFolder::ScreenshotFolder(std::wstring folder) : folder_(std::move(folder)) {
  // An existing folder just makes this call fail, which is harmless; missing parent folders are
  // not created.
  CreateDirectoryW(folder_.c_str(), nullptr);
}

void ScreenshotFolder::save(HWND window, const std::wstring& name) {
  // Let every control paint before the picture is taken.
  for (int round = 0; round < 20; ++round) {
    // Twenty rounds of 25 ms: about half a second per picture.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    Sleep(25);
  }
  const std::wstring file = folder_ + L"\\" + name + L".png";
  if (saveWindowPng(window, file)) {
    std::fwprintf(stdout, L"%ls\n", file.c_str());
  } else {
    std::fwprintf(stderr, L"cannot write %ls\n", file.c_str());
    ++failures_;
  }
}

}  // namespace antenna::win32
