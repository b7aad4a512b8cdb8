#pragma once
// A measured number and its standard uncertainty as a person writes them: the
// uncertainty to two significant figures and the value to the same decimal
// place, so no digit is shown that the data do not carry.
//   formatUncertain(635.6123, 0.1234)   -> {"635.61", "0.12"}
//   formatUncertain(0.310045, 0.00213)  -> {"0.3100", "0.0021"}
//   formatUncertain(115.2, 0)           -> {"115.2", "0"}         (exact data)
//   formatUncertain(3.002, nullopt)     -> {"3.002", ""}          (not determined)
// Decimal point always "."; no exponent form for the sizes the table shows.
#include <optional>
#include <string>

namespace antenna::cli {

struct UncertainText {
  std::string value;
  std::string sigma;  // empty when the data do not fix the number
};

UncertainText formatUncertain(double value, std::optional<double> sigma);

// `value` with `decimals` digits after the point.
std::string fixedText(double value, int decimals);

}  // namespace antenna::cli
