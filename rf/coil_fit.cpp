#include "rf/coil_fit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "rf/carrier.h"
#include "rf/coil_fit_start.h"
#include "rf/coil_least_squares.h"
#include "rf/inductance_trend.h"
#include "rf/skin_coil.h"

namespace antenna::rf {
namespace {

// Three significant digits, independent of the program's locale.
std::string digits(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 3);
  return std::string(text, end.ptr);
}
std::string count(std::size_t n) {
  return std::to_string(n);
}

// A refused fit keeps what says why (the counts, the band, the residual, the
// warnings) and drops the coil's numbers, so none can be read as an answer.
// The figures are the text's own numbers as it prints them (not its fixed
// ones, 13.56 MHz, Re Z < 0), for a caller that words it in another language.
CoilFit refuse(const CoilFit& fit, CoilFitRefusalReason reason, std::string text,
               std::vector<std::string> figures = {},
               CoilFitPointFault fault = CoilFitPointFault::kNone) {
  CoilFit refused;
  refused.refusal = CoilFitRefusal{reason, std::move(text), std::move(figures), fault};
  refused.warnings = fit.warnings;
  refused.residual_pct = fit.residual_pct;
  refused.bandFrom_Hz = fit.bandFrom_Hz;
  refused.bandTo_Hz = fit.bandTo_Hz;
  refused.pointsUsed = fit.pointsUsed;
  refused.pointsDropped = fit.pointsDropped;
  refused.pointsOutsideBand = fit.pointsOutsideBand;
  return refused;
}

bool finitePositive(double v) {
  return std::isfinite(v) && v > 0;
}

std::optional<std::string> optionsProblem(const CoilFitOptions& options) {
  if (std::isnan(options.from_Hz) || std::isnan(options.to_Hz) || options.from_Hz < 0 ||
      std::isinf(options.from_Hz) || !(options.from_Hz < options.to_Hz)) {
    return "the band must run from a frequency of 0 or more up to a higher one";
  }
  if (const auto& g = options.guess) {
    if (!finitePositive(g->L_H) || !std::isfinite(g->R_ohm) || g->R_ohm < 0 ||
        !std::isfinite(g->C_F) || g->C_F < 0) {
      return "the guessed coil needs L above 0, and R and C of 0 or more";
    }
  }
  return std::nullopt;
}

struct PointProblem {
  std::string text;
  std::vector<std::string> figures;
  CoilFitPointFault fault;
};

std::optional<PointProblem> pointProblem(const ImpedancePoint& p, std::size_t index) {
  const std::string which = count(index + 1);
  if (!finitePositive(p.f_Hz)) {
    return PointProblem{"point " + which + ": the frequency is not a finite number above 0",
                        {which}, CoilFitPointFault::kFrequency};
  }
  const std::string f = digits(p.f_Hz / 1e6);
  if (!std::isfinite(p.Z_ohm.real()) || !std::isfinite(p.Z_ohm.imag())) {
    return PointProblem{"point " + which + " (" + f + " MHz): the impedance is not a finite number",
                        {which, f}, CoilFitPointFault::kImpedanceNotFinite};
  }
  if (p.Z_ohm == 0.0) {
    return PointProblem{"point " + which + " (" + f + " MHz): the impedance is 0, a short circuit",
                        {which, f}, CoilFitPointFault::kImpedanceZero};
  }
  return std::nullopt;
}

// A parameter the data do not fix has an infinite variance; 0 * inf must not
// turn that into NaN when the value underflowed to 0.
FittedValue withSigma(double value, double relativeVariance) {
  if (!std::isfinite(value) || !std::isfinite(relativeVariance) || relativeVariance < 0) {
    return {value, std::numeric_limits<double>::infinity()};
  }
  return {value, std::abs(value) * std::sqrt(relativeVariance)};
}

// The figures as for a refusal.
void warn(CoilFit& fit, CoilFitWarningKind kind, std::string text,
          std::vector<std::string> figures = {}) {
  fit.warnings.push_back({kind, std::move(text), std::move(figures), CoilFitParameter::kNone});
}

void warnIfUndetermined(CoilFit& fit, const FittedValue& v, CoilFitParameter parameter,
                        const std::string& name, const std::string& remedy) {
  if (v.sigma <= kCoilFitUndeterminedFraction * std::abs(v.value)) return;
  const bool atAll = !std::isfinite(v.sigma) || v.sigma > 10 * std::abs(v.value);
  const std::string spread = atAll ? "" : digits(100 * v.sigma / v.value);
  warn(fit, CoilFitWarningKind::kPoorlyDetermined,
       "this sweep " +
           (atAll ? "does not determine " + name + " at all"
                  : "hardly determines " + name + " (+/- " + spread + " %)") +
           "; " + remedy,
       atAll ? std::vector<std::string>{} : std::vector<std::string>{spread});
  fit.warnings.back().parameter = parameter;
}

// The points in the band, sorted: those the fit uses, and all of them with the
// ones dropped for Re Z < 0.
struct Selection {
  std::vector<ImpedancePoint> used;
  std::vector<ImpedancePoint> inBand;
};

Selection select(const std::vector<ImpedancePoint>& sorted, const CoilFitOptions& options,
                 CoilFit& fit) {
  Selection s;
  for (const auto& p : sorted) {
    if (p.f_Hz < options.from_Hz || p.f_Hz > options.to_Hz) {
      ++fit.pointsOutsideBand;
      continue;
    }
    s.inBand.push_back(p);
    // |S11| > 1: a passive coil cannot reflect more than it receives.
    if (p.Z_ohm.real() < 0) {
      ++fit.pointsDropped;
    } else {
      s.used.push_back(p);
    }
  }
  fit.pointsUsed = s.used.size();
  if (!s.used.empty()) {
    fit.bandFrom_Hz = s.used.front().f_Hz;
    fit.bandTo_Hz = s.used.back().f_Hz;
  }
  if (fit.pointsDropped > 0) {
    const std::string dropped = count(fit.pointsDropped);
    const std::string inBand = count(fit.pointsDropped + fit.pointsUsed);
    warn(fit, CoilFitWarningKind::kActivePointsDropped,
         dropped + " of " + inBand +
             " points in the band have Re Z < 0 (|S11| > 1), which a passive coil cannot " +
             "give; they were left out. Check the analyser's calibration.",
         {dropped, inBand});
  }
  return s;
}

// The figures: used and needed, then the dropped and the outside counts when
// the text names them (the fit's own counts say which it does).
std::optional<std::pair<std::string, std::vector<std::string>>> tooFew(const CoilFit& fit,
                                                                       bool skin) {
  const std::size_t needed = (skin ? 4 : 3) + kCoilFitPointMargin;
  if (fit.pointsUsed >= needed) return std::nullopt;
  std::vector<std::string> figures{count(fit.pointsUsed), count(needed)};
  std::string text = "only " + figures[0] + " usable points in the band, and the " +
                     "fit needs at least " + figures[1];
  if (fit.pointsDropped > 0) {
    figures.push_back(count(fit.pointsDropped));
    text += " (" + figures.back() + " dropped with Re Z < 0)";
  }
  if (fit.pointsOutsideBand > 0) {
    figures.push_back(count(fit.pointsOutsideBand));
    text += " (" + figures.back() + " outside the band)";
  }
  return std::pair{text, figures};
}

// The numbers and their standard uncertainties, propagated to first order from
// the covariance of the log parameters.
void putNumbers(CoilFit& fit, const CoilLeastSquares& best, bool skin) {
  const auto& c = best.logCovariance;
  const SkinCoil& coil = best.coil;
  fit.L_H = withSigma(coil.L_H, c[kParamL][kParamL]);
  fit.C_F = withSigma(coil.C_F, c[kParamC][kParamC]);
  fit.Rdc_ohm = withSigma(coil.Rdc_ohm, c[kParamRdc][kParamRdc]);
  fit.R_ohm = fit.Rdc_ohm;
  if (skin) {
    fit.k_ohm_per_rootHz = withSigma(coil.k_ohm_per_rootHz, c[kParamSkin][kParamSkin]);
    // R = R_dc + k sqrt(f): dR / d ln R_dc = R_dc, dR / d ln k = k sqrt(f).
    const double a = coil.Rdc_ohm;
    const double b = coil.k_ohm_per_rootHz * std::sqrt(kCarrier_Hz);
    const double variance = a * a * c[kParamRdc][kParamRdc] + b * b * c[kParamSkin][kParamSkin] +
                            2 * a * b * c[kParamRdc][kParamSkin];
    const bool fixed =
        std::isfinite(c[kParamRdc][kParamRdc]) && std::isfinite(c[kParamSkin][kParamSkin]);
    fit.R_ohm = {a + b, fixed && variance >= 0 ? std::sqrt(variance)
                                               : std::numeric_limits<double>::infinity()};
  }
  // ln f_sr = -ln(2 pi) - (ln L + ln C) / 2.
  const double srVariance =
      (c[kParamL][kParamL] + c[kParamC][kParamC] + 2 * c[kParamL][kParamC]) / 4;
  fit.selfResonance_Hz =
      withSigma(1.0 / (angularFrequency(1.0) * std::sqrt(coil.L_H * coil.C_F)), srVariance);
  fit.coil = {fit.L_H.value, fit.R_ohm.value, fit.C_F.value};
}

// A fit with numbers can still be one to doubt: each doubt a warning in words.
void addDoubts(CoilFit& fit, const Selection& points, const CoilLeastSquares& best, bool skin) {
  if (kCarrier_Hz < fit.bandFrom_Hz || kCarrier_Hz > fit.bandTo_Hz) {
    const std::string from = digits(fit.bandFrom_Hz / 1e6), to = digits(fit.bandTo_Hz / 1e6);
    warn(fit, CoilFitWarningKind::kCarrierOutsideBand,
         "the band used, " + from + " MHz to " + to +
             " MHz, does not contain 13.56 MHz: L and R there are extrapolated from it",
         {from, to});
  }
  if (fit.residual_pct > kCoilFitResidualLimit_pct) {
    const std::string residual = digits(fit.residual_pct);
    const std::string limit = digits(kCoilFitResidualLimit_pct);
    warn(fit, CoilFitWarningKind::kResidualTooLarge,
         "the coil model misses the measurement by " + residual +
             " % rms (a good measurement of a coil gives under " + limit +
             " %): these data do not look like a coil, and the numbers describe it poorly",
         {residual, limit});
  }
  const auto trend = inductanceTrend(points.used, best.coil.C_F);
  if (trend.fall_pct > kCoilFitInductanceFall_pct &&
      trend.slopeOverError < -kCoilFitInductanceFallSignificance) {
    const std::string fall = digits(trend.fall_pct);
    const std::string from = digits(fit.bandFrom_Hz / 1e6), to = digits(fit.bandTo_Hz / 1e6);
    warn(fit, CoilFitWarningKind::kInductanceFalls,
         "L falls by " + fall + " % from " + from + " MHz to " + to +
             " MHz, as on ferrite: a constant-L model does not hold, and " +
             "the fitted L is an average; fit a narrow band around 13.56 MHz",
         {fall, from, to});
  }
  warnIfUndetermined(fit, fit.L_H, CoilFitParameter::kL, "L",
                     "sweep from lower frequencies, well below the self-resonance");
  warnIfUndetermined(fit, fit.R_ohm, CoilFitParameter::kR, "R at 13.56 MHz",
                     "the reading's noise is large against R: average more sweeps or narrow "
                     "the analyser's IF bandwidth");
  warnIfUndetermined(fit, fit.C_F, CoilFitParameter::kC, "the self-capacitance",
                     "sweep up to or across the self-resonance to fix it");
  // Re Z < 0 also comes from noise alone when the noise on Re Z is as large as
  // R (a high-Q coil on a noisy analyser); leaving those points out then keeps
  // only the upward errors and raises R. Refit with them to see.
  if (fit.pointsDropped > 0) {
    const auto all = leastSquaresCoil(points.inBand, best.coil, skin);
    const double allR_ohm = seriesResistance_ohm(all.coil, kCarrier_Hz);
    if (std::isfinite(allR_ohm) && allR_ohm < fit.R_ohm.value - 2 * fit.R_ohm.sigma) {
      const std::string all_R = digits(allR_ohm), used_R = digits(fit.R_ohm.value);
      warn(fit, CoilFitWarningKind::kDroppedPointsRaiseR,
           "leaving out the points with Re Z < 0 raises R at 13.56 MHz from " + all_R +
               " Ohm (all points) to " + used_R +
               " Ohm: the noise on Re Z is as large as R, so R is an upper estimate",
           {all_R, used_R});
    }
  }
  if (best.stoppedAtLimit) {
    warn(fit, CoilFitWarningKind::kSearchStoppedAtLimit,
         "the least squares stopped at its evaluation limit before it converged");
  }
}

}  // namespace

