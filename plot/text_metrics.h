#pragma once
// How wide a text will be, without a font: the layout needs it to keep tick
// labels, legends and notes from overlapping, and the back ends' fonts are not
// at hand. The estimate errs wide for the common sans-serif faces (DejaVu Sans,
// Arial, Segoe UI: digits 0.55-0.64 em) so that room is never short.
//   estimateTextWidth_px("13.56", 12) -> 34.9  (four digits at 0.64 em, the point 0.35 em)
#include <string_view>

namespace antenna::plot {

// Width of a UTF-8 text in pixels at a font size in pixels. Wide scripts
// (CJK, full-width forms) count 1 em a character.
double estimateTextWidth_px(std::string_view utf8, double size_px, bool bold = false);

}  // namespace antenna::plot
