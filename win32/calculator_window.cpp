/*
 * Shows content of fixed size in a sizeable frame and scrolls it by moving the client-area panel.
 * handleMore passes bar requests to scroll, which works out a position, and wheel turns straight
 * to scrollTo, which clamps the offset, stores it in scrolled_ and moves the panel. A resize
 * recomputes both bars and then clamps the old offset again.
 */
#include "win32/calculator_window.h"

#include <algorithm>

#include "forms/calculator_form.h"
#include "forms/program_title.h"
#include "win32/controls/layout_table.h"

namespace antenna::win32 {

namespace {

// One click on a scroll bar's arrow.
constexpr int kScrollLine = 16;

using forms::calculator::kContentHeight;
using forms::calculator::kContentWidth;

}  // namespace

CalculatorWindow::CalculatorWindow()
    : FormWindow(forms::kProgramTitle, kStyle,
                 POINT{forms::calculator::kLeft, forms::calculator::kTop},
                 SIZE{forms::calculator::kClientWidth, forms::calculator::kClientHeight},
                 SIZE{kContentWidth, kContentHeight}) {
  controls().appendFocusOrder(
      buildLayout(clientArea(), forms::calculator::kFormRows, controls()));
  pages_ = std::make_unique<CalculatorPageSet>(
      Program::CompactCalculator, clientArea(),
      POINT{forms::calculator::kNotebookLeft, forms::calculator::kNotebookTop}, controls());
  updateScrollBars();
  FormCreate();
  finishCreation();
}

// Destroys the window while pages_ and this class's handleMore still exist; once the base
// destructor runs, both are gone.
CalculatorWindow::~CalculatorWindow() { destroy(); }

void CalculatorWindow::FormCreate() { pages_->FormCreate(); }

std::optional<LRESULT> CalculatorWindow::handleMore(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_SIZE:
      // pages_ is null until the constructor has built the pages, and a minimized window has no
      // useful client area to measure.
      if (wParam != SIZE_MINIMIZED && pages_ != nullptr) updateScrollBars();
      return 0;
    case WM_HSCROLL:
      scroll(SB_HORZ, LOWORD(wParam));
      return 0;
    case WM_VSCROLL:
      scroll(SB_VERT, LOWORD(wParam));
      return 0;
    case WM_MOUSEWHEEL: {
      // One notch is a delta of 120 and moves 3 * 16 = 48 px; a positive delta lowers the offset,
      // towards the top.
      const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
      scrollTo(scrolled_.x, scrolled_.y - notches * 3 * kScrollLine);
      return 0;
    }
    default:
      return std::nullopt;
  }
}

void CalculatorWindow::updateScrollBars() {
  RECT client;
  GetClientRect(window(), &client);
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_PAGE;
  info.nMin = 0;
  // nMax is inclusive, hence the - 1. With content 633 wide and a page of 600, the last position
  // is 632 - 600 + 1 = 33, the same limit scrollTo computes. A page that covers the range hides
  // the bar.
  info.nMax = kContentWidth - 1;
  info.nPage = static_cast<UINT>(std::max<LONG>(client.right, 0));
  SetScrollInfo(window(), SB_HORZ, &info, TRUE);
  // Showing one bar narrows the other dimension: read the client area again.
  GetClientRect(window(), &client);
  info.nMax = kContentHeight - 1;
  info.nPage = static_cast<UINT>(std::max<LONG>(client.bottom, 0));
  SetScrollInfo(window(), SB_VERT, &info, TRUE);
  // The vertical bar may just have taken width: a client 634 wide holds the 633 px content, but
  // with a 17 px bar only 617 remain and the horizontal bar is needed after all.
  GetClientRect(window(), &client);
  info.nMax = kContentWidth - 1;
  info.nPage = static_cast<UINT>(std::max<LONG>(client.right, 0));
  SetScrollInfo(window(), SB_HORZ, &info, TRUE);
  // A window that grew may leave the old offset beyond the new limit; scrollTo pulls it back.
  scrollTo(scrolled_.x, scrolled_.y);
}

void CalculatorWindow::scrollTo(int x, int y) {
  RECT client;
  GetClientRect(window(), &client);
  x = std::clamp(x, 0, std::max(0, kContentWidth - static_cast<int>(client.right)));
  y = std::clamp(y, 0, std::max(0, kContentHeight - static_cast<int>(client.bottom)));
  // Set before the early return, so the bars show the clamped position even when the content does
  // not have to move.
  SetScrollPos(window(), SB_HORZ, x, TRUE);
  SetScrollPos(window(), SB_VERT, y, TRUE);
  if (x == scrolled_.x && y == scrolled_.y) return;
  scrolled_ = POINT{x, y};
  // The content moves as one piece; every control keeps its place on it.
  SetWindowPos(clientArea().window(), nullptr, -x, -y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CalculatorWindow::scroll(int bar, WORD request) {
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
    // Taken from nTrackPos, which has 32 bits; the position packed in the message has only 16.
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = 0; break;
    // Lies beyond the last reachable position; scrollTo clamps it, as it does line and page steps
    // past either end.
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
  }
  if (bar == SB_HORZ) {
    scrollTo(position, scrolled_.y);
  } else {
    scrollTo(scrolled_.x, position);
  }
}

}  // namespace antenna::win32
