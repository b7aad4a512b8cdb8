/*
 * Judges the measured impedance at the window's frequency first, then works back to the coil and
 * asks for tuning advice. Each step needs the one before it, and a failure returns what is known
 * so far: a refused fit or board still leaves the verdict and the notes. `missing` and
 * `missing_why` are set together at each failure.
 */
#include "logic/tuner/measured_advice.h"

#include <stdexcept>

#include "rf/coil_behind_parts.h"
#include "rf/coil_fit.h"
#include "rf/measured_impedance_at.h"
#include "rf/plain_number.h"

namespace antenna::tuner {
namespace {

// Points further apart than this share of the carrier make the interpolated
// impedance a guess near a resonance.
constexpr double kCoarseSpacing = 0.005;

}  // namespace

MeasuredAdvice adviseFromMeasurement(const MeasurementInput& measurement, const rf::Network& board,
                                     const rf::TuningWindow& window) {
  MeasuredAdvice out;
  const std::vector<rf::ImpedancePoint>& points = measurement.data.points;
  const std::optional<rf::MeasuredImpedance> at = rf::measuredImpedanceAt(points, window.f_Hz);
  if (!at) {
    out.missing = measurement.path + ": the sweep does not reach " +
                  rf::plainNumber(window.f_Hz / 1e6) + " MHz, where the window is judged";
    out.missing_why = MissingAdvice{.reason = MissingAdviceReason::kSweepShort,
                                    .path = measurement.path,
                                    .f_Hz = window.f_Hz};
    return out;
  }
  out.verdict = MeasuredVerdict{at->Z_ohm, rf::insideWindow(window, at->Z_ohm), at->spacing_Hz};
  // The limit scales with the carrier: at 13.56 MHz it is 67.8 kHz, so points 100 kHz apart add
  // the note and points 50 kHz apart do not.
  if (at->spacing_Hz > kCoarseSpacing * window.f_Hz)
    out.notes.push_back({.kind = MeasuredNoteKind::kCoarseSpacing, .spacing_Hz = at->spacing_Hz});

  const rf::CoilBehindParts behind = rf::coilBehindParts(board, points);
  // Noted before the fit, so the count is reported even when the fit is refused.
  if (behind.leftOut > 0)
    out.notes.push_back(
        {.kind = MeasuredNoteKind::kPointsLeftOut, .points_left_out = behind.leftOut});
  const rf::CoilFit fit = rf::fitCoil(behind.coil);
  if (fit.refusal) {
    out.missing = "the coil behind the parts cannot be fitted: " + fit.refusal->text;
    out.missing_why = MissingAdvice{.reason = MissingAdviceReason::kCoilNotFitted, .fit = fit};
    return out;
  }
  rf::Network network = board;
  network.coil = fit.coil;
  // The engine refuses a board by throwing invalid_argument, which becomes a reason here; other
  // exceptions pass to the caller.
  try {
    out.advice = rf::adviseTuning(network, window, rf::Port::kChip);
  } catch (const std::invalid_argument& e) {
    out.missing = std::string("the board cannot be tuned: ") + e.what();
    out.missing_why =
        MissingAdvice{.reason = MissingAdviceReason::kBoardNotTuned, .engine_words = e.what()};
  }
  return out;
}

}  // namespace antenna::tuner
