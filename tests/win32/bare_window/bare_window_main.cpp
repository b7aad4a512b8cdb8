// An empty window of the programs' size and frame, built exactly as they are
// (antenna_add_win32_program: static, -municode, the manifest, the version
// resource, the fonts and a picture carried), with their fonts registered and
// a carried picture decoded. It is the baseline the Windows programs' first
// frame and memory are measured against (make bench), and its start under
// wine proves that such a program starts at all.
//
//   bare_win32_window                            shows the window until it is closed
//   bare_win32_window --first-frame [W H]        paints the window once, prints the
//                                                first-frame line (win32/controls/first_frame.h)
//                                                and ends: exit code 0, or 1 when the
//                                                carried picture did not decode
// W x H is the client size (default 634 x 422, the compact calculator's), so
// the bench can match each program's own.
#include <windows.h>

#include <cwchar>

#include "win32/controls/bundled_fonts.h"
#include "win32/controls/first_frame.h"
#include "win32/controls/picture_resources.h"

namespace {

constexpr wchar_t kClassName[] = L"AntennaBareWindow";
// The programs' frame: sizeable, no maximize box.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                         WS_CLIPCHILDREN;
constexpr SIZE kDefaultClient{634, 422};

LRESULT CALLBACK windowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, msg, wParam, lParam);
}

// The client size after --first-frame, or the default.
SIZE clientSize(const wchar_t* commandLine) {
  const wchar_t* after = std::wcsstr(commandLine, L"--first-frame");
  int width = 0;
  int height = 0;
  if (after != nullptr && std::swscanf(after, L"--first-frame %d %d", &width, &height) == 2 &&
      width > 0 && height > 0) {
    return SIZE{width, height};
  }
  return kDefaultClient;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int show) {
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
  const SIZE client = clientSize(commandLine);
  RECT outer{0, 0, client.cx, client.cy};
  AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
  HWND window = CreateWindowExW(0, kClassName, L"bare window", kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                outer.right - outer.left, outer.bottom - outer.top, nullptr,
                                nullptr, instance, nullptr);
  if (window == nullptr) return 2;
  ShowWindow(window, show);
  UpdateWindow(window);
  if (antenna::win32::firstFrameRequested(commandLine)) {
    const int written = antenna::win32::finishFirstFrame(window);
    return pictureDecoded ? written : 1;
  }

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return pictureDecoded ? 0 : 1;
}
