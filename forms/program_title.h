#pragma once
// The program's name: window caption, application title (and so the caption of
// both report forms) and the title banner, the same in both programs.
#include "forms/layout_rows.h"

namespace antenna::forms {
inline constexpr char kProgramTitle[] = "13.56MHz天线设计工具";

// The title banner's look: Song-style bold, yellow on opaque black, over the header.
inline constexpr LabelLook kTitleBannerLook{
    .font = FontLook{.face = Typeface::TitleBanner, .pixelSize = 16, .bold = true},
    .colour = 0xFFFF00,
    .background = 0x000000,
};
}  // namespace antenna::forms
