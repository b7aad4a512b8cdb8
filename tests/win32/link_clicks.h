#pragma once
// Link label clicks in tests: a stand-in for ShellExecuteW that notes each
// call and starts nothing (no browser opens), and the mouse's click on a label.
//
//   antenna::win32::DesignToolWindow form{antenna::win32::LinkOpener(&recordShellExecute)};
//   clickLinkLabel(form.controls().find("Label38"));
//   g_shellCalls -> {{form.window(), L"open", L"C:\\...\\antenna-guide.html", SW_SHOWNORMAL}}
#include <windows.h>

#include <string>
#include <vector>

namespace antenna::win32::testing {

// What the link labels asked of the shell.
struct ShellCall {
  HWND owner;
  std::wstring verb;
  std::wstring file;
  int show;
};
inline std::vector<ShellCall> g_shellCalls;

inline HINSTANCE WINAPI recordShellExecute(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR, LPCWSTR,
                                           INT show) {
  g_shellCalls.push_back({owner, verb ? verb : L"", file ? file : L"", show});
  return reinterpret_cast<HINSTANCE>(42);  // above 32: the shell's "done"
}

// Presses and releases the left button over the label's centre.
inline void clickLinkLabel(HWND label) {
  RECT r;
  GetClientRect(label, &r);
  const LPARAM centre = MAKELPARAM(r.right / 2, r.bottom / 2);
  SendMessageW(label, WM_LBUTTONDOWN, MK_LBUTTON, centre);
  SendMessageW(label, WM_LBUTTONUP, 0, centre);
}

}  // namespace antenna::win32::testing
