#pragma once
// What the system a test runs on has: wine or Windows, and which font faces
// are installed. Tests that would change a real desktop's settings, or that
// pin wine's fonts, ask first.
#include <windows.h>

#include <string_view>

namespace antenna::win32::testing {

inline bool underWine() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Installed on the system under this name (fonts registered privately by the
// program are not listed).
inline bool systemHasFace(std::wstring_view face) {
  LOGFONTW lf{};
  lf.lfCharSet = DEFAULT_CHARSET;
  face.copy(lf.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  HDC dc = GetDC(nullptr);
  EnumFontFamiliesExW(
      dc, &lf,
      [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM seen) {
        *reinterpret_cast<bool*>(seen) = true;
        return 0;
      },
      reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, dc);
  return found;
}

}  // namespace antenna::win32::testing
