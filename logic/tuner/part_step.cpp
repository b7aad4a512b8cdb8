/*
 * Moves one part's value along the chosen E-series and returns a changed copy of the inputs. The
 * start is the part's own entry in fitted_SI or, without one, the combined value that matchOnly()
 * fits. The result is written back to fitted_SI, so the next step starts from it.
 */
#include "logic/tuner/part_step.h"

#include <algorithm>

#include "logic/tuner/recompute.h"
#include "rf/standard_value_choice.h"

namespace antenna::tuner {
namespace {

// Values within a billionth count as the same series value: a value read back
// from pF or from a file is not always the nearest double.
constexpr double kSame = 1e-9;

}  // namespace

StepResult stepPart(const TunerInputs& inputs, TunerPart part, int steps) {
  StepResult out{inputs, {}};
  if (steps == 0) return out;
  const std::size_t i = static_cast<std::size_t>(part);
  double now = 0;
  if (inputs.fitted_SI[i]) {
    now = *inputs.fitted_SI[i];
  } else {
    const MatchOnly match = matchOnly(inputs);
    if (!match.errors.empty()) {
      out.message = problemMessage(match.errors.front());
      return out;
    }
    now = match.parts[i].fitted_SI;
  }
  // A part that is not fitted has the value 0, as when no match exists; the negated test stops NaN
  // as well.
  if (!(now > 0)) {
    out.message = std::string(partName(part)) + ": no value on the board to step from";
    return out;
  }
  const rf::SeriesValues series(inputs.series, partRange(part));
  const auto values = series.values();
  double next = now;
  for (int k = 0; k < std::abs(steps); ++k) {
    if (steps > 0) {
      // The margin skips the value the part already has: 178 pF in E24 goes up to 180 pF, and 180
      // pF to 200 pF.
      const auto it = std::upper_bound(values.begin(), values.end(), next * (1 + kSame));
      if (it == values.end()) break;
      next = *it;
    } else {
      const auto it = std::lower_bound(values.begin(), values.end(), next * (1 - kSame));
      if (it == values.begin()) break;
      next = *(it - 1);
    }
  }
  // Reaching the end of the series partway keeps the steps already made; the message is for no
  // movement at all.
  if (next == now) {
    out.message = std::string(partName(part)) + ": already at the " +
                  (steps > 0 ? "largest" : "smallest") + " value of " +
                  std::string(rf::eSeriesName(inputs.series)) + " searched";
    return out;
  }
  out.inputs.fitted_SI[i] = next;
  return out;
}

}  // namespace antenna::tuner
