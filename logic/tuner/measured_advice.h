#pragma once
// A measurement of the tuned antenna, read against the parts on the board: the
// window's verdict from the measured impedance at the carrier, then the coil
// taken out from behind the parts and fitted, and the tuning advice for the
// board with that coil (rf/tuning_advice.h). As the judge request does it.
//   the typical road built with 1.2 Ohm, 33 pF, 200 pF, measured
//     -> outside; advice: less C2, then more C1 (docs/tuning-engine.md)
#include <optional>
#include <string>
#include <vector>

#include "logic/tuner/measured_note.h"
#include "logic/tuner/tuner_inputs.h"
#include "logic/tuner/tuner_results.h"

namespace antenna::tuner {

struct MeasuredAdvice {
  std::optional<MeasuredVerdict> verdict;
  std::optional<rf::TuningAdvice> advice;
  std::string missing;  // why the verdict or the advice is absent, in English
  std::optional<MissingAdvice> missing_why;  // the same as a reason and numbers
  std::vector<MeasuredNote> notes;
};

// `board` holds the fitted parts; its coil is not read.
MeasuredAdvice adviseFromMeasurement(const MeasurementInput& measurement, const rf::Network& board,
                                     const rf::TuningWindow& window);

}  // namespace antenna::tuner
