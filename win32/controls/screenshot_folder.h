#pragma once
// The screenshot programs' share: a folder that the pictures go to, each one
// taken once the window has painted what the last change asked for, and its
// path printed (or the failure reported on standard error).
//
//   ScreenshotFolder shots(argc > 1 ? argv[1] : L".");
//   notebook.setCurrentIndex(2);
//   shots.save(form.window(), L"calculator-page3");   -> <folder>\calculator-page3.png
//   return shots.failures() == 0 ? 0 : 1;
#include <windows.h>

#include <string>

namespace antenna::win32 {

class ScreenshotFolder {
 public:
  explicit ScreenshotFolder(std::wstring folder);

  void save(HWND window, const std::wstring& name);
  int failures() const { return failures_; }

 private:
  std::wstring folder_;
  int failures_ = 0;
};

}  // namespace antenna::win32
