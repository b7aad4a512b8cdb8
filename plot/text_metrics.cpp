#include "plot/text_metrics.h"

#include <cstdint>

namespace antenna::plot {

namespace {

// The advance of one code point in em, rounded up from DejaVu Sans, which is
// the widest of the faces the plots are read in.
double advance_em(std::uint32_t c) {
  if (c == ' ') return 0.32;
  if (c == '.' || c == ',' || c == ':' || c == ';' || c == '\'' || c == '|' || c == '!' ||
      c == 'i' || c == 'j' || c == 'l')
    return 0.35;
  if (c == '(' || c == ')' || c == '[' || c == ']' || c == 'f' || c == 't' || c == 'r' || c == '-')
    return 0.42;
  if (c >= '0' && c <= '9') return 0.64;
  if (c >= 'A' && c <= 'Z') return (c == 'M' || c == 'W') ? 0.9 : 0.72;
  if (c == 'm' || c == 'w') return 0.9;
  if (c < 0x80) return 0.62;
  // Hangul, CJK, kana and full-width forms take a full em.
  if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0xA4CF) ||
      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
      (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
      (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000)
    return 1.0;
  return 0.72;  // Greek, symbols such as the minus sign, Ohm, degree
}

}  // namespace

double estimateTextWidth_px(std::string_view utf8, double size_px, bool bold) {
  double em = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    std::size_t length = 1;
    std::uint32_t c = lead;
    if (lead >= 0xF0) {
      length = 4;
      c = lead & 0x07u;
    } else if (lead >= 0xE0) {
      length = 3;
      c = lead & 0x0Fu;
    } else if (lead >= 0xC0) {
      length = 2;
      c = lead & 0x1Fu;
    }
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
    em += advance_em(c);
    i += length;
  }
  return em * size_px * (bold ? 1.08 : 1.0);
}

}  // namespace antenna::plot
