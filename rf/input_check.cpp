#include "rf/input_check.h"

#include <charconv>
#include <cmath>

namespace antenna::rf {
namespace {

// Shortest text that reads back as the same double: what a person typed comes
// back as they typed it, and NaN and infinity keep their usual names.
std::string shortest(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "infinity" : "-infinity";
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

InvalidInput invalid(std::string_view quantity, std::string_view rule, double value) {
  return {std::string(quantity), std::string(rule), value};
}

}  // namespace

std::string InvalidInput::message() const {
  return quantity + " " + rule + " (got " + shortest(value) + ")";
}

InputCheck requirePositive(std::string_view quantity, double value) {
  if (std::isfinite(value) && value > 0) return std::nullopt;
  return invalid(quantity, "must be positive and finite", value);
}

InputCheck requireNonNegative(std::string_view quantity, double value) {
  if (std::isfinite(value) && value >= 0) return std::nullopt;
  return invalid(quantity, "must be zero or positive, and finite", value);
}

}  // namespace antenna::rf
