#pragma once
// Text between the shared layers, which hold UTF-8, and the wide Windows
// calls, which take UTF-16: both directions, and a window's text read whole.
//   wideFromUtf8("先计算别的参数") -> L"先计算别的参数"
//   utf8FromWide(L"Ω")             -> "\xCE\xA9"
//   windowText(edit1)              -> L"Edit1";  controlText(edit1) -> "Edit1"
// Invalid UTF-8 sequences become U+FFFD, so a damaged text still shows.
#include <windows.h>

#include <string>
#include <string_view>

namespace antenna::win32 {

std::wstring wideFromUtf8(std::string_view utf8);
std::string utf8FromWide(std::wstring_view wide);

// The window's whole text (WM_GETTEXT); empty for none.
std::wstring windowText(HWND window);

// The window text as UTF-8, and written from UTF-8.
std::string controlText(HWND control);
void setControlText(HWND control, std::string_view utf8);

}  // namespace antenna::win32
