#pragma once
// The standard part, or parallel pair of parts, nearest a computed value: what
// goes on the board for Rext, C1 and C2 (fitted as Re1||Re2, Cs1||Cs2,
// Cp1||Cp2). Capacitors in parallel add; resistors in parallel give
// R1 R2 / (R1 + R2).
//
// "Nearest" is the smallest relative error |v - target| / target, the number
// the answer reports beside each choice; it differs from the log distance
// |ln(v / target)| only for two candidates almost equally far on either side,
// where it takes the lower one.
//
// The exact single-ended match of the coil 635.61 nH, 0.31 Ohm at Q 35 and
// 50 Ohm, from E24 between 0.1 pF and 10 nF (resp. 0.1 Ohm and 1 MOhm):
//   C1 38.623 pF -> 39 pF (+0.98 %), pair 33 pF + 5.6 pF = 38.6 pF (-0.060 %)
//   Rext 1.2373 Ohm -> 1.2 Ohm (-3.0 %), pair 1.3 Ohm || 27 Ohm = 1.2403 Ohm (+0.24 %)
#include <optional>
#include <span>
#include <vector>

#include "rf/e_series.h"
#include "rf/part_tolerance.h"

namespace antenna::rf {

struct ValueRange {
  double min_SI = 0;
  double max_SI = 0;
};

// 0.1 pF ... 10 nF for capacitors, 0.1 Ohm ... 1 MOhm for resistors: what
// matching networks are built from.
ValueRange defaultValueRange(PartKind kind);

// Every value of one series inside a range, ascending. Built once and searched
// for each of the network's parts.
class SeriesValues {
 public:
  // Throws std::invalid_argument with checkValueRange's sentence.
  SeriesValues(ESeries series, ValueRange range);

  ESeries series() const { return series_; }
  std::span<const double> values() const { return values_; }

 private:
  ESeries series_;
  std::vector<double> values_;
};

// Two parts in parallel.
double parallelValue(PartKind kind, double first_SI, double second_SI);

struct PairChoice {
  double first_SI = 0;   // the larger of the two
  double second_SI = 0;  // the smaller (or equal) one
  double value_SI = 0;   // the two in parallel
  double error_rel = 0;  // (value - target) / target
};

struct StandardChoice {
  double target_SI = 0;
  double single_SI = 0;
  double single_error_rel = 0;     // (single - target) / target
  std::optional<PairChoice> pair;  // none when pairs are not asked for
};

// The nearest single value and, when `pairs` is set, the nearest parallel pair
// of two values from `values` (the same value twice counts). A target outside
// the range gets the nearest end and its error. Errors within 1e-12 of each
// other count as equal (sums of the same value in other parts differ only in
// the last bit); then the smaller single value wins, and of two pairs the more
// even one (the smaller larger part), whose absolute tolerances below 10 pF
// weigh less. The pair search takes each value once as one part and finds
// the other by bisection, since the pair's value grows with either part:
// O(n log n) for n values (480 for E96 over five decades).
// Throws std::invalid_argument when the target is not a positive finite number.
StandardChoice chooseStandardValue(PartKind kind, double target_SI, const SeriesValues& values,
                                   bool pairs);

}  // namespace antenna::rf
