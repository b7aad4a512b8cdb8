#pragma once
// The controls of one Win32 window, by name: the window of each, the row it
// was built from and the panel it stands on; the order the Tab key walks; and
// the fonts the controls draw with, kept until the window goes.
//
//   ControlSet controls;  buildLayout(*page, rows, controls);
//   controls.find("Edit1")      -> the EDIT of row Edit1
//   controls.panelOf("Image2")  -> the panel that paints picture Image2
//
// Tab order and z-order differ in the layout tables, and Windows' dialog
// navigation would walk the z-order; so the Tab key is not left to the dialog
// manager but walks the set's own focus order (moveFocus).
#include <windows.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "forms/layout_rows.h"
#include "win32/controls/panel.h"

namespace antenna::win32 {

class ControlSet {
 public:
  ControlSet() = default;
  ControlSet(const ControlSet&) = delete;
  ControlSet& operator=(const ControlSet&) = delete;
  ~ControlSet();

  // The named control's window (a group box: its panel). Unknown names, and
  // picture boxes, which are no windows: std::logic_error.
  HWND find(std::string_view name) const;
  // The row the control was built from (its text not kept).
  const forms::ControlRow& row(std::string_view name) const;
  // The panel the control stands on.
  Panel& panelOf(std::string_view name) const;
  bool contains(std::string_view name) const;
  // Names in row order, pictures included.
  const std::vector<std::string>& names() const { return order_; }

  // Appends to the Tab key's order.
  void appendFocusOrder(const std::vector<HWND>& windows);
  const std::vector<HWND>& focusOrder() const { return focus_; }
  // Moves the focus from `from` to the next (previous) control of the focus
  // order that can take it now: shown, enabled, and for radio buttons the
  // selected one. Returns false when no control can.
  bool moveFocus(HWND from, bool backwards);

  // A font with the look, chosen for `sample` (the caption it will draw);
  // owned by the set.
  HFONT font(const forms::FontLook& look, std::wstring_view sample);

  // Registers a control (buildLayout does for every row; a notebook for its
  // tab control).
  void add(const forms::ControlRow& row, HWND window, Panel& panel);

 private:
  struct Entry {
    forms::ControlRow row;
    HWND window;
    Panel* panel;
  };
  const Entry& entry(std::string_view name) const;

  std::map<std::string, Entry, std::less<>> controls_;
  std::vector<std::string> order_;
  std::vector<HWND> focus_;
  std::vector<HFONT> fonts_;
};

}  // namespace antenna::win32
