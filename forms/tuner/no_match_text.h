#pragma once
// Why no match exists, in the window's language, from the engine's numbers:
// the same numbers, as many digits, as the engine's English reason shows.
//   noMatchText(kCoilBelowTargetQ, {f0 13.56 MHz, coil_Q 10.83, target_Q 35,
//               Rext -0.1254 Ohm}, reason, kEnglish)
//     -> "no match, the coil's own Q is below the target: ..."
#include <string>
#include <string_view>

#include "forms/tuner/language.h"
#include "rf/exact_match.h"

namespace antenna::forms::tuner {

// A failure the table does not word yet quotes `engine_reason`.
std::string noMatchText(rf::MatchFailure failure, const rf::MatchFailureFacts& facts,
                        std::string_view engine_reason, Language language);

}  // namespace antenna::forms::tuner
