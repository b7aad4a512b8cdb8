#include "win32/controls/form_window.h"

#include <stdexcept>

#include "core/arithmetic_environment.h"
#include "win32/controls/message_loop.h"
#include "win32/controls/regional_settings.h"
#include "win32/controls/wide_text.h"

namespace antenna::win32 {

namespace {

constexpr wchar_t kFormClass[] = L"TForm1";

}  // namespace

FormWindow::FormWindow(const char* title, DWORD style, POINT position, SIZE client, SIZE content) {
  static const ATOM atom = [] {
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof(cls);
    cls.lpfnWndProc = &FormWindow::procedure;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.hIcon = LoadIconW(nullptr, IDI_APPLICATION);  // no icon of its own
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cls.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    cls.lpszClassName = kFormClass;
    return RegisterClassExW(&cls);
  }();
  (void)atom;

  RECT outer{0, 0, client.cx, client.cy};
  AdjustWindowRectEx(&outer, style, FALSE, 0);
  window_ = CreateWindowExW(0, kFormClass, wideFromUtf8(title).c_str(), style, position.x,
                            position.y, outer.right - outer.left, outer.bottom - outer.top, nullptr,
                            nullptr, GetModuleHandleW(nullptr), this);
  if (window_ == nullptr) throw std::runtime_error("cannot create the main window");
  if ((style & WS_THICKFRAME) == 0) {
    fixedSize_ = SIZE{outer.right - outer.left, outer.bottom - outer.top};
  }
  client_ = Panel::create(window_, RECT{0, 0, content.cx, content.cy}, L"client");
}

FormWindow::~FormWindow() {
  destroy();
}

void FormWindow::destroy() {
  if (window_ != nullptr && IsWindow(window_)) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  window_ = nullptr;
}

void FormWindow::finishCreation() {
  if (!arithmeticIsClean()) establishArithmetic();
}

std::optional<LRESULT> FormWindow::handleMore(UINT, WPARAM, LPARAM) {
  return std::nullopt;
}

LRESULT CALLBACK FormWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  // The regional settings follow the desktop whatever else the message does.
  handleRegionalSettingsMessage(message);
  auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr || form->client_ == nullptr) {
    if (message == WM_DESTROY && form == nullptr) return 0;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return form->handle(message, wParam, lParam);
}

LRESULT FormWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  if (const std::optional<LRESULT> handled = handleMore(message, wParam, lParam)) return *handled;
  switch (message) {
    case WM_ACTIVATE:
      // The control that had the focus has it again when the window is
      // active again (after a report box, another program, a minimize).
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window_, focus)) lastFocus_ = focus;
      } else if (lastFocus_ != nullptr && IsWindow(lastFocus_)) {
        SetFocus(lastFocus_);
        return 0;
      }
      break;
    case WM_WINDOWPOSCHANGING:
      // Without a sizing frame the window has one size, the one its content
      // is laid out for (nothing scrolls to what would be cut off); another
      // program's SetWindowPos or a maximize asked of it must not crop it.
      // Minimizing is still free.
      if (fixedSize_ && !IsIconic(window_)) {
        auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
        if ((position->flags & SWP_NOSIZE) == 0) {
          position->cx = fixedSize_->cx;
          position->cy = fixedSize_->cy;
        }
      }
      break;
    case WM_DESTROY:
      // Closing the main window ends the program; nothing is asked or saved.
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

bool FormWindow::translateKeyboard(MSG& message) {
  if (message.hwnd != window_ && !IsChild(window_, message.hwnd)) return false;
  if (message.message == WM_KEYDOWN && message.wParam == VK_TAB &&
      (GetKeyState(VK_CONTROL) & 0x8000) == 0) {
    controls_.moveFocus(GetFocus(), (GetKeyState(VK_SHIFT) & 0x8000) != 0);
    return true;
  }
  if (message.message == WM_CHAR && message.wParam == L'\t') return true;
  // Arrow keys between radio buttons, Alt+letter and the like; the Tab key
  // never gets there (above).
  return IsDialogMessageW(window_, &message) != FALSE;
}

int FormWindow::run() {
  return runMessageLoop([this](MSG& message) { return translateKeyboard(message); });
}

int FormWindow::showAndRun(const wchar_t* commandLine, int show) {
  return showAndRunMessages(window_, commandLine, show,
                            [this](MSG& message) { return translateKeyboard(message); });
}

}  // namespace antenna::win32
