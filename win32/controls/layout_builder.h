#pragma once
// Layout tables on Win32: the rows of forms/layout_rows.h turned into Windows
// controls on a panel, with the guarantees listed there (geometry, z-order,
// tab order), so both back ends build the same windows from one description.
//
//   ControlSet controls;
//   buildLayout(*page, calculatorPageRows(Program::CompactCalculator, 1), controls);
//   controls.find("Edit1")   -> the EDIT showing "Edit1", 73 x 21 at (520, 24) of the page
//   controls.find("Label7")  -> a STATIC sized to "有效圈数N:" at (440, 24)
//
// The kinds become:
//   label            STATIC drawn by its panel: transparent, sized to its caption
//   edit field       EDIT with a client edge, 21 px high
//   (bit) button     BUTTON
//   group box        a panel holding a BUTTON group-box frame and the rows
//                    naming it as their container
//   radio button     BUTTON auto radio; those of one container exclude each other
//                    and the selection is only read, never acted on
//   memo             multi-line EDIT, word-wrapped; a vertical scroll bar when
//                    the row asks for one
//   picture box      painted by the panel (win32/controls/panel.h), not a window
// A screen reader reads each label by its text (win32/controls/accessible_name.h);
// the other controls take their names from the caption table beside the
// rows (nameByCaptions).
// Every control's window text is the row's text (a memo's lines joined by
// CR LF); its font is the window font "MS Sans Serif" 11 px, or the bundled
// face where that lacks the caption's glyphs (win32/controls/bundled_fonts.h).
//
// Z-order: windowed controls lie in row order from the top down, as Windows
// groups radio buttons that way, and a later control that overlaps an
// earlier one is lifted above it; labels lie beneath them all. Tab order and
// z-order differ in the tables, and Windows' dialog navigation would walk the
// z-order; so the Tab key is not left to the dialog manager but walks
// ControlSet's own focus order (moveFocus).
#include <windows.h>

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/layout_rows.h"
#include "win32/controls/panel.h"

namespace antenna::win32 {

// The controls of one window, by name, and the order the Tab key walks.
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

  // Registers a control built outside buildLayout (a notebook).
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

// Creates the rows' controls on `panel`, in row order, and registers them in
// `controls`. Returns the windowed controls in tab order (a group box's own
// controls in its place), which the caller appends to the focus order.
std::vector<HWND> buildLayout(Panel& panel, std::span<const forms::ControlRow> rows,
                              ControlSet& controls);

// Names the controls of the caption rows for a screen reader by the captions
// they list, as the Qt windows do (forms::CaptionRow):
//   {"Edit1", "Label7"}                     Edit1 is read "有效圈数N:"
//   {"Edit16", "RadioButton1", "Label22"}   Edit16 is read "矩形 X"
// Labels keep their own text as their name.
void nameByCaptions(const ControlSet& controls, std::span<const forms::CaptionRow> captions);

// The window text as UTF-8, and written from UTF-8.
std::string controlText(HWND control);
void setControlText(HWND control, std::string_view utf8);

}  // namespace antenna::win32
