#include "core/coil.h"

#include "core/checked_arithmetic.h"
#include "core/ext_exp.h"
#include "core/ext_ln.h"
#include "core/round_to_float32.h"

namespace antenna {

namespace {

// Constants exactly as the estimates use them. The resistivity of copper and
// the exponent stay in extended precision; pi is taken as 3.14 on purpose.
constexpr long double kCopperResistivity = 1.724e-8L;  // Ohm m
constexpr long double kSkinFactor = 5.0L;              // R(13.56 MHz) / R(dc)
constexpr long double kMillimetresPerMetre = 1000.0L;
constexpr long double kTurnsExponent = 1.8L;
constexpr long double kMillimetresPerCentimetre = 10.0L;
constexpr long double kInductanceFactor = 2.0L;
constexpr long double kPi = 3.14L;

}  // namespace

float shapeFactor(CoilShape shape) {
  return shape == CoilShape::Circular ? 1.07f : 1.47f;
}

long double coilPerimeter(CoilShape shape, long double a, long double b, long double d) {
  if (shape == CoilShape::Circular) return checkedMul(d, kPi);
  const long double sides = checkedAdd(a, b);
  return checkedMul(sides, 2.0L);
}

float coilResistance(const CoilInputs& in) {
  long double numerator = checkedMul(kCopperResistivity, in.turns);
  numerator = checkedMul(numerator, in.perimeter);
  numerator = checkedMul(numerator, kSkinFactor);
  numerator = checkedMul(numerator, kMillimetresPerMetre);
  const long double section = checkedMul(in.thickness, in.width);
  const long double rant = checkedDiv(numerator, section);
  return roundToFloat32(rant);
}

// The length term B comes before the turns factor P, so a zero perimeter
// faults in ln(l / D) even when N is not a valid number of turns either.
float coilInductance(const CoilInputs& in) {
  const long double ratio = checkedDiv(in.perimeter, in.width);
  const long double logRatio = extLn(ratio);
  const long double shapeTerm =
      checkedSub(logRatio, static_cast<long double>(shapeFactor(in.shape)));
  long double lengthCm = checkedDiv(in.perimeter, kMillimetresPerCentimetre);
  lengthCm = checkedMul(lengthCm, kInductanceFactor);
  const long double lengthTerm = checkedMul(shapeTerm, lengthCm);

  const long double logTurns = extLn(in.turns);
  const long double turnsExponent = checkedMul(logTurns, kTurnsExponent);
  const long double turnsFactor = extExp(turnsExponent);

  const long double lant = checkedMul(turnsFactor, lengthTerm);
  return roundToFloat32(lant);
}

CoilParameters coilParameters(const CoilInputs& in) {
  CoilParameters out;
  out.rant = coilResistance(in);
  out.lant = coilInductance(in);
  return out;
}

}  // namespace antenna
