/*
 * Puts a real window with two edit fields on the screen and counts the messages that the regional
 * settings watch acts on. The constructor registers the window class if needed, creates and shows
 * the windows, then pumps messages; the destructor destroys and pumps again. The count belongs to
 * the process, not to one window.
 */
#include "test_window.h"

#include "win32/controls/regional_settings.h"

namespace antenna::win32::testing {

namespace {

constexpr wchar_t kClassName[] = L"AntennaPlatformTestWindow";
// Never set back to zero, so a test compares readings from before and after its step.
int gSeparatorReads = 0;

LRESULT CALLBACK testWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (handleRegionalSettingsMessage(msg)) ++gSeparatorReads;
  return DefWindowProcW(window, msg, wParam, lParam);
}

// The static local runs the registration on the first call only; a second one under the same name
// would fail.
void registerClassOnce() {
  static const ATOM atom = [] {
    WNDCLASSW wc{};
    wc.lpfnWndProc = testWindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = CreateSolidBrush(TestWindow::kBackground);
    wc.lpszClassName = kClassName;
    return RegisterClassW(&wc);
  }();
  (void)atom;
}

}  // namespace

TestWindow::TestWindow(const std::wstring& title) {
  registerClassOnce();
  window_ = CreateWindowExW(0, kClassName, title.c_str(), WS_OVERLAPPEDWINDOW, 40, 40, kWidth,
                            kHeight, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  firstEdit_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"first", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                               10, 10, 120, 21, window_, nullptr, GetModuleHandleW(nullptr), nullptr);
  secondEdit_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"second",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 40, 120, 21, window_, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
  SetForegroundWindow(window_);
  pumpMessages();
}

TestWindow::~TestWindow() {
  // Destroying the parent destroys both edit fields with it.
  if (window_ != nullptr) DestroyWindow(window_);
  pumpMessages();
}

int TestWindow::separatorReads() const { return gSeparatorReads; }

}  // namespace antenna::win32::testing
