/*
 * Builds a tab control and, for each caption, a sibling panel laid over its page area. Tab and
 * panel share one index, so the control's current selection decides which panel is visible; no
 * separate page number is stored. A click and setCurrentIndex both end in showSelected.
 */
#include "win32/controls/tabbed_notebook.h"

#include <commctrl.h>

#include <stdexcept>
#include <string>

#include "forms/notebook_table.h"
#include "win32/controls/wide_text.h"

namespace antenna::win32 {

TabbedNotebook::TabbedNotebook(Panel& parent, RECT bounds, const char* name,
                   std::span<const char* const> captions, ControlSet& controls) {
  const int width = bounds.right - bounds.left;
  const int height = bounds.bottom - bounds.top;
  tabs_ = CreateWindowExW(0, WC_TABCONTROLW, L"",
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | TCS_SINGLELINE,
                          bounds.left, bounds.top, width, height, parent.window(), nullptr,
                          GetModuleHandleW(nullptr), nullptr);
  if (tabs_ == nullptr) throw std::runtime_error(std::string("cannot create notebook ") + name);
  std::wstring allCaptions;
  for (const char* caption : captions) allCaptions += wideFromUtf8(caption);
  SendMessageW(tabs_, WM_SETFONT,
               reinterpret_cast<WPARAM>(controls.font(forms::FontLook{}, allCaptions)), FALSE);
  // Each tab its caption's width and the padding: the control's own minimum
  // tab width made a short caption ("关于") about twice as wide as its text.
  SendMessageW(tabs_, TCM_SETMINTABWIDTH, 0, 0);
  // The horizontal padding applies to each side of the caption, hence half the total.
  SendMessageW(tabs_, TCM_SETPADDING, 0, MAKELPARAM(forms::kTabCaptionPadding_px / 2, 3));
  SetWindowPos(tabs_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

  // Bounds {0, 72, 633, 417} give width 633 and height 345, so the page runs from (4, 96) to (629,
  // 413), which is 625 x 317.
  const RECT pageBounds{bounds.left + kPageLeft, bounds.top + kPageTop,
                        bounds.left + width - kPageInsetWidth + kPageLeft,
                        bounds.top + height - kPageInsetHeight + kPageTop};
  for (const char* caption : captions) {
    std::wstring text = wideFromUtf8(caption);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    // The count of pages so far is the next index, which keeps tab i and page i paired.
    const auto index = static_cast<int>(pages_.size());
    SendMessageW(tabs_, TCM_INSERTITEMW, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
    Panel* page = Panel::create(parent.window(), pageBounds, text);
    // Above the tab control, which would otherwise paint over it.
    SetWindowPos(page->window(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    pages_.push_back(page);
  }

  // Registered as the container it is, with its own bounds.
  forms::ControlRow row{name, forms::ControlKind::GroupBox, bounds.left, bounds.top, width, height};
  controls.add(row, tabs_, parent);
  controls.appendFocusOrder({tabs_});
  // The handler captures this, so the notebook must stay at its address for as long as the panel
  // can call it.
  parent.onActivate(tabs_, [this] { showSelected(); });
  // TCM_SETCURSEL sends no selection notification to the parent, so showSelected has to be called
  // explicitly, here and in setCurrentIndex.
  SendMessageW(tabs_, TCM_SETCURSEL, 0, 0);
  showSelected();
}

int TabbedNotebook::currentIndex() const {
  return static_cast<int>(SendMessageW(tabs_, TCM_GETCURSEL, 0, 0));
}

void TabbedNotebook::setCurrentIndex(int index) {
  // An index outside the pages leaves the selection as it is.
  if (index < 0 || index >= pageCount()) return;
  SendMessageW(tabs_, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
  showSelected();
}

void TabbedNotebook::showSelected() {
  // With no tab selected this is -1, which matches no page and hides them all.
  const int current = currentIndex();
  for (int i = 0; i < pageCount(); ++i) {
    ShowWindow(page(i).window(), i == current ? SW_SHOW : SW_HIDE);
  }
}

}  // namespace antenna::win32
