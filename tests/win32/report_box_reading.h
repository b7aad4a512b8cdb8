#pragma once
// What a click's report box showed, for the window tests of both programs:
// a timer running inside the box's own modal loop reads the box (caption,
// text, icon, buttons, whether the main window took input meanwhile), then
// closes it with its OK button, and the click returns.
//
//   const SeenBox seen = clickAndReadBox(form.window(), control("BitBtn1"));
//   seen.found -> true;  seen.text -> L"Floating point division by zero."
#include <windows.h>

#include <string>
#include <vector>

#include "window_reading.h"

namespace antenna::win32::testing {

struct SeenBox {
  bool found = false;
  std::wstring caption;
  std::wstring text;
  std::vector<std::wstring> buttons;
  bool hasIcon = false;
  HICON icon = nullptr;
  bool formEnabled = true;
};

namespace detail {

inline SeenBox* g_seen = nullptr;
inline HWND g_form = nullptr;

inline BOOL CALLBACK collectChild(HWND child, LPARAM) {
  const std::wstring cls = classOf(child);
  if (_wcsicmp(cls.c_str(), L"Button") == 0) {
    g_seen->buttons.push_back(windowText(child));
  } else if (_wcsicmp(cls.c_str(), L"Static") == 0) {
    if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
      const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
      if (icon != nullptr) g_seen->icon = icon;
      g_seen->hasIcon = icon != nullptr || g_seen->hasIcon;
    } else if (!windowText(child).empty()) {
      g_seen->text = windowText(child);
    }
  }
  return TRUE;
}

inline void CALLBACK readBox(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = nullptr;
  while ((box = FindWindowExW(nullptr, box, L"#32770", nullptr)) != nullptr) {
    if (GetWindow(box, GW_OWNER) == g_form && IsWindowVisible(box)) break;
  }
  if (box == nullptr) return;  // not open yet: the timer comes again
  KillTimer(nullptr, timer);
  g_seen->found = true;
  g_seen->caption = windowText(box);
  g_seen->formEnabled = IsWindowEnabled(g_form) != FALSE;
  EnumChildWindows(box, &collectChild, 0);
  SendMessageW(box, WM_COMMAND, IDOK, 0);
}

}  // namespace detail

// Clicks `button` of the main window `form` and reads the box it opens, if any.
inline SeenBox clickAndReadBox(HWND form, HWND button) {
  SeenBox seen;
  detail::g_seen = &seen;
  detail::g_form = form;
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, &detail::readBox);
  SendMessageW(button, BM_CLICK, 0, 0);
  KillTimer(nullptr, timer);
  detail::g_seen = nullptr;
  return seen;
}

}  // namespace antenna::win32::testing
