#pragma once
// The compact calculator's main window as both back ends build it: where it
// stands, how far its content reaches, the header controls and where the
// calculator notebook stands beneath them.
//
//   outer frame at (kLeft, kTop); the client area shows kContentWidth x kContentHeight;
//   kFormRows: Image8 (the header picture) and Label1 (the title banner over it);
//   TabbedNotebook1 at (kNotebookLeft, kNotebookTop) of the client area.
#include "forms/layout_rows.h"
#include "forms/program_title.h"

namespace antenna::forms::calculator {

// Screen position of the window's outer top-left corner.
inline constexpr int kLeft = 260;
inline constexpr int kTop = 118;

// How far the controls reach across and down the client area: the extent the
// scroll bars scroll over when the window is made smaller.
inline constexpr int kContentWidth = 633;
inline constexpr int kContentHeight = 417;

// The window's own controls; the calculator notebook follows them.
inline constexpr ControlRow kFormRows[] = {
    // name     kind                             left top  width height text
    {"Image8", ControlKind::PictureStretched, 0, 0, 625, 65},
    {"Label1", ControlKind::Label, 200, 16, 215, 16, kProgramTitle, kNoTab, nullptr, 0,
     &kTitleBannerLook},
};

inline constexpr int kNotebookLeft = 0;
inline constexpr int kNotebookTop = 72;

}  // namespace antenna::forms::calculator
