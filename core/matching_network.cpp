#include "core/matching_network.h"

#include "core/checked_arithmetic.h"
#include "core/ext_power.h"
#include "core/round_to_float32.h"

namespace antenna {

namespace {

// omega = 6.28 * 13.56 (pi taken as 3.14) in 10^6 rad/s, and its square,
// both held exactly as written in extended precision.
constexpr long double kOmega = 85.1568L;
constexpr long double kOmegaSquared = 7251.68058624L;
constexpr long double kNanohenryToOhm = 0.001L;  // with omega: omega * L in Ohm
constexpr long double kTargetQ = 35.0L;
constexpr long double kFeedImpedance = 50.0L;  // Ohm
constexpr long double kToPicofarad = 1e9L;     // with omega^2 and L in nH
constexpr long double kSquareRoot = 0.5L;

// C0 = 1e9 / (omega^2 * Lant) in pF, the total capacitance resonating Lant.
// Never rounded to 32 bits; formed afresh wherever it is needed.
long double resonatingCapacitance(float lant) {
  const long double omegaSquaredL = checkedMul(kOmegaSquared, lant);
  return checkedDiv(kToPicofarad, omegaSquaredL);
}

}  // namespace

float matchingRext(float lant, float rant) {
  long double total = checkedMul(kOmega, lant);
  total = checkedMul(total, kNanohenryToOhm);
  total = checkedDiv(total, kTargetQ);
  const long double rext = checkedSub(total, rant);
  return roundToFloat32(rext);
}

// The square root first, then C0, then the product: with Lant zero the root
// of zero is +0 without a fault and C0 then faults on the division.
float matchingCs(float lant, float rant, float rext) {
  const long double series = checkedAdd(rext, rant);
  const long double ratio = checkedDiv(series, kFeedImpedance);
  const long double root = extPower(ratio, kSquareRoot);
  const long double c0 = resonatingCapacitance(lant);
  const long double cs = checkedMul(root, c0);
  return roundToFloat32(cs);
}

float matchingCp(float lant, float cs) {
  const long double c0 = resonatingCapacitance(lant);
  const long double cp = checkedSub(c0, cs);
  return roundToFloat32(cp);
}

MatchingNetwork matchingNetwork(float lant, float rant) {
  MatchingNetwork out;
  out.rext = matchingRext(lant, rant);
  out.cs = matchingCs(lant, rant, out.rext);
  out.cp = matchingCp(lant, out.cs);
  return out;
}

}  // namespace antenna
