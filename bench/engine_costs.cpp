// Per-call costs of the tuning engine (rf/), each call on one thread, so on one
// core: a sweep, a Monte Carlo spread with the network evaluated in every
// trial, the standard-part pair search, reading a large Touchstone file and the
// coil fit. No toolkit: it runs on its own as well as under the bench driver,
//   bench_engine_costs --benchmark_min_time=0.2
// Every input is made in the benchmark's setup from a known coil, so nothing
// is read from disk and a result that went wrong stops the run instead of
// timing the wrong work.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <complex>
#include <cstdio>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "rf/coil_fit.h"
#include "rf/coil_model.h"
#include "rf/exact_match.h"
#include "rf/measurement_reader.h"
#include "rf/monte_carlo_spread.h"
#include "rf/network.h"
#include "rf/network_outcome.h"
#include "rf/part_tolerance.h"
#include "rf/reflection.h"
#include "rf/skin_coil.h"
#include "rf/spread_outcome.h"
#include "rf/standard_value_choice.h"
#include "rf/sweep.h"
#include "rf/tuning_window.h"
// The fit's round-trip tests make their measurements the same way.
#include "tests/rf/measured_coil.h"

namespace {

using namespace antenna::rf;

// The calculator's typical road: 635.61 nH, 0.31 Ohm.
constexpr CoilModel kTypicalRoadCoil{635.61e-9, 0.31, 0};

Network exactlyMatched(Network network, const MatchTarget& target) {
  const MatchResult match = exactMatch(network, target);
  if (!match.parts) throw std::runtime_error("no match: " + match.reason);
  network.parts = *match.parts;
  return network;
}

// ---- sweep -----------------------------------------------------------------------

// The default sweep, 10 to 17 MHz in 701 points, from the chip's port: every
// point's impedance, reflection and coil current, then the resonance and the
// bandwidth refined on the network.
void BM_sweep(benchmark::State& state, Network network) {
  network = exactlyMatched(network,
                           {.Z_ohm = network.topology == Topology::kDifferential ? 700.0 : 50.0});
  const SweepRange range;
  if (!sweep(network, Port::kChip, range).Q) {
    state.SkipWithError("the sweep found no bandwidth");
    return;
  }
  for (auto _ : state) {
    SweepResult result = sweep(network, Port::kChip, range);
    benchmark::DoNotOptimize(result.Q);
  }
  state.SetLabel(network.topology == Topology::kDifferential
                     ? "10–17 MHz, differential at 700 Ω behind the EMC filter, Cant 3 pF"
                     : "10–17 MHz, the calculator's network exactly matched");
}
// The calculator's network, exactly matched (Rext 1.2373 Ohm, C1 38.623 pF,
// C2 178.954 pF): four parts.
BENCHMARK_CAPTURE(BM_sweep, single_ended_701_points, Network{.coil = kTypicalRoadCoil})
    ->Unit(benchmark::kMicrosecond);
// The largest preset: the differential direct match at 700 Ohm behind the
// reader's EMC filter, with a 3 pF self-capacitance across the coil.
BENCHMARK_CAPTURE(BM_sweep, differential_emc_cant_701_points,
                  Network{.topology = Topology::kDifferential,
                          .coil = {635.61e-9, 0.31, 3e-12},
                          .emc = kEmcFilterDifferential})
    ->Unit(benchmark::kMicrosecond);

// ---- spread ----------------------------------------------------------------------

// The parts of the typical road's exact match as the summary page lists them,
// parallel pairs for C1, C2 and Rext, then the coil's L and R: the order of
// the spread's parameters.
enum Drawn { kC1a, kC1b, kC2a, kC2b, kRe1, kRe2, kL, kR, kDrawnCount };

Network singleEnded(std::span<const double> v) {
  return {.coil = {v[kL], v[kR], 0},
          .parts = {parallelValue(PartKind::Resistor, v[kRe1], v[kRe2]), v[kC1a] + v[kC1b],
                    v[kC2a] + v[kC2b]}};
}

// The exact match fitted from E24 as parallel pairs with their usual
// tolerances (5 %, C0G +-0.5 pF under 10 pF), L +-2 %, R +-10 %.
std::vector<SpreadParameter> typicalRoadParts() {
  const MatchingParts exact = *exactMatch(Network{.coil = kTypicalRoadCoil}, {}).parts;
  std::vector<SpreadParameter> parameters(kDrawnCount);
  const auto pair = [&](PartKind kind, double target, Drawn first, const char* name) {
    const SeriesValues values(ESeries::E24, defaultValueRange(kind));
    const PairChoice chosen = *chooseStandardValue(kind, target, values, true).pair;
    for (const auto& [index, value] :
         {std::pair{first, chosen.first_SI}, std::pair{Drawn(first + 1), chosen.second_SI}}) {
      parameters[index] = {std::string(name) + (index == first ? "a" : "b"), value,
                           defaultTolerance(kind, value, ESeries::E24)};
    }
  };
  pair(PartKind::Capacitor, exact.C1_F, kC1a, "C1");
  pair(PartKind::Capacitor, exact.C2_F, kC2a, "C2");
  pair(PartKind::Resistor, exact.Rext_ohm, kRe1, "Rext");
  parameters[kL] = {"L", kTypicalRoadCoil.L_H, Tolerance::fraction(0.02)};
  parameters[kR] = {"R", kTypicalRoadCoil.R_ohm, Tolerance::fraction(0.10)};
  return parameters;
}

std::vector<double> nominalValues(const std::vector<SpreadParameter>& parameters) {
  std::vector<double> values;
  for (const SpreadParameter& p : parameters) values.push_back(p.nominal_SI);
  return values;
}

// A trial's Fr and Q against a sweep of the same network, at every corner of
// the tolerance box: the spread is timed only while it gives what a sweep
// gives.
std::optional<std::string> disagreesWithSweep(const std::vector<SpreadParameter>& parameters,
                                              const NetworkOutcome& outcome) {
  for (unsigned corner = 0; corner < (1u << kDrawnCount); ++corner) {
    std::array<double, kDrawnCount> v{};
    for (int i = 0; i < kDrawnCount; ++i) {
      const SpreadParameter& p = parameters[static_cast<std::size_t>(i)];
      const double half = p.tolerance.halfWidth(p.nominal_SI);
      v[static_cast<std::size_t>(i)] = p.nominal_SI + ((corner >> i) & 1 ? half : -half);
    }
    const SpreadOutcome trial = outcome(singleEnded(v));
    const SweepResult swept = sweep(singleEnded(v), Port::kChip);
    const auto agrees = [](double value, const std::optional<double>& reference) {
      return reference && std::abs(value - *reference) <= 1e-7 * std::abs(*reference);
    };
    if (!agrees(trial.Fr_Hz, swept.resonance_Hz) || !agrees(trial.Q, swept.Q)) {
      char text[200];
      std::snprintf(text, sizeof text, "corner %u: Fr %.10g Hz, Q %.8g; the sweep's %.10g Hz, %.8g",
                    corner, trial.Fr_Hz, trial.Q, swept.resonance_Hz.value_or(NAN),
                    swept.Q.value_or(NAN));
      return text;
    }
  }
  return std::nullopt;
}

// 10,000 uniform trials, seed 1, as a spread request runs them: the nominal
// network swept once for its marks (rf/network_outcome.h), then per trial the
// network built from the drawn values, its impedance at 13.56 MHz (|Zin|,
// phase, return loss, window) and its resonance and bandwidth Q followed from
// the nominal's; then the percentiles 1/50/99 of the five metrics and the
// yield.
void BM_spread(benchmark::State& state) {
  const std::vector<SpreadParameter> parameters = typicalRoadParts();
  const Network nominal = singleEnded(nominalValues(parameters));
  const MonteCarloOptions options{.trials = 10'000, .seed = 1};
  const auto run = [&] {
    const NetworkOutcome outcome(nominal, Port::kChip, TuningWindow{}, 50);
    return monteCarloSpread(
        parameters, [&](std::span<const double> v) { return outcome(singleEnded(v)); }, options);
  };
  if (const auto wrong = disagreesWithSweep(
          parameters, NetworkOutcome(nominal, Port::kChip, TuningWindow{}, 50))) {
    state.SkipWithError(wrong->c_str());
    return;
  }
  const MonteCarloSpread check = run();
  for (const SpreadMetric metric : {SpreadMetric::Fr, SpreadMetric::Q}) {
    if (check.metrics[static_cast<std::size_t>(metric)].finite_trials != options.trials) {
      state.SkipWithError("a trial lost its resonance or its bandwidth");
      return;
    }
  }
  for (auto _ : state) {
    MonteCarloSpread spread = run();
    benchmark::DoNotOptimize(spread.yield);
  }
  state.SetLabel("E24 pairs for Rext, C1, C2, and L, R; Zin, Fr and Q of the network per trial");
}
BENCHMARK(BM_spread)->Name("BM_spread/10000_trials_8_parts")->Unit(benchmark::kMillisecond);

// The same run with the network left out: the draws, a few multiplications a
// trial for metrics that vary, the percentiles and the yield. What the spread
// costs beyond its evaluations.
void BM_spreadWithoutNetwork(benchmark::State& state) {
  const std::vector<SpreadParameter> parameters = typicalRoadParts();
  const MonteCarloOptions options{.trials = 10'000, .seed = 1};
  const SpreadEvaluator evaluate = [](std::span<const double> v) {
    const double C_F = v[kC1a] + v[kC1b] + v[kC2a] + v[kC2b];
    return SpreadOutcome{.Fr_Hz = 1 / (v[kL] * C_F),
                         .Q = v[kL] / (v[kR] + v[kRe1]),
                         .Zin_abs_ohm = v[kRe2] * C_F,
                         .Zin_phase_deg = v[kC1a] - v[kC2a],
                         .return_loss_dB = v[kR] * v[kL],
                         .in_window = v[kR] < 0.31};
  };
  for (auto _ : state) {
    MonteCarloSpread spread = monteCarloSpread(parameters, evaluate, options);
    benchmark::DoNotOptimize(spread.yield);
  }
  state.SetLabel("draws and percentiles alone, no network");
}
BENCHMARK(BM_spreadWithoutNetwork)
    ->Name("BM_spread_engine/10000_trials_8_parts")
    ->Unit(benchmark::kMillisecond);

// ---- standard parts --------------------------------------------------------------

// What one request for the typical road's parts does: the E96 values of the
// default ranges (0.1 pF to 10 nF, 0.1 Ohm to 1 MOhm) listed, then the nearest
// single value and parallel pair for each of Rext, C1 and C2.
void BM_pairs(benchmark::State& state) {
  const MatchingParts exact = *exactMatch(Network{.coil = kTypicalRoadCoil}, {}).parts;
  for (auto _ : state) {
    const SeriesValues capacitors(ESeries::E96, defaultValueRange(PartKind::Capacitor));
    const SeriesValues resistors(ESeries::E96, defaultValueRange(PartKind::Resistor));
    benchmark::DoNotOptimize(
        chooseStandardValue(PartKind::Resistor, exact.Rext_ohm, resistors, true));
    benchmark::DoNotOptimize(
        chooseStandardValue(PartKind::Capacitor, exact.C1_F, capacitors, true));
    benchmark::DoNotOptimize(
        chooseStandardValue(PartKind::Capacitor, exact.C2_F, capacitors, true));
  }
  state.SetLabel("nearest value and parallel pair for Rext, C1, C2, value lists included");
}
BENCHMARK(BM_pairs)->Name("BM_pairs/E96_three_parts")->Unit(benchmark::kMicrosecond);

// ---- reading a measurement -------------------------------------------------------

// A one-port Touchstone file as a VNA saves it: S11 as real and imaginary
// parts against 50 Ohm, frequencies in Hz from 1 MHz in 1 kHz steps, ten
// significant figures; the coil 1.5 uH, 1 Ohm, 5 pF (self-resonant at
// 58 MHz). About 4 MB.
constexpr CoilModel kMeasuredCoil{1.5e-6, 1.0, 5e-12};

std::string touchstoneText(int points) {
  std::string text = "! one-port, generated from a known coil\n# Hz S RI R 50\n";
  text.reserve(static_cast<std::size_t>(points) * 45 + text.size());
  char line[96];
  for (int i = 0; i < points; ++i) {
    const double f_Hz = 1e6 + 1e3 * i;
    const std::complex<double> s = reflectionFromImpedance(coilImpedance(kMeasuredCoil, f_Hz), 50);
    const int n = std::snprintf(line, sizeof line, "%.0f %.10g %.10g\n", f_Hz, s.real(), s.imag());
    text.append(line, static_cast<std::size_t>(n));
  }
  return text;
}

void BM_read(benchmark::State& state) {
  constexpr int kPoints = 100'000;
  const std::string text = touchstoneText(kPoints);
  const MeasurementResult check = readMeasurement(text, "coil.s1p");
  if (!check.ok() || check.measurement->points.size() != kPoints) {
    state.SkipWithError(("the file did not read back: " + check.error.message()).c_str());
    return;
  }
  for (auto _ : state) {
    MeasurementResult result = readMeasurement(text, "coil.s1p");
    benchmark::DoNotOptimize(result.measurement->points.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
  char label[64];
  std::snprintf(label, sizeof label, "%.1f MB in memory, # Hz S RI R 50",
                static_cast<double>(text.size()) / 1e6);
  state.SetLabel(label);
}
BENCHMARK(BM_read)->Name("BM_read/touchstone_100000_points")->Unit(benchmark::kMillisecond);

// ---- the coil fit -----------------------------------------------------------------

// The reference pages' coil (0.7 uH, 1.7 Ohm, 9.12 pF, self-resonant at
// 63 MHz) measured from 1 to 100 MHz in 1,001 points, across its
// self-resonance, with seeded noise of 0.1 % of |Z| on each of Re and Im: the
// whole fit, starts and least squares, uncertainties and checks included.
void BM_fit(benchmark::State& state) {
  const SkinCoil coil{0.7e-6, 1.7, 0, 9.12e-12};
  const std::vector<ImpedancePoint> measured =
      testing::withNoise(testing::linearSweep(coil, 1e6, 100e6, 1001), 0.001, 1);
  const CoilFit check = fitCoil(measured);
  const auto near = [](const FittedValue& fitted, double truth) {
    return std::abs(fitted.value - truth) <= 4 * fitted.sigma + 1e-3 * truth;
  };
  if (check.refusal || !near(check.L_H, coil.L_H) || !near(check.R_ohm, coil.Rdc_ohm) ||
      !near(check.C_F, coil.C_F)) {
    state.SkipWithError("the fit did not give back the coil that made its data");
    return;
  }
  for (auto _ : state) {
    CoilFit fit = fitCoil(measured);
    benchmark::DoNotOptimize(fit.coil);
  }
  state.SetLabel("1–100 MHz across the self-resonance, 0.1 % noise");
}
BENCHMARK(BM_fit)->Name("BM_fit/1001_points")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
