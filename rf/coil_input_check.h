#pragma once
// The checks a coil's inputs pass before any model sees them, each failure
// naming the quantity and the rule it breaks, in words a person at the bench
// reads: "trace width must be greater than zero". antenna_calc puts its own key
// in front; the library never guesses a value for a bad one.
//   checkCoilLayout({Rectangular, 60.5e-3, 54.5e-3, 2, 1e-3, 1e-3, 0.13e-3}) -> none
//   checkCoilLayout({..., turns = 2, ..., spacing_m = 0, ...})
//     -> {Spacing, "must be greater than zero when there is more than one turn"}
#include <optional>
#include <string>
#include <string_view>

#include "rf/coil_layout.h"

namespace antenna::rf {

struct CoilEstimateOptions;

// Every length lies in [kMinLength_m, kMaxLength_m]: the models stay finite in
// double precision there, and nothing wound on a board leaves that range.
inline constexpr double kMinLength_m = 1e-9;
inline constexpr double kMaxLength_m = 10;
// The segment sum grows as the square of the turns; a 13.56 MHz loop has a
// handful of them.
inline constexpr double kMaxTurns = 100;

enum class CoilInput {
  OuterA,
  OuterB,
  Turns,
  Width,
  Spacing,
  Thickness,
  Frequency,
  SubstratePermittivity,
  Resistivity,
};

// The rule an input breaks, for a program to word in another language; the
// bound of kBelowLeast and kAboveMost is in `bound` as the rule prints it.
enum class CoilInputRule {
  kNotFinite,              // "must be a finite number"
  kNotPositive,            // "must be greater than zero"
  kNegative,               // "must not be negative"
  kBelowLeast,             // "must be at least 1 nm"
  kAboveMost,              // "must be at most 10 m"
  kZeroWithSeveralTurns,   // a spacing of zero between two or more turns
};

struct CoilInputError {
  CoilInput input;
  std::string rule;  // "must be greater than zero"
  CoilInputRule kind = CoilInputRule::kNotFinite;
  std::string bound;  // "1 nm", "10 m", "1", "100"; empty for the other kinds
};

// "outer side a", "trace width", ... (for a circle the outer size is its
// diameter, for a polygon its width across flats: the name says so).
std::string_view coilInputName(CoilInput input, CoilOutline outline);
// Name and rule in one sentence: "trace width must be greater than zero".
std::string describe(const CoilInputError& error, CoilOutline outline);

// First failing input in the order of the struct, or none.
std::optional<CoilInputError> checkCoilLayout(const CoilLayout& coil);
std::optional<CoilInputError> checkCoilEstimateOptions(const CoilEstimateOptions& options);

}  // namespace antenna::rf
