#pragma once
// The exponent notation both formatters fall back on for numbers out of their
// plain range: d1, then the separator and d2...dn when n > 1, then "E", the
// exponent D - 1 with "-" when negative, no "+" and no leading zeros.
//   digits "1",   D 16,  '.'  -> "1E15"
//   digits "999999974737875", D -4 -> "9.99999974737875E-5"
//   negative, digits "25", D 1, ',' -> "-2,5E0"
// The sign is written here too; the caller has already decided it.
#include <string>

#include "core/decimal_digits.h"

namespace antenna {

std::string exponentNotation(const DecimalDigits& number, char separator);

// What a formatter writes for a value that has no decimal digits at all.
// Calculations fault before an infinity or a NaN could reach a field, so these
// texts only show up where a caller bypassed that.
//   +inf -> "INF"   -inf -> "-INF"   NaN -> "NAN"   finite -> ""
std::string nonFiniteText(long double x);

}  // namespace antenna
