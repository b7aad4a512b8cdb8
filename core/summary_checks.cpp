/*
 * Computes the summary page's figures as chains of checked extended-precision steps. The float
 * inputs widen without loss, and each numeric result is rounded to 32 bits once, as its last step.
 * Both qEstimate overloads form omega times L themselves and leave the rest to qualityFrom. No
 * state is kept between calls.
 */
#include "core/summary_checks.h"

#include "core/checked_arithmetic.h"
#include "core/ext_power.h"
#include "core/format_fixed2.h"
#include "core/round_to_float32.h"

namespace antenna {

namespace {

// 2 pi with pi taken as 3.14, the carrier in MHz and its angular frequency
// (6.28 * 13.56) in 10^6 rad/s, held exactly as written in extended precision.
constexpr long double kTwoPi = 6.28L;
constexpr long double kCarrierMHz = 13.56L;
constexpr long double kCarrierOmega = 85.1568L;
// Omega in 10^6 rad/s times an inductance in nH is 10^6 * 10^-9 = 10^-3 Ohm.
constexpr long double kNanohenryToOhm = 0.001L;
constexpr long double kToSquarePicoseconds = 1000.0L;  // 1 pF * 1 nH = 1000 ps^2
constexpr long double kToMegahertz = 1e6L;             // 1 / (1 ps) = 1e6 MHz
constexpr long double kPercent = 100.0L;
constexpr long double kSquareRoot = 0.5L;

// Q = omegaL / (Rant + Re): numerator first, then the total resistance.
float qualityFrom(long double omegaL, float rant, float re) {
  // Lant = 1000 nH at the carrier gives 85.1568 Ohm; over a total of 2.5 Ohm, q is about 34.06.
  const long double ohms = checkedMul(omegaL, kNanohenryToOhm);
  const long double resistance = checkedAdd(rant, re);
  const long double q = checkedDiv(ohms, resistance);
  return roundToFloat32(q);
}

}  // namespace

std::array<std::string, 5> summaryTransfer(float rant, float lant, float rext, float cs, float cp) {
  return {formatFixed2(rant), formatFixed2(lant), formatFixed2(rext), formatFixed2(cs),
          formatFixed2(cp)};
}

float resonanceFrequency(float lant, float cs, float cp) {
  // With Cs + Cp = 100 pF and Lant = 1000 nH, x ends at 10^8 ps^2, the root is 10^4 ps, the period
  // 62800 ps and fr about 15.92 MHz.
  long double x = checkedAdd(cs, cp);
  x = checkedMul(x, lant);
  x = checkedMul(x, kToSquarePicoseconds);
  const long double root = extPower(x, kSquareRoot);
  const long double period = checkedMul(root, kTwoPi);
  const long double fr = checkedDiv(kToMegahertz, period);
  return roundToFloat32(fr);
}

float resonanceDeviation(float fr) {
  long double deviation = checkedSub(fr, kCarrierMHz);
  deviation = checkedDiv(deviation, kCarrierMHz);
  deviation = checkedMul(deviation, kPercent);
  return roundToFloat32(deviation);
}

ResonanceCheck resonanceCheck(float lant, float cs, float cp) {
  ResonanceCheck out;
  out.fr = resonanceFrequency(lant, cs, cp);
  // Works from the already rounded fr, so the percentage belongs to exactly the frequency returned
  // beside it.
  out.deviation = resonanceDeviation(out.fr);
  return out;
}

float qEstimate(float rant, float lant, float re, float fr) {
  long double omegaL = checkedMul(kTwoPi, fr);
  omegaL = checkedMul(omegaL, lant);
  return qualityFrom(omegaL, rant, re);
}

float qEstimate(float rant, float lant, float re) {
  const long double omegaL = checkedMul(kCarrierOmega, lant);
  return qualityFrom(omegaL, rant, re);
}

}  // namespace antenna
