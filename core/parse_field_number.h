#pragma once
// parseFieldNumber(text): a field text to an extended number, or
// CalcFault(EConvertError) "'<text>' is not a valid floating point value" with
// the whole text exactly as read. Digits before and after the separator form
// one integer scaled once, so "0.13" is 13 / 100 with a single rounding.
//   " 60.5 " -> 60.5      "+.5" -> 0.5     "." -> 0      "-." -> -0
//   "1e" -> 1             "1e0000000001" -> 10           "1e500" -> ~1e500
//   "", "+", "E5", "1,5", "1.5.2", "12mm", "1e5000", "1E4999" -> EConvertError
// Every arithmetic event inside is held back: the environment is exactly as
// before when it returns or throws, with nothing pending.
#include <string_view>

#include "core/extended_format.h"

namespace antenna {
long double parseFieldNumber(std::string_view text);
}
