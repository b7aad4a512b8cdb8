#pragma once
// The compact calculator's main window as both back ends build it: where it
// stands, how far its content reaches, the header controls and where the
// calculator notebook stands beneath them.
//
//   outer frame at (kLeft, kTop); client area kClientWidth x kClientHeight, over the
//   kContentWidth x kContentHeight content at its top-left;
//   kFormRows: Image8 (the header picture) and Label1 (the title banner over it);
//   TabbedNotebook1 at (kNotebookLeft, kNotebookTop) of the client area.
#include "forms/layout_rows.h"
#include "forms/program_title.h"

namespace antenna::forms::calculator {

// Screen position of the window's outer top-left corner.
inline constexpr int kLeft = 260;
inline constexpr int kTop = 118;

// The client area at the start. The window's outer size is 642 x 449; both
// toolkits size a window by its client area, so this is that size less a
// classic sizeable frame: 4 px on each side and a 19 px title bar
// (642 - 8 = 634, 449 - 27 = 422). It is a little larger than the content:
// a 1 px strip right of the notebook and a 5 px band below it show the
// window's background.
inline constexpr int kClientWidth = 634;
inline constexpr int kClientHeight = 422;

// How far the controls reach across and down the client area: the extent the
// scroll bars scroll over when the window is made smaller.
inline constexpr int kContentWidth = 633;
inline constexpr int kContentHeight = 417;

// The window's own controls; the calculator notebook follows them.
// clang-format off
inline constexpr ControlRow kFormRows[] = {
    // name    kind                           left top width height text           tab     container flags look
    {"Image8", ControlKind::PictureStretched, 0,   0,  625,  65},
    {"Label1", ControlKind::Label,            200, 16, 215,  16,    kProgramTitle, kNoTab, nullptr,  0,    &kTitleBannerLook},
};
// clang-format on

inline constexpr int kNotebookLeft = 0;
inline constexpr int kNotebookTop = 72;

}  // namespace antenna::forms::calculator
