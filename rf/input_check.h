#pragma once
// The engine's answer to a quantity it cannot use: which quantity, the rule it
// breaks and the value it got, in words the command line passes on. Every
// entry point that takes a person's numbers has a validate() built from these;
// the per-frequency evaluators trust their input, so a caller validates once
// and then sweeps without a check per point.
//   requirePositive("coil.L_H", -1e-6)->message()
//     -> "coil.L_H must be positive and finite (got -1e-06)"
#include <optional>
#include <string>
#include <string_view>

namespace antenna::rf {

struct InvalidInput {
  std::string quantity;  // the engine's name for it, e.g. "coil.L_H" or "points"
  std::string rule;      // what it must be, e.g. "must be positive and finite"
  double value = 0;      // what it was

  std::string message() const;
};

// Empty when the input is usable.
using InputCheck = std::optional<InvalidInput>;

// Finite and above zero.
InputCheck requirePositive(std::string_view quantity, double value);
// Finite and not below zero; zero means the part is not fitted.
InputCheck requireNonNegative(std::string_view quantity, double value);

}  // namespace antenna::rf
