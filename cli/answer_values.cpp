/*
 * Writes values into a JSON object, with null and a recorded reason where one is missing or not
 * finite. Keys are written at once, but reasons wait in reasons_ and reach the answer only through
 * finish().
 */
#include "cli/answer_values.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace antenna::cli {

double tidy(double value) {
  if (!std::isfinite(value)) return value;
  // Fifteen digits with sign, point and exponent take at most 22 characters, so the text fits.
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return std::strtod(text, nullptr);
}

nlohmann::ordered_json finiteOrNull(double value) {
  return std::isfinite(value) ? nlohmann::ordered_json(value) : nlohmann::ordered_json();
}

nlohmann::ordered_json complexPair(std::complex<double> z) {
  return nlohmann::ordered_json::array({finiteOrNull(z.real()), finiteOrNull(z.imag())});
}

void AnswerValues::number(std::string_view key, std::optional<double> value_SI,
                          std::string_view whyNot, double unit) {
  const std::string name(key);
  // Tested after the division, which can itself overflow: 1e300 / 1e-12 is infinite and becomes
  // null.
  if (value_SI && std::isfinite(*value_SI / unit)) {
    answer_[name] = *value_SI / unit;
    return;
  }
  answer_[name] = nullptr;
  unavailable(key, whyNot);
}

void AnswerValues::complex(std::string_view key, std::optional<std::complex<double>> z,
                           std::string_view whyNot) {
  const std::string name(key);
  // One bad part makes the whole value null, whereas complexPair alone would null only that part.
  if (z && std::isfinite(z->real()) && std::isfinite(z->imag())) {
    answer_[name] = complexPair(*z);
    return;
  }
  answer_[name] = nullptr;
  unavailable(key, whyNot);
}

void AnswerValues::unavailable(std::string_view key, std::string_view why) {
  reasons_[std::string(key)] = std::string(why);
}

void AnswerValues::finish() {
  if (!reasons_.empty()) answer_["unavailable"] = reasons_;
}

}  // namespace antenna::cli
