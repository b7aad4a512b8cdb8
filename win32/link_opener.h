#pragma once
// The link labels on Windows: the build's link for this program, found from
// the folder of its .exe, and the opener that hands it to the shell with the
// verb "open" (the desktop's browser for an address or the guide).
//
//   LinkOpener opener;               opener.open(form.window(), link.target)
//     -> ShellExecuteW(form.window(), L"open", L"C:\\antenna\\antenna-guide.html", nullptr,
//                      nullptr, SW_SHOWNORMAL)
//   LinkOpener recorded(&recordingShellExecute);   tests see the call instead
//
// A failure shows nothing: a desktop with no browser leaves the click without
// a visible effect.
#include <windows.h>

#include <shellapi.h>

#include <string_view>

#include "forms/link_description.h"

namespace antenna::win32 {

// The build's link, found from the running program's folder.
forms::design::LinkDescription programLink();

class LinkOpener {
 public:
  using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);

  // `shellExecute`: the shell's ShellExecuteW, or a recording stand-in.
  explicit LinkOpener(ShellExecuteFunction shellExecute = &ShellExecuteW)
      : shellExecute_(shellExecute) {}

  // `owner`: the main window the link was clicked in; `target` as
  // LinkDescription::target holds it (UTF-8).
  void open(HWND owner, std::string_view target) const;

 private:
  ShellExecuteFunction shellExecute_;
};

}  // namespace antenna::win32
