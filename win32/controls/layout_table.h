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
// A screen reader reads each label by its text; the other controls take their
// names from the caption table beside the rows (nameByCaptions in
// win32/controls/accessible_name.h).
// Every control's window text is the row's text (a memo's lines joined by
// CR LF); its font is the window font "MS Sans Serif" 11 px, or the bundled
// face where that lacks the caption's glyphs (win32/controls/bundled_fonts.h).
//
// Z-order: windowed controls lie in row order from the top down, as Windows
// groups radio buttons that way, and a later control that overlaps an
// earlier one is lifted above it; labels lie beneath them all. The Tab key
// walks the ControlSet's focus order instead (win32/controls/control_set.h).
#include <windows.h>

#include <span>
#include <vector>

#include "forms/layout_rows.h"
#include "win32/controls/control_set.h"
#include "win32/controls/panel.h"

namespace antenna::win32 {

// Creates the rows' controls on `panel`, in row order, and registers them in
// `controls`. Returns the windowed controls in tab order (a group box's own
// controls in its place), which the caller appends to the focus order.
std::vector<HWND> buildLayout(Panel& panel, std::span<const forms::ControlRow> rows,
                              ControlSet& controls);

}  // namespace antenna::win32
