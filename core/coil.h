#pragma once
// The coil's outline, equivalent resistance and inductance.
// Every step is evaluated left to right in the grouping shown, in extended
// precision; faults are raised as CalcFault by the step that meets them.
#include "core/extended_format.h"

namespace antenna {

enum class CoilShape { Rectangular, Circular };

// Shape factor K as the 32-bit float that enters the inductance step:
// 1.47f (Rectangular), 1.07f (Circular).
float shapeFactor(CoilShape shape);

struct CoilInputs {
  float turns = 0;      // N
  float perimeter = 0;  // l, mm
  float width = 0;      // D, mm
  float thickness = 0;  // t, mm
  CoilShape shape = CoilShape::Rectangular;
};

struct CoilParameters {
  float rant = 0;  // Ohm
  float lant = 0;  // nH
};

// Rectangular: (a + b) * 2; Circular: d * 3.14. Extended, not rounded to 32 bits.
//   coilPerimeter(Rectangular, 60.5, 54.5, any) -> 230
//   coilPerimeter(Circular, any, any, 10)       -> 31.4 (formatGeneral)
long double coilPerimeter(CoilShape shape, long double a, long double b, long double d);

// Rant = ((((1.724e-8 * N) * l) * 5) * 1000) / (t * D), rounded to 32 bits.
float coilResistance(const CoilInputs& in);

// B = (extLn(l / D) - K) * ((l / 10) * 2); P = extExp(extLn(N) * 1.8);
// Lant = P * B, rounded to 32 bits. B is evaluated before P.
float coilInductance(const CoilInputs& in);

// Both steps, resistance first.
CoilParameters coilParameters(const CoilInputs& in);

}  // namespace antenna
