#pragma once
// What a measurement of the tuned antenna says beside its verdict and advice,
// and why the advice is missing: reasons and numbers, which the window words
// in its own language.
//   points 100 kHz apart around 13.56 MHz -> {kCoarseSpacing, spacing_Hz 100e3}
#include <cstddef>
#include <optional>
#include <string>

#include "rf/coil_fit.h"

namespace antenna::tuner {

enum class MeasuredNoteKind {
  kCoarseSpacing,  // the impedance at the carrier is interpolated between far points
  kPointsLeftOut,  // points where the parts hide the coil
};

struct MeasuredNote {
  MeasuredNoteKind kind;
  double spacing_Hz = 0;            // kCoarseSpacing
  std::size_t points_left_out = 0;  // kPointsLeftOut
};

enum class MissingAdviceReason {
  kSweepShort,     // the sweep does not reach the window's frequency
  kCoilNotFitted,  // the coil behind the parts: the fit refused
  kBoardNotTuned,  // the engine refused the board with the fitted coil
};

struct MissingAdvice {
  MissingAdviceReason reason;
  std::string path{};                // kSweepShort: the measurement's file
  double f_Hz = 0;                    // kSweepShort: where the window is judged
  std::optional<rf::CoilFit> fit{};   // kCoilNotFitted: the refused fit, with its counts
  std::string engine_words{};         // kBoardNotTuned: the engine's own message
};

}  // namespace antenna::tuner
