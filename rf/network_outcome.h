#pragma once
// The spread's metrics (spread_outcome.h) of one matching network, for the
// worst-case corners and the Monte Carlo run: at the window's frequency the
// magnitude and phase of the impedance seen from the port, the return loss
// against Za and whether the impedance is inside the tuning window; the
// resonance Fr and the Q of the coil current's -3 dB bandwidth, as a sweep
// defines them (sweep.h).
//
// The nominal network is swept once, from half to twice the window's
// frequency in 1501 points, for its marks; each trial then follows them by
// resonance tracking (resonance_tracking.h), a few Newton steps on the
// ladder's polynomials instead of a sweep, so a 10 000-trial run stays within
// a few milliseconds. A mark the nominal sweep does not find (no resonance in
// that band, an edge outside it) is NaN in every trial; the Monte Carlo run
// leaves NaN out of its percentiles and counts it, and the caller says why.
// The return loss is +infinity where Zin equals Za exactly.
//
// Worked example (the calculator's typical road, 635.61 nH and 0.31 Ohm,
// matched as the calculator shows it with Rext 1.24 Ohm, C1 38.16 pF and
// C2 178.80 pF; window 50 Ohm +-10 %, +-10 deg at 13.56 MHz):
//   NetworkOutcome outcome(n, Port::kChip, {}, 50);
//   outcome(n) -> |Zin| 49.93 Ohm, phase -5.61 deg, return loss 26.2 dB,
//                 in window; Fr (phase 0) 13.580 MHz; Q 34.92, the series
//                 RLC's 2 pi f_peak L / (R + Rext) with f_peak of L and C1 + C2
#include <complex>

#include "rf/network.h"
#include "rf/resonance_tracking.h"
#include "rf/spread_outcome.h"
#include "rf/sweep.h"
#include "rf/tuning_window.h"

namespace antenna::rf {

inline constexpr int kNominalSweepPoints = 1501;

// The band the nominal network is swept over: f/2 to 2 f.
SweepRange nominalSweepRange(double f_Hz);

class NetworkOutcome {
 public:
  // Throws std::invalid_argument with the validate() message for an unusable
  // network, window or reference.
  NetworkOutcome(const Network& nominal, Port port, const TuningWindow& window,
                 double reference_ohm);

  // `network` has the nominal's topology with other values; it must pass
  // validate(Network) (the spread's values do, by their tolerance checks).
  SpreadOutcome operator()(const Network& network) const;

  const SweepResult& nominalSweep() const { return nominal_sweep_; }
  const ResonanceMarks& nominalMarks() const { return marks_; }

 private:
  Port port_;
  TuningWindow window_;
  SweepOptions options_;
  SweepResult nominal_sweep_;
  ResonanceMarks marks_;
};

}  // namespace antenna::rf
