#pragma once
// Why a design file is refused, in the window's language: the file, the key
// at fault and what it holds there; a value a field refuses is worded as the
// field's own refusal, naming the field as its screen reader does.
//   d.json without "Za_ohm", kChinese -> "d.json：缺少“Za_ohm”"
//   d.json with "L_H": -1e-6, kEnglish
//     -> "d.json: \"coil.typed.L_H\": Coil inductance L (nH): must be greater than zero (got
//         -1000 nH)"
#include <string>
#include <string_view>

#include "forms/tuner/language.h"
#include "logic/tuner/design_file.h"

namespace antenna::forms::tuner {

std::string designRefusalText(std::string_view designPath,
                              const antenna::tuner::DesignLoad& load, Language language);

}  // namespace antenna::forms::tuner
