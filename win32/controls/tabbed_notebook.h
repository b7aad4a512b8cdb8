#pragma once
// A classic tabbed notebook on Win32: a tab control with one panel per page,
// one page shown at a time. Every page's client area lies 4 px right of and
// 24 px below the notebook's top-left corner, and 8 px narrower and 28 px
// lower than the notebook, as in the layout tables.
//
//   TabbedNotebook nb(*window, {0, 72, 633, 417}, "TabbedNotebook1", captions, controls);
//   nb.page(1).window()  -> a panel at (4, 96) of the window, 625 x 317
//   nb.currentIndex()    -> 0   (the first page shows until a tab is chosen)
//
// The tab control is registered in the ControlSet under the notebook's name
// and is the first stop of the Tab key; the pages' controls follow, each page
// in its own order, those of hidden pages being skipped.
#include <windows.h>

#include <span>
#include <vector>

#include "win32/controls/control_set.h"
#include "win32/controls/panel.h"

namespace antenna::win32 {

class TabbedNotebook {
 public:
  static constexpr int kPageLeft = 4;
  static constexpr int kPageTop = 24;
  static constexpr int kPageInsetWidth = 8;
  static constexpr int kPageInsetHeight = 28;

  // `bounds` on the parent panel's client area; captions in UTF-8.
  TabbedNotebook(Panel& parent, RECT bounds, const char* name,
                 std::span<const char* const> captions, ControlSet& controls);

  HWND tabs() const { return tabs_; }
  int pageCount() const { return static_cast<int>(pages_.size()); }
  Panel& page(int index) const { return *pages_.at(static_cast<std::size_t>(index)); }
  int currentIndex() const;
  // Shows page `index` and selects its tab, as a click on the tab does.
  void setCurrentIndex(int index);

 private:
  void showSelected();

  HWND tabs_;
  std::vector<Panel*> pages_;  // owned by their windows
};

}  // namespace antenna::win32
