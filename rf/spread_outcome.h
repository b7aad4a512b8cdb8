#pragma once
// What the spread engines vary and what they read back. The engines know no
// network: they hand a caller's function one set of values, in the order of
// the parameters, and collect the metrics it returns. The command line binds
// that function to the matching network at 13.56 MHz.
//   parameters {C1 38.6 pF +-1 %, C2 178.954 pF +-1 %, Rext 1.24 Ohm +-1 %,
//               L 635.61 nH +-2 %, R 0.31 Ohm +-10 %}
//   outcome(values) -> {Fr_Hz, Q, Zin_abs_ohm, Zin_phase_deg, return_loss_dB, in_window}
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "rf/input_checks.h"
#include "rf/part_tolerance.h"

namespace antenna::rf {

struct SpreadParameter {
  std::string name;  // as the user knows it; error messages name it
  double nominal_SI = 0;
  Tolerance tolerance;
};

// One evaluation of the network. A metric the evaluation cannot give (no
// resonance inside the swept band) is NaN; the statistics leave it out and
// count it.
struct SpreadOutcome {
  double Fr_Hz = 0;
  double Q = 0;
  double Zin_abs_ohm = 0;
  double Zin_phase_deg = 0;
  double return_loss_dB = 0;
  bool in_window = false;  // inside the tuning window (see tuning_window.h)
};

// Called once per trial with one value per parameter, in their order. It must
// not keep the span. Whatever it throws leaves the engine unchanged and
// reaches the caller.
using SpreadEvaluator = std::function<SpreadOutcome(std::span<const double> values_SI)>;

enum class SpreadMetric { Fr, Q, ZinAbs, ZinPhase, ReturnLoss };
inline constexpr std::array<SpreadMetric, 5> kAllSpreadMetrics = {
    SpreadMetric::Fr, SpreadMetric::Q, SpreadMetric::ZinAbs, SpreadMetric::ZinPhase,
    SpreadMetric::ReturnLoss};
inline constexpr std::size_t kSpreadMetricCount = kAllSpreadMetrics.size();

// "Fr_Hz", "Q", "Zin_abs_ohm", "Zin_phase_deg", "return_loss_dB": the field names.
std::string_view spreadMetricKey(SpreadMetric metric);
double spreadMetric(const SpreadOutcome& outcome, SpreadMetric metric);

// At least one and at most kMaxSpreadParameters parameters, each with a name,
// a finite nominal >= 0 and a tolerance checkTolerance accepts (named
// "<name> tolerance").
CheckResult checkSpreadParameters(std::span<const SpreadParameter> parameters);

}  // namespace antenna::rf
