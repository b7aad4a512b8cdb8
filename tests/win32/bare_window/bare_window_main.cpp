// An empty window of the programs' outer size, built exactly as they are
// (antenna_add_win32_program: static, -municode, the manifest, the version
// resource, the fonts and a picture carried). It is the baseline the Windows
// programs' first frame and memory are measured against, and its start under
// wine proves that such a program starts at all.
//
//   bare_win32_window                  shows the window until it is closed
//   bare_win32_window --first-frame    quits after the first paint; exit code
//                                      0 when the carried picture decoded
#include <windows.h>

#include <cwchar>

#include "ui/win32/bundled_fonts.h"
#include "ui/win32/picture_resources.h"

namespace {

constexpr wchar_t kClassName[] = L"AntennaBareWindow";
constexpr int kOuterWidth = 642;
constexpr int kOuterHeight = 449;
bool gQuitAfterFirstFrame = false;

LRESULT CALLBACK windowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      if (gQuitAfterFirstFrame) PostQuitMessage(0);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, msg, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int show) {
  gQuitAfterFirstFrame = std::wcsstr(commandLine, L"--first-frame") != nullptr;
  antenna::win32::registerBundledFonts();
  const bool pictureDecoded = antenna::win32::loadPicture("Image8").has_value();

  WNDCLASSW wc{};
  wc.lpfnWndProc = windowProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kClassName;
  if (RegisterClassW(&wc) == 0) return 2;
  HWND window = CreateWindowExW(0, kClassName, L"bare window",
                                WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX, CW_USEDEFAULT, CW_USEDEFAULT,
                                kOuterWidth, kOuterHeight, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 2;
  ShowWindow(window, show);
  UpdateWindow(window);

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return pictureDecoded ? 0 : 1;
}
