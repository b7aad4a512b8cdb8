/*
 * Checks a coil's dimensions and the estimate's options one value at a time and returns the first
 * broken rule, or nothing when all hold. Errors carry the input, the rule as a sentence fragment,
 * its kind and any bound as text. The input's name is added only when the error is described,
 * since it depends on the outline.
 */
#include "rf/coil_input_check.h"

#include <cmath>

#include "rf/coil_estimates.h"

namespace antenna::rf {
namespace {

// The bound matters only to the two limit rules; the others leave it empty.
CoilInputError broken(CoilInput input, CoilInputRule kind, std::string_view bound = {}) {
  std::string rule;
  switch (kind) {
    case CoilInputRule::kNotFinite:
      rule = "must be a finite number";
      break;
    case CoilInputRule::kNotPositive:
      rule = "must be greater than zero";
      break;
    case CoilInputRule::kNegative:
      rule = "must not be negative";
      break;
    case CoilInputRule::kBelowLeast:
      rule = "must be at least " + std::string(bound);
      break;
    case CoilInputRule::kAboveMost:
      rule = "must be at most " + std::string(bound);
      break;
    case CoilInputRule::kZeroWithSeveralTurns:
      rule = "must be greater than zero when there is more than one turn";
      break;
  }
  return CoilInputError{input, std::move(rule), kind, std::string(bound)};
}

// The finite test comes first because NaN fails every comparison and would pass as valid. Zero is
// tested before the minimum so that it reads "must be greater than zero" rather than "must be at
// least 1 nm". Both limits are themselves accepted.
std::optional<CoilInputError> checkLength(CoilInput input, double value_m) {
  if (!std::isfinite(value_m)) return broken(input, CoilInputRule::kNotFinite);
  if (value_m <= 0) return broken(input, CoilInputRule::kNotPositive);
  // The bound's text is written by hand here and in the next line, so it has to change together
  // with the constants.
  if (value_m < kMinLength_m) return broken(input, CoilInputRule::kBelowLeast, "1 nm");
  if (value_m > kMaxLength_m) return broken(input, CoilInputRule::kAboveMost, "10 m");
  return std::nullopt;
}

// Fractional turns are accepted from 1 up: 1.5 passes, while 0.5 is refused as below the least.
std::optional<CoilInputError> checkTurns(double turns) {
  if (!std::isfinite(turns)) return broken(CoilInput::Turns, CoilInputRule::kNotFinite);
  if (turns <= 0) return broken(CoilInput::Turns, CoilInputRule::kNotPositive);
  if (turns < 1) return broken(CoilInput::Turns, CoilInputRule::kBelowLeast, "1");
  if (turns > kMaxTurns) return broken(CoilInput::Turns, CoilInputRule::kAboveMost, "100");
  return std::nullopt;
}

// A single turn has no gap, so a spacing of zero is harmless there; with two
// or more the turns would touch.
std::optional<CoilInputError> checkSpacing(double spacing_m, double turns) {
  const CoilInput input = CoilInput::Spacing;
  if (!std::isfinite(spacing_m)) return broken(input, CoilInputRule::kNotFinite);
  if (spacing_m < 0) return broken(input, CoilInputRule::kNegative);
  // Zero has to be settled here, since checkLength would refuse it even for a single turn. Any
  // turns above 1 count as several, so 1.5 turns with no spacing is refused.
  if (spacing_m == 0) {
    if (turns > 1)
      return broken(input, CoilInputRule::kZeroWithSeveralTurns);
    return std::nullopt;
  }
  return checkLength(input, spacing_m);
}

}  // namespace

std::string_view coilInputName(CoilInput input, CoilOutline outline) {
  switch (input) {
    case CoilInput::OuterA:
      switch (outline) {
        case CoilOutline::Rectangular:
          return "outer side a";
        case CoilOutline::Square:
          return "outer side";
        case CoilOutline::Circular:
          return "outer diameter";
        case CoilOutline::Hexagonal:
        case CoilOutline::Octagonal:
          return "outer width across flats";
      }
      // Reached only for an outline value outside the listed ones; without it control would fall
      // through to the name of side b.
      return "outer size";
    case CoilInput::OuterB:
      return "outer side b";
    case CoilInput::Turns:
      return "number of turns";
    case CoilInput::Width:
      return "trace width";
    case CoilInput::Spacing:
      return "spacing between turns";
    case CoilInput::Thickness:
      return "copper thickness";
    case CoilInput::Frequency:
      return "frequency";
    case CoilInput::SubstratePermittivity:
      return "relative permittivity of the board";
    case CoilInput::Resistivity:
      return "resistivity of the copper";
  }
  return "input";
}

// Joins name and rule with a space, as in "outer diameter must be at most 10 m".
std::string describe(const CoilInputError& error, CoilOutline outline) {
  std::string text(coilInputName(error.input, outline));
  text += ' ';
  text += error.rule;
  return text;
}

std::optional<CoilInputError> checkCoilLayout(const CoilLayout& coil) {
  if (auto error = checkLength(CoilInput::OuterA, coil.outerA_m)) return error;
  // Side b is ignored for the other outlines, so whatever it holds there cannot cause an error.
  if (coil.outline == CoilOutline::Rectangular) {
    if (auto error = checkLength(CoilInput::OuterB, coil.outerB_m)) return error;
  }
  // Turns must be checked before spacing: checkSpacing compares them with 1, and a NaN would make
  // a zero spacing look like the single-turn case.
  if (auto error = checkTurns(coil.turns)) return error;
  if (auto error = checkLength(CoilInput::Width, coil.width_m)) return error;
  if (auto error = checkSpacing(coil.spacing_m, coil.turns)) return error;
  return checkLength(CoilInput::Thickness, coil.thickness_m);
}

std::optional<CoilInputError> checkCoilEstimateOptions(const CoilEstimateOptions& options) {
  if (!std::isfinite(options.f_Hz))
    return broken(CoilInput::Frequency, CoilInputRule::kNotFinite);
  if (options.f_Hz <= 0) return broken(CoilInput::Frequency, CoilInputRule::kNotPositive);
  const CoilInput permittivity = CoilInput::SubstratePermittivity;
  if (!std::isfinite(options.substratePermittivity))
    return broken(permittivity, CoilInputRule::kNotFinite);
  // Exactly 1 is accepted. Zero and negative values get this same message, having no separate rule
  // of their own.
  if (options.substratePermittivity < 1) return broken(permittivity, CoilInputRule::kBelowLeast, "1");
  const CoilInput resistivity = CoilInput::Resistivity;
  if (!std::isfinite(options.resistivity_ohm_m))
    return broken(resistivity, CoilInputRule::kNotFinite);
  if (options.resistivity_ohm_m <= 0)
    return broken(resistivity, CoilInputRule::kNotPositive);
  return std::nullopt;
}

}  // namespace antenna::rf