bool CoilFit::hasWarning(CoilFitWarningKind kind) const {
  return std::any_of(warnings.begin(), warnings.end(),
                     [kind](const CoilFitWarning& w) { return w.kind == kind; });
}

CoilFit fitCoil(std::span<const ImpedancePoint> measured, const CoilFitOptions& options) {
  CoilFit fit;
  if (const auto problem = optionsProblem(options)) {
    return refuse(fit, CoilFitRefusalReason::kInvalidOptions, *problem);
  }
  for (std::size_t i = 0; i < measured.size(); ++i) {
    if (auto problem = pointProblem(measured[i], i)) {
      return refuse(fit, CoilFitRefusalReason::kInvalidPoint, std::move(problem->text),
                    std::move(problem->figures), problem->fault);
    }
  }
  std::vector<ImpedancePoint> sorted(measured.begin(), measured.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.f_Hz < b.f_Hz; });
  const auto twin = std::adjacent_find(
      sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.f_Hz == b.f_Hz; });
  if (twin != sorted.end()) {
    const std::string f = digits(twin->f_Hz / 1e6);
    return refuse(fit, CoilFitRefusalReason::kDuplicateFrequency,
                  "two points at " + f + " MHz: which one was measured is unclear", {f});
  }

  const Selection points = select(sorted, options, fit);
  if (auto few = tooFew(fit, options.skin)) {
    return refuse(fit, CoilFitRefusalReason::kTooFewPoints, std::move(few->first),
                  std::move(few->second));
  }
  const auto starts = coilFitStarts(points.used, options.skin, options.guess);
  if (starts.empty()) {
    const std::string low = digits(fit.bandFrom_Hz / 1e6);
    return refuse(fit, CoilFitRefusalReason::kNotInductive,
                  "the reactance at the low end of the band (" + low +
                      " MHz) is not inductive, so L would not be positive: this is not a coil, or "
                      "the sweep starts above its self-resonance; sweep from a lower frequency",
                  {low});
  }
  // Across the self-resonance each start may end in its own minimum: keep the
  // lowest.
  std::optional<CoilLeastSquares> best;
  for (const auto& start : starts) {
    auto candidate = leastSquaresCoil(points.used, start, options.skin);
    if (!std::isfinite(candidate.sumOfSquares)) continue;
    if (!best || candidate.sumOfSquares < best->sumOfSquares) best = candidate;
  }
  if (!best) {
    return refuse(fit, CoilFitRefusalReason::kSearchFailed,
                  "the least squares found no finite coil for these points");
  }

  putNumbers(fit, *best, options.skin);
  fit.residual_pct = 100 * std::sqrt(best->sumOfSquares / static_cast<double>(fit.pointsUsed));
  if (fit.residual_pct > kCoilFitRefusalResidual_pct) {
    const std::string residual = digits(fit.residual_pct);
    return refuse(fit, CoilFitRefusalReason::kModelDoesNotFit,
                  "the best coil the fit finds misses the measurement by " + residual +
                      " % rms: these data do not look like a coil " +
                      "(a ferrite far past its useful band, a capacitor, or a whole network?)",
                  {residual});
  }
  // The search keeps L positive, but data without a visible inductance drive it
  // towards 0 (ln L towards minus infinity): L not positive, in effect.
  if (!(fit.L_H.value > kCoilFitInductanceSignificance * fit.L_H.sigma)) {
    return refuse(fit, CoilFitRefusalReason::kNotInductive,
                  "the fit finds no inductance distinguishable from zero in these data: this is "
                  "not a coil, or its reactance is lost in R at these frequencies");
  }
  addDoubts(fit, points, *best, options.skin);
  return fit;
}

}  // namespace antenna::rf
