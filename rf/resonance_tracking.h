#pragma once
// A network's resonance, current peak and -3 dB edges followed from a nearby
// network whose marks are known (a sweep of the nominal parts), for each
// trial of a Monte Carlo run or each worst-case corner. The definitions are
// the sweep's (sweep.h): the resonance is where the input reactance crosses
// zero, the peak is the largest coil current per volt of an ideal source, the
// edges are where that current is 1/sqrt(2) of the peak, Q = peak / (high -
// low). Instead of a grid and bisection, each mark is one root of a function
// of the ladder's polynomials (ladder_polynomial.h), found by Newton's method
// from the nominal mark:
//   resonance   Im(B conj D) = 0                   (the sign of Im Zin)
//   peak        d/dx (|B(jx)|^2 / x^2m) = 0, a minimum of |B|^2 / x^2m
//   edges       |B(jx)|^2 = 2 |B(j x_peak)|^2 (x / x_peak)^2m
// Newton's steps converge to the root the nominal one moves to as the parts
// move; each takes a handful of iterations, about a thousand flops for all
// four marks. Newton's root is kept only within 5 % of the nominal mark; when
// it does not settle there (a mark that moved far, where Newton can also jump
// past the nearest root), the sign change nearest the nominal mark is found
// by stepping outward on a grid as fine as the nominal sweep's and bisected,
// as the sweep does. So a mark is the one nearest the nominal's, as the
// sweep's resonance is the one nearest f0 (the same crossing when the nominal
// resonates at f0).
// A resonance that is a lossless part's pole (|Im Z| > |Re Z| there, as the
// sweep rejects it) or a peak that is no maximum is not given.
//
// Worked example (the calculator's typical road, 635.61 nH and 0.31 Ohm,
// exactly matched: Rext 1.2373 Ohm, C1 38.623 pF, C2 178.954 pF; nominal marks
// from a sweep of 6.78 to 27.12 MHz): with C1 1 % high the coil current is a
// series RLC's, L with C1 + C2, so the tracked peak is 1 / (2 pi sqrt(L (C1 +
// C2))) = 13.5218 MHz and Q = 2 pi f_peak L / (R + Rext) = 34.90, both to
// 1e-9.
#include <optional>

#include "rf/ladder.h"
#include "rf/sweep.h"

namespace antenna::rf {

struct ResonanceMarks {
  std::optional<double> resonance_Hz;
  std::optional<double> current_peak_Hz;
  std::optional<double> bandwidth_low_Hz;
  std::optional<double> bandwidth_high_Hz;
};

// A sweep's marks (with source_ohm = 0: the tracking knows only that source).
ResonanceMarks resonanceMarks(const SweepResult& sweep);

struct TrackedResonance {
  std::optional<double> resonance_Hz;
  std::optional<double> current_peak_Hz;
  std::optional<double> bandwidth_low_Hz;
  std::optional<double> bandwidth_high_Hz;
  std::optional<double> Q;
};

// `ladder` is closed by a short (networkLadder's form) and must pass
// validate(Ladder). A mark absent from `nominal` stays absent.
TrackedResonance trackResonance(const Ladder& ladder, const ResonanceMarks& nominal);

}  // namespace antenna::rf
