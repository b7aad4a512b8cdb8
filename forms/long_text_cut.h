#pragma once
// A text a window quotes back to the user, cut short when it is long: a paste
// of a million digits would make a sentence no box can show (a Windows
// message box grew 7,248 px wide and put its caption off the screen) and
// wrapping it takes a Windows edit minutes.
//
//   cutLongText("12mm")                -> {start "12mm", codePoints 4, whole}
//   cutLongText(1,000,000 × "1")       -> {start 24 × "1", codePoints 1000000, cut}
//
// Lengths count code points of UTF-8, so a cut never splits a character.
// A text up to eight code points over the start's length stays whole: cutting
// it would save less than the length note costs.
#include <cstddef>
#include <string_view>

namespace antenna::forms {

// Code points of a long text that are quoted before the ellipsis.
inline constexpr std::size_t kQuotedStartCodePoints = 24;

struct LongTextCut {
  std::string_view start;  // the whole text when it is not cut
  std::size_t codePoints = 0;
  bool cut = false;
};

LongTextCut cutLongText(std::string_view text);

}  // namespace antenna::forms
