#include "cli/uncertain_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace antenna::cli {
namespace {

// No more significant figures than a double's measurement can mean.
constexpr int kMaxSignificant = 10;

int leadingExponent(double value) {
  return value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value))));
}

std::string generalText(double value, int significant) {
  char text[64];
  auto end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, significant);
  return std::string(text, end.ptr);
}

}  // namespace

std::string fixedText(double value, int decimals) {
  char text[400];
  auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  if (end.ec != std::errc()) return generalText(value, 6);
  std::string out(text, end.ptr);
  // "-0.00" says the same as "0.00" and looks like a sign error.
  if (out.front() == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
  return out;
}

UncertainText formatUncertain(double value, std::optional<double> sigma) {
  if (!std::isfinite(value)) return {generalText(value, 4), ""};
  if (!sigma || !std::isfinite(*sigma) || *sigma < 0) return {generalText(value, 4), ""};
  if (*sigma == 0) return {generalText(value, 6), "0"};
  int decimals = 1 - leadingExponent(*sigma);
  // Rounding the uncertainty can carry it into the next decade (0.0996 -> 0.100).
  if (std::round(*sigma * std::pow(10.0, decimals)) >= 100) --decimals;
  decimals = std::min(decimals, kMaxSignificant - 1 - leadingExponent(value));
  decimals = std::clamp(decimals, 0, 15);
  return {fixedText(value, decimals), fixedText(*sigma, decimals)};
}

}  // namespace antenna::cli
