#pragma once
// The program's name: window caption, application title (and so the caption of
// both report forms) and the title banner, the same in both programs.
#include "ui/layout_rows.h"

namespace antenna {
inline constexpr char kProgramTitle[] = "13.56MHz天线设计工具";

// The title banner's look: Song-style bold, yellow on opaque black, over the header.
inline constexpr ui::LabelLook kTitleBannerLook{
    .font = ui::FontLook{.face = ui::Typeface::TitleBanner, .pixelSize = 16, .bold = true},
    .colour = 0xFFFF00,
    .background = 0x000000,
};
}  // namespace antenna
