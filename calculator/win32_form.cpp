/*
 * Builds the window's content once, then moves it as a single piece behind the client area. Scroll
 * bar messages, the wheel and size changes all end in scrollTo, which clamps the offset, sets both
 * bar positions and shifts the content window by the negated offset. scrolled_ keeps the offset
 * last applied, so that a size change can apply it again against the new limits.
 */
#include "calculator/win32_form.h"

#include <algorithm>

#include "calculator/form_layout.h"
#include "pages/program_title.h"

namespace {

// One click on a scroll bar's arrow.
constexpr int kScrollLine = 16;

using antenna::calculator::kContentHeight;
using antenna::calculator::kContentWidth;

}  // namespace

Win32Form1::Win32Form1()
    : FormWindow(antenna::kProgramTitle, kStyle,
                 POINT{antenna::calculator::kLeft, antenna::calculator::kTop},
                 SIZE{kContentWidth, kContentHeight}) {
  controls().appendFocusOrder(
      antenna::win32::buildLayout(clientArea(), antenna::calculator::kFormRows, controls()));
  pages_ = std::make_unique<antenna::Win32CalculatorPages>(
      antenna::Program::CompactCalculator, clientArea(),
      POINT{antenna::calculator::kNotebookLeft, antenna::calculator::kNotebookTop}, controls());
  // WM_SIZE is passed over while pages_ is null, so the bars get their first ranges here.
  updateScrollBars();
  FormCreate();
  finishCreation();
}

// Called here, destroy() runs while pages_ still exists and virtual calls still reach this class;
// in the base destructor neither would hold.
Win32Form1::~Win32Form1() { destroy(); }

void Win32Form1::FormCreate() { pages_->FormCreate(); }

std::optional<LRESULT> Win32Form1::handleMore(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED && pages_ != nullptr) updateScrollBars();
      return 0;
    case WM_HSCROLL:
      scroll(SB_HORZ, LOWORD(wParam));
      return 0;
    case WM_VSCROLL:
      scroll(SB_VERT, LOWORD(wParam));
      return 0;
    case WM_MOUSEWHEEL: {
      // One notch forward is a delta of 120, which lowers the vertical offset by 3 * 16 = 48
      // pixels.
      const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
      scrollTo(scrolled_.x, scrolled_.y - notches * 3 * kScrollLine);
      return 0;
    }
    default:
      return std::nullopt;
  }
}

void Win32Form1::updateScrollBars() {
  RECT client;
  GetClientRect(window(), &client);
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_PAGE;
  info.nMin = 0;
  // The range is inclusive, hence the - 1. With content 633 wide and a client width of 400, the
  // bar's last position is 632 - 400 + 1 = 233, the same limit that scrollTo computes.
  info.nMax = kContentWidth - 1;
  info.nPage = static_cast<UINT>(std::max<LONG>(client.right, 0));
  SetScrollInfo(window(), SB_HORZ, &info, TRUE);
  // Showing one bar narrows the other dimension: read the client area again.
  GetClientRect(window(), &client);
  info.nMax = kContentHeight - 1;
  info.nPage = static_cast<UINT>(std::max<LONG>(client.bottom, 0));
  SetScrollInfo(window(), SB_VERT, &info, TRUE);
  GetClientRect(window(), &client);
  // The vertical bar may just have appeared or gone, which changes the width, so the horizontal
  // page is set a second time.
  info.nMax = kContentWidth - 1;
  info.nPage = static_cast<UINT>(std::max<LONG>(client.right, 0));
  SetScrollInfo(window(), SB_HORZ, &info, TRUE);
  // A larger window lowers the greatest offset: at offset 233, widening the client area from 400
  // to 500 pulls the content back to 133.
  scrollTo(scrolled_.x, scrolled_.y);
}

void Win32Form1::scrollTo(int x, int y) {
  RECT client;
  GetClientRect(window(), &client);
  // The inner max keeps the upper bound from going below 0 when the window is larger than the
  // content; std::clamp is undefined for crossed bounds.
  x = std::clamp(x, 0, std::max(0, kContentWidth - static_cast<int>(client.right)));
  y = std::clamp(y, 0, std::max(0, kContentHeight - static_cast<int>(client.bottom)));
  SetScrollPos(window(), SB_HORZ, x, TRUE);
  SetScrollPos(window(), SB_VERT, y, TRUE);
  if (x == scrolled_.x && y == scrolled_.y) return;
  scrolled_ = POINT{x, y};
  // The content moves as one piece; every control keeps its place on it.
  SetWindowPos(clientArea().window(), nullptr, -x, -y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The SB_LINEUP, SB_PAGEUP and SB_TOP families have the same values as their left and right
// counterparts, so one switch serves both bars.
void Win32Form1::scroll(int bar, WORD request) {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  GetScrollInfo(window(), bar, &info);
  int position = info.nPos;
  switch (request) {
    case SB_LINEUP: position -= kScrollLine; break;
    case SB_LINEDOWN: position += kScrollLine; break;
    case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
    case SB_THUMBTRACK:
    // nTrackPos holds the full 32-bit thumb position; the message itself carries only 16 bits.
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = 0; break;
    // Lies past the last reachable position; scrollTo clamps it.
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
  }
  if (bar == SB_HORZ) {
    scrollTo(position, scrolled_.y);
  } else {
    scrollTo(scrolled_.x, position);
  }
}
