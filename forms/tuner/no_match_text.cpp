/*
 * Words why no match exists by picking a text for the failure and filling it with the engine's
 * numbers, scaled from base units to MHz, mS or pF. The digit count in each call sets how the
 * number reads, so it must stay in step with the engine's English reason.
 */
#include "forms/tuner/no_match_text.h"

#include <cmath>

#include "forms/tuner/texts.h"
#include "rf/plain_number.h"

namespace antenna::forms::tuner {
namespace {

std::string num(double v, int digits) {
  return rf::plainNumber(v, digits);
}

// Writes a plus or a true minus sign before the magnitude; zero gets no sign. The absolute value
// keeps a second minus out: -0.1254 becomes "−0.1254".
std::string signedNum(double v, int digits) {
  return (v > 0 ? "+" : v < 0 ? "\u2212" : "") + num(std::abs(v), digits);
}

}  // namespace

std::string noMatchText(rf::MatchFailure failure, const rf::MatchFailureFacts& f,
                        std::string_view engine_reason, Language language) {
  const std::string f0 = num(f.f0_Hz / 1e6, 4);
  switch (failure) {
    case rf::MatchFailure::kCoilSelfResonantBelowF0:
      return textWith(TextId::kNoMatchSelfResonantBelowCarrier, language,
                      {num(f.f_self_Hz / 1e6, 4), f0});
    case rf::MatchFailure::kCoilSelfResonanceTooClose:
      return textWith(TextId::kNoMatchSelfResonanceTooClose, language,
                      {num(f.f_self_Hz / 1e6, 4), f0, num(f.inductance_ratio, 3),
                       num(f.max_inductance_ratio, 3)});
    case rf::MatchFailure::kCoilBelowTargetQ:
      return textWith(TextId::kNoMatchCoilBelowTargetQ, language,
                      {f0, num(f.coil_Q, 3), num(f.target_Q, 3), signedNum(f.Rext_ohm, 4)});
    // Both conductances are in mS; the last is the target's own, so 50 Ohm gives 1e3 / 50 = 20.
    case rf::MatchFailure::kBranchConductanceTooHigh:
      return textWith(TextId::kNoMatchConductanceTooHigh, language,
                      {f0, num(f.conductance_S * 1e3, 4), num(f.R_target_ohm, 4),
                       num(1e3 / f.R_target_ohm, 4)});
    case rf::MatchFailure::kShuntCapacitorNegative:
      return textWith(TextId::kNoMatchShuntCapacitorNegative, language,
                      {signedNum(f.C_F / 1e-12, 5), num(f.R_target_ohm, 4)});
    case rf::MatchFailure::kSeriesCapacitorNegative:
      return textWith(TextId::kNoMatchSeriesCapacitorNegative, language,
                      {signedNum(f.C_F / 1e-12, 5)});
    case rf::MatchFailure::kNone:
      break;
  }
  // kNone and unlisted failures end here.
  return textWith(TextId::kNoMatch, language, {engine_reason});
}

}  // namespace antenna::forms::tuner
