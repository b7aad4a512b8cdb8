#pragma once
// Every text of the tuner window in Chinese and English, UTF-8.
//   text(TextId::kWindowTitle, Language::kChinese) -> "13.56MHz 天线调谐工作台"
//   text(TextId::kWindowTitle, Language::kEnglish) -> "13.56 MHz Antenna Tuning Workbench"
//   text(TextId::kCoilInductanceCaption, either)   -> "L (nH)"
//   text(TextId::kNone, either)                    -> ""
#include <string_view>

#include "forms/tuner/language.h"
#include "forms/tuner/text_ids.h"

namespace antenna::forms::tuner {

// An id outside the enum (a cast gone wrong) gives "" rather than reading
// past the table.
std::string_view text(TextId id, Language language);

}  // namespace antenna::forms::tuner
