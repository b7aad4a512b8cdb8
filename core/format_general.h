#pragma once
// formatGeneral(x): up to 15 significant digits, exponent notation when the
// rounded decimal exponent D > 15 or D < -3. Uses decimalSeparator().
//   formatGeneral(0.13f)            -> "0.129999995231628"
//   formatGeneral(1e15L)            -> "1E15"
//   formatGeneral(0.0001f)          -> "9.99999974737875E-5"
//   formatGeneral(-0.0L)            -> "0"
// Infinities and NaNs never come from a calculation; they are written
// "INF", "-INF" and "NAN".
#include <string>

#include "core/extended_format.h"

namespace antenna {
std::string formatGeneral(long double x);
}
