#pragma once
// Numbers into an engine answer. JSON has no NaN or infinity, and a number
// that is not there must say why: a value that is absent or not finite is
// written as null, and the answer's "unavailable" object holds the reason
// under the same key.
//   AnswerValues out(answer);
//   out.number("Q", sweep.Q, "the -3 dB edges lie outside 10 to 17 MHz");
//   -> {"Q": null, "unavailable": {"Q": "the -3 dB edges lie outside 10 to 17 MHz"}}
// Values are divided by their unit on the way out (SI in, the key's unit out).
#include <complex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace antenna::cli {

// A value typed in one unit or taken from a table of standard values, back in
// its unit to 15 significant digits: 5.6 pF is held as 5.6e-12 F, which
// divided by 1e-12 is 5.6000000000000005; this gives 5.6 again.
double tidy(double value);

// The number, or null when it is not finite.
nlohmann::ordered_json finiteOrNull(double value);
// [re, im], each finite or null.
nlohmann::ordered_json complexPair(std::complex<double> z);

class AnswerValues {
 public:
  explicit AnswerValues(nlohmann::ordered_json& answer) : answer_(answer) {}

  void number(std::string_view key, std::optional<double> value_SI, std::string_view whyNot,
              double unit = 1);
  void complex(std::string_view key, std::optional<std::complex<double>> z,
               std::string_view whyNot);
  // Records a reason for a key the caller writes itself (an array with nulls).
  void unavailable(std::string_view key, std::string_view why);
  // Puts "unavailable" last, when there is anything in it.
  void finish();

 private:
  nlohmann::ordered_json& answer_;
  nlohmann::ordered_json reasons_ = nlohmann::ordered_json::object();
};

}  // namespace antenna::cli
