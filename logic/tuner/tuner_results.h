#pragma once
// What recompute() gives for one set of inputs: everything the results pane
// shows and the four plots, or for each part that cannot be given the words
// that say why. Values are SI; a window converts them at its edge.
#include <array>
#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "logic/tuner/input_problem.h"
#include "logic/tuner/measured_note.h"
#include "logic/tuner/tuner_inputs.h"
#include "plot/figure.h"
#include "rf/coil_fit.h"
#include "rf/coil_warning.h"
#include "rf/exact_match.h"
#include "rf/monte_carlo_spread.h"
#include "rf/network.h"
#include "rf/protocol_limits.h"
#include "rf/standard_value_choice.h"
#include "rf/sweep.h"
#include "rf/tuning_advice.h"
#include "rf/tuning_window.h"

namespace antenna::tuner {

struct PartResult {
  double exact_SI = 0;                       // the exact match's value; 0: not fitted
  std::optional<rf::StandardChoice> choice;  // single and pair from the series
  std::vector<double> fitted_values_SI;      // what goes on the board (one or two parts)
  double fitted_SI = 0;                      // their combined value
  double fitted_error_rel = 0;               // (fitted - exact) / exact; 0 for a part not fitted
  bool stepped = false;                      // a value the user stepped or typed
};

// The verdict on a measurement of the tuned antenna at the window's frequency.
struct MeasuredVerdict {
  std::complex<double> Z_ohm;
  bool inside = false;
  double spacing_Hz = 0;  // of the points around it; 0: a point lies there
};

// Why a board has no yield: a part whose tolerance reaches zero (an amount in
// pF as large as the part), or the engine's sentence for what it refused.
struct MissingSpread {
  std::optional<TunerPart> part;
  double value_SI = 0;  // the part's value
  std::string engine;

  bool empty() const { return !part && engine.empty(); }
};

struct TunerResults {
  // Inputs that cannot be used, one problem each. When any is given nothing
  // below is.
  std::vector<InputProblem> errors;
  std::vector<rf::CoilWarningNote> coil_warnings;  // the coil's model on its own footing
  // A plot the engine could not draw, in its own words: a net under a rule
  // the checks missed, so rare that it keeps the engine's English.
  std::vector<std::string> notes;

  rf::CoilModel coil;              // the coil the match takes
  std::optional<rf::CoilFit> fit;  // when a measurement of the coil is loaded
  double Q_target = 0;
  rf::TuningWindow window;

  std::optional<rf::MatchingParts> exact;                       // none: no match, see no_match
  std::string no_match;                                         // the reason, in words
  rf::MatchFailure no_match_failure = rf::MatchFailure::kNone;  // and which one it is
  rf::MatchFailureFacts no_match_facts;                         // with its numbers
  std::array<PartResult, 3> parts;                              // by TunerPart
  rf::Network network;  // as analysed (exact or fitted parts)

  // The analysed network at the window's frequency, from the chip.
  std::complex<double> Zin_ohm;
  double return_loss_dB = 0;  // +infinity for an exact match
  bool inside_window = false;
  // The phase zero crossing of Zin nearest the carrier (as the engine's
  // sweep defines the resonance), and the peak of the coil current, the
  // antenna's own resonance: L with C1 + C2 for a direct match. Stepping a
  // capacitor moves the peak steadily; the crossing nearest the carrier can
  // jump from one of Zin's two crossings to the other.
  std::optional<double> Fr_Hz;
  std::optional<double> current_peak_Hz;
  std::optional<double> Q;
  std::string missing_Fr;  // why Fr or Q is absent
  std::string missing_Q;
  rf::SweepRange search_band;  // where Fr and Q were looked for, to word their absence
  std::vector<rf::ProtocolCheck> protocols;

  std::optional<rf::MonteCarloSpread> spread;  // with every trial's outcome
  MissingSpread missing_spread;

  std::optional<MeasuredVerdict> measured;  // a tuned antenna's measurement
  std::optional<rf::TuningAdvice> advice;
  std::string missing_advice;                       // in English
  std::optional<MissingAdvice> missing_advice_why;  // the same as a reason and numbers
  std::vector<MeasuredNote> measured_notes;  // beside the measured verdict and advice

  rf::SweepResult sweep;
  plot::Figure smith, impedance, return_loss, current;
};

}  // namespace antenna::tuner
