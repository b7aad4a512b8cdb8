#pragma once
// A plain top-level window for the platform tests: shown, with two edit
// fields, its window procedure handing every message to the regional
// settings watch first as the programs' main windows do. Destroyed with the
// object.
#include <windows.h>

#include <string>

#include "window_reading.h"

namespace antenna::win32::testing {

class TestWindow {
 public:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 200;
  static constexpr COLORREF kBackground = RGB(200, 40, 30);

  explicit TestWindow(const std::wstring& title);
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND handle() const { return window_; }
  HWND firstEdit() const { return firstEdit_; }
  HWND secondEdit() const { return secondEdit_; }
  // How many messages made the watch read the separator again.
  int separatorReads() const;

 private:
  HWND window_ = nullptr;
  HWND firstEdit_ = nullptr;
  HWND secondEdit_ = nullptr;
};

}  // namespace antenna::win32::testing
