/*
 * Converts between UTF-8 and UTF-16 and uses that to read and write window texts. Empty input or a
 * failed conversion gives an empty string.
 */
#include "win32/controls/wide_text.h"

namespace antenna::win32 {

std::wstring wideFromUtf8(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  // The first call only measures. The size is passed explicitly, so no terminator is counted: "关于"
  // is 6 bytes and gives length 2.
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string utf8FromWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), bytes, nullptr, nullptr);
  return utf8;
}

std::wstring windowText(HWND window) {
  const int length = window != nullptr ? GetWindowTextLengthW(window) : 0;
  if (length <= 0) return {};
  // GetWindowTextW also writes a terminator, hence one extra place; its return value leaves the
  // terminator out, so the resize trims it.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

std::string controlText(HWND control) { return utf8FromWide(windowText(control)); }

void setControlText(HWND control, std::string_view utf8) {
  SetWindowTextW(control, wideFromUtf8(utf8).c_str());
}

}  // namespace antenna::win32
