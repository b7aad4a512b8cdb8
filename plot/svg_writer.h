#pragma once
// A figure as a standalone SVG 1.1 document that any browser or vector editor
// opens. Coordinates carry two decimals (a hundredth of a pixel), nothing that
// is not a finite number is ever written (a curve is broken at such a point, a
// shape with one is left out), and every text is escaped and made valid UTF-8.
//   toSvg(figure) -> "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=... version=\"1.1\"
//   ..." escapeXml("R < 5 & \"Q\"") -> "R &lt; 5 &amp; &quot;Q&quot;"
#include <string>
#include <string_view>

#include "plot/figure.h"

namespace antenna::plot {

// Throws std::invalid_argument when the figure's size is not a positive finite number.
std::string toSvg(const Figure& figure);

// Text for XML content and attributes: & < > " ' escaped, invalid UTF-8 and
// control characters (which XML 1.0 forbids) replaced by U+FFFD, tabs and
// line breaks by spaces.
std::string escapeXml(std::string_view text);

// The font list the SVG names: common sans-serif faces on Linux, Windows and
// macOS, CJK faces for Chinese labels, then the generic family.
extern const char* const kSvgFontFamily;

}  // namespace antenna::plot
