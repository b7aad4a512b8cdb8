#pragma once
// A network's response over a band: per frequency the input impedance, its
// reflection against a reference impedance, and the coil current per volt of
// source; over the band the resonance, the current's -3 dB bandwidth and the
// Q it gives.
//
// The antenna current is the current through the coil's inductance (not
// through its self-capacitance): the one that makes the field. It is per
// volt of a source at the swept port with internal resistance source_ohm.
// With the default 0 (the reader's driver, a near-ideal voltage source) the
// bandwidth gives the antenna's own Q, the one the match targets: for a
// single-ended or differential match without Cant the current is exactly that
// of a series RLC, so Q = 2 pi f_peak L / (R + Rext). With source_ohm = Za
// (a matched generator) it gives the loaded Q, about half.
//
// Resonance and band edges are first found on the grid, then refined on the
// network itself by bisection (golden section for the peak), so they do not
// depend on the grid's spacing once the grid brackets them.
//   resonance_Hz     the phase zero crossing nearest f0 (a point where the
//                    impedance is real, not a pole of a lossless part)
//   current_peak_Hz  the largest current inside the band; absent when the
//                    largest is at either end of the band
//   bandwidth        where the current is 1/sqrt(2) of its peak on either
//                    side; absent unless both edges lie inside the band
//   Q = current_peak_Hz / bandwidth_Hz
//
// Worked example (the calculator's typical road, 635.61 nH and 0.31 Ohm,
// exactly matched at Q 35: Rext 1.2373 Ohm, C1 38.623 pF, C2 178.954 pF;
// swept with the defaults, 10 to 17 MHz in 701 points):
//   resonance_Hz 13.56 MHz, current_peak_Hz 13.534 MHz (L with C1 + C2),
//   bandwidth 387.43 kHz = (R + Rext) / (2 pi L), Q 34.93 = 35 * 13.534 / 13.56
//
// Per point nothing is allocated; the result's one vector is sized once.
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <vector>

#include "rf/carrier.h"
#include "rf/input_check.h"
#include "rf/ladder.h"
#include "rf/network.h"

namespace antenna::rf {

inline constexpr int kDefaultSweepPoints = 701;
// A cap so no request can ask for unbounded memory: 100,001 points are 10 Hz
// steps over 1 MHz, far finer than any part's tolerance resolves.
inline constexpr int kMaxSweepPoints = 100'001;

// Evenly spaced, both ends included: f_i = from + (to - from) i / (points - 1).
struct SweepRange {
  double from_Hz = 10e6;
  double to_Hz = 17e6;
  int points = kDefaultSweepPoints;
};

struct SweepOptions {
  double reference_ohm = 50;   // Za, the impedance Gamma is taken against
  double source_ohm = 0;       // the driver's internal resistance
  double f0_Hz = kCarrier_Hz;  // the phase zero crossing nearest it is the resonance
};

// What a sweep keeps per frequency; the quantities derived from it are
// computed when asked, so a sweep pays only for the impedance and the current.
struct SweepPoint {
  double f_Hz = 0;
  std::complex<double> Z_ohm;
  std::complex<double> gamma;            // (Z - Za) / (Z + Za)
  std::complex<double> current_A_per_V;  // coil current per volt of source EMF

  double Z_magnitude_ohm() const { return std::abs(Z_ohm); }
  double phase_deg() const { return std::arg(Z_ohm) * (180 / std::numbers::pi); }
  // -20 log10 |gamma|: positive; infinite when matched exactly.
  double return_loss_dB() const { return -10 * std::log10(std::norm(gamma)); }
  double vswr() const { return (1 + std::abs(gamma)) / (1 - std::abs(gamma)); }
  double current_magnitude_A_per_V() const { return std::abs(current_A_per_V); }
};

struct SweepResult {
  std::vector<SweepPoint> points;
  std::optional<double> resonance_Hz;
  std::optional<double> current_peak_Hz;
  double current_peak_A_per_V = 0;  // |I| at current_peak_Hz (or the band's largest)
  std::optional<double> bandwidth_low_Hz;
  std::optional<double> bandwidth_high_Hz;
  std::optional<double> bandwidth_Hz;
  std::optional<double> Q;
};

double sweepFrequency(const SweepRange& range, int index);

// One point; `ladder` is closed by a short (networkLadder's form). sweep()
// gives at each grid frequency exactly what this gives there.
SweepPoint evaluatePoint(const Ladder& ladder, double f_Hz, const SweepOptions& options);

// Both throw std::invalid_argument with validate()'s message when an input is
// unusable, so a bad request can neither allocate without bound nor loop.
SweepResult sweep(const Ladder& ladder, const SweepRange& range = {},
                  const SweepOptions& options = {});
SweepResult sweep(const Network& network, Port port, const SweepRange& range = {},
                  const SweepOptions& options = {});

// from_Hz positive, to_Hz above it, both finite; 2 <= points <= kMaxSweepPoints.
InputCheck validate(const SweepRange& range);
// reference_ohm and f0_Hz positive, source_ohm zero or positive; all finite.
InputCheck validate(const SweepOptions& options);

}  // namespace antenna::rf
