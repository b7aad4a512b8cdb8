/*
 * One pass counts code points and remembers the byte where the twenty-fifth begins, which is the
 * cut.
 */
#include "forms/long_text_cut.h"

namespace antenna::forms {

LongTextCut cutLongText(std::string_view text) {
  std::size_t points = 0, startBytes = text.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (points == kQuotedStartCodePoints) startBytes = i;
    ++points;
  }
  // 32 points stay whole; 33 are cut to 24.
  if (points <= kQuotedStartCodePoints + 8) return {text, points, false};
  return {text.substr(0, startBytes), points, true};
}

}  // namespace antenna::forms
