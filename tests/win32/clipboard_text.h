#pragma once
// Text put on the clipboard as another program copies it, for the paste
// cases of the Win32 drivers.
//
//   putOnClipboard(form.window(), L"0123456789");
//   SendMessageW(edit, WM_PASTE, 0, 0);   the field holds "0123456789"
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>

namespace antenna::win32::testing {

// Opens and empties the clipboard for `owner`; false when it stays locked.
// Another window of the desktop may hold the clipboard for a moment.
inline bool openEmptyClipboard(HWND owner) {
  bool open = false;
  for (int attempt = 0; attempt < 50 && !open; ++attempt) {
    open = OpenClipboard(owner) != FALSE;
    if (!open) Sleep(10);
  }
  if (open) EmptyClipboard();
  return open;
}

// Puts text on the clipboard opened by openEmptyClipboard.
inline void setClipboardText(const std::wstring& text) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  auto* chars = static_cast<wchar_t*>(GlobalLock(memory));
  std::copy(text.begin(), text.end(), chars);
  chars[text.size()] = L'\0';
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
}

inline void putOnClipboard(HWND owner, const std::wstring& text) {
  ASSERT_TRUE(openEmptyClipboard(owner)) << "the clipboard stays locked";
  setClipboardText(text);
  CloseClipboard();
}

}  // namespace antenna::win32::testing
