#pragma once
// Every text of the tuner window in Chinese and English, UTF-8.
//   text(TextId::kWindowTitle, Language::kChinese) -> "13.56MHz 天线调谐工作台"
//   text(TextId::kWindowTitle, Language::kEnglish) -> "13.56 MHz Antenna Tuning Workbench"
//   text(TextId::kCoilInductanceCaption, either)   -> "L (nH)"
//   text(TextId::kNone, either)                    -> ""
//   textWith(TextId::kReadOutYield, kEnglish, {"14.8", "1000"}) -> "14.8 (of 1000 trials)"
#include <initializer_list>
#include <string>
#include <string_view>

#include "forms/tuner/language.h"
#include "forms/tuner/text_ids.h"

namespace antenna::forms::tuner {

// An id outside the enum (a cast gone wrong) gives "" rather than reading
// past the table.
std::string_view text(TextId id, Language language);

// The text with {1}, {2}, ... replaced by `fill`'s items in order, so each
// language puts the numbers where its sentence needs them. A place with no
// item in `fill` is left empty.
std::string textWith(TextId id, Language language, std::initializer_list<std::string_view> fill);

}  // namespace antenna::forms::tuner
