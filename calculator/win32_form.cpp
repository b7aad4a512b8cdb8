#include "calculator/win32_form.h"

#include <algorithm>
#include <stdexcept>

#include "calculator/form_layout.h"
#include "core/arithmetic_environment.h"
#include "pages/program_title.h"
#include "ui/win32/regional_settings.h"
#include "ui/win32/wide_text.h"

namespace {

constexpr wchar_t kFormClass[] = L"TForm1";
// One click on a scroll bar's arrow.
constexpr int kScrollLine = 16;

using antenna::calculator::kContentHeight;
using antenna::calculator::kContentWidth;

// Windows starts threads at 53-bit precision, and creating a window may load
// code that changes the x87 settings: every window creation ends by putting
// the calculations' settings back.
void restoreArithmetic() {
  if (!antenna::arithmeticIsClean()) antenna::establishArithmetic();
}

}  // namespace

Win32Form1::Win32Form1() {
  static const ATOM atom = [] {
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof(cls);
    cls.lpfnWndProc = &Win32Form1::procedure;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.hIcon = LoadIconW(nullptr, IDI_APPLICATION);  // no icon of its own
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cls.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    cls.lpszClassName = kFormClass;
    return RegisterClassExW(&cls);
  }();
  (void)atom;

  // The outer size that gives the content's client area on this system's frames.
  RECT outer{0, 0, kContentWidth, kContentHeight};
  AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
  window_ = CreateWindowExW(0, kFormClass, antenna::win32::wideFromUtf8(antenna::kProgramTitle).c_str(),
                            kStyle, antenna::calculator::kLeft, antenna::calculator::kTop,
                            outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
  if (window_ == nullptr) throw std::runtime_error("cannot create the main window");

  client_ = antenna::win32::Panel::create(window_, RECT{0, 0, kContentWidth, kContentHeight},
                                          L"client");
  controls_.appendFocusOrder(
      antenna::win32::buildLayout(*client_, antenna::calculator::kFormRows, controls_));
  pages_ = std::make_unique<antenna::Win32CalculatorPages>(
      antenna::Program::CompactCalculator, *client_,
      POINT{antenna::calculator::kNotebookLeft, antenna::calculator::kNotebookTop}, controls_);
  updateScrollBars();
  FormCreate();
  restoreArithmetic();
}

Win32Form1::~Win32Form1() {
  if (window_ != nullptr && IsWindow(window_)) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

void Win32Form1::FormCreate() { pages_->FormCreate(); }

LRESULT CALLBACK Win32Form1::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  // The regional settings follow the desktop whatever else the message does.
  antenna::win32::handleRegionalSettingsMessage(message);
  auto* form = reinterpret_cast<Win32Form1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr || form->client_ == nullptr) {
    if (message == WM_DESTROY && form == nullptr) return 0;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return form->handle(message, wParam, lParam);
}

LRESULT Win32Form1::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED) updateScrollBars();
      return 0;
    case WM_HSCROLL:
      scroll(SB_HORZ, LOWORD(wParam));
      return 0;
    case WM_VSCROLL:
      scroll(SB_VERT, LOWORD(wParam));
      return 0;
    case WM_MOUSEWHEEL: {
      const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
      scrollTo(scrolled_.x, scrolled_.y - notches * 3 * kScrollLine);
      return 0;
    }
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
    case WM_DESTROY:
      // Closing the main window ends the program; nothing is asked or saved.
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

void Win32Form1::updateScrollBars() {
  RECT client;
  GetClientRect(window_, &client);
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_PAGE;
  info.nMin = 0;
  info.nMax = kContentWidth - 1;
  info.nPage = static_cast<UINT>(std::max<LONG>(client.right, 0));
  SetScrollInfo(window_, SB_HORZ, &info, TRUE);
  // Showing one bar narrows the other dimension: read the client area again.
  GetClientRect(window_, &client);
  info.nMax = kContentHeight - 1;
  info.nPage = static_cast<UINT>(std::max<LONG>(client.bottom, 0));
  SetScrollInfo(window_, SB_VERT, &info, TRUE);
  GetClientRect(window_, &client);
  info.nMax = kContentWidth - 1;
  info.nPage = static_cast<UINT>(std::max<LONG>(client.right, 0));
  SetScrollInfo(window_, SB_HORZ, &info, TRUE);
  scrollTo(scrolled_.x, scrolled_.y);
}

void Win32Form1::scrollTo(int x, int y) {
  RECT client;
  GetClientRect(window_, &client);
  x = std::clamp(x, 0, std::max(0, kContentWidth - static_cast<int>(client.right)));
  y = std::clamp(y, 0, std::max(0, kContentHeight - static_cast<int>(client.bottom)));
  SetScrollPos(window_, SB_HORZ, x, TRUE);
  SetScrollPos(window_, SB_VERT, y, TRUE);
  if (x == scrolled_.x && y == scrolled_.y) return;
  scrolled_ = POINT{x, y};
  // The content moves as one piece; every control keeps its place on it.
  SetWindowPos(client_->window(), nullptr, -x, -y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Form1::scroll(int bar, WORD request) {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  GetScrollInfo(window_, bar, &info);
  int position = info.nPos;
  switch (request) {
    case SB_LINEUP: position -= kScrollLine; break;
    case SB_LINEDOWN: position += kScrollLine; break;
    case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = 0; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
  }
  if (bar == SB_HORZ) {
    scrollTo(position, scrolled_.y);
  } else {
    scrollTo(scrolled_.x, position);
  }
}

bool Win32Form1::translateKeyboard(MSG& message) {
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

int Win32Form1::run() {
  MSG message;
  BOOL got;
  while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
    if (got == -1) return 1;
    if (translateKeyboard(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
