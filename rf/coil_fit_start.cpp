/*
 * Turns a measured sweep into starting coil values for a least-squares search that needs to begin
 * near the right minimum. An L from the low end of the sweep comes first, and without a positive
 * one the list of starts stays empty. Each start then pairs an L with a C taken from the
 * resonance, from a straight-line fit of the admittance, from an assumed resonance far above the
 * sweep, or from the caller's guess. R is estimated last, because it needs both L and C. The
 * functions share no state but rely on ascending frequency for the binary search, the neighbour
 * test and the use of the last point as the top of the band.
 */
#include "rf/coil_fit_start.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

#include "rf/carrier.h"

namespace antenna::rf {
namespace {

// The self-resonance, L and C linked: w_sr^2 L C = 1.
double capacitanceForResonance_F(double f_Hz, double L_H) {
  const double w = angularFrequency(f_Hz);
  return 1.0 / (w * w * L_H);
}

// A k of exactly 0 passes because starts without the skin term carry it; NaN and infinity fail in
// each field.
bool usable(const SkinCoil& coil) {
  auto positive = [](double v) { return std::isfinite(v) && v > 0; };
  return positive(coil.L_H) && positive(coil.Rdc_ohm) && positive(coil.C_F) &&
         (coil.k_ohm_per_rootHz == 0 || positive(coil.k_ohm_per_rootHz));
}

}  // namespace

// Computes sum(w Im Z) / sum(w^2). A sweep of 201 points uses the lowest 20, one of 12 points uses
// 3, unless the resonance cuts that further.
double lowEndInductance_H(std::span<const ImpedancePoint> sorted) {
  std::size_t used = std::max<std::size_t>(3, sorted.size() / 10);
  if (const auto resonance = selfResonanceCrossing_Hz(sorted)) {
    auto countBelow = [&](double f_Hz) {
      return static_cast<std::size_t>(
          std::lower_bound(sorted.begin(), sorted.end(), f_Hz,
                           [](const ImpedancePoint& p, double f) { return p.f_Hz < f; }) -
          sorted.begin());
    };
    // Below half the resonance Im Z / w is within a third of L; a coarse sweep
    // with nothing there still has its points below the resonance, too high but
    // on the right side. Points above it would pull the slope negative.
    const std::size_t belowHalf = countBelow(*resonance / 2);
    used = std::min(used, belowHalf > 0 ? belowHalf : countBelow(*resonance));
  }
  used = std::min(used, sorted.size());
  double wx = 0;
  double ww = 0;
  for (std::size_t i = 0; i < used; ++i) {
    const double w = angularFrequency(sorted[i].f_Hz);
    wx += w * sorted[i].Z_ohm.imag();
    ww += w * w;
  }
  // An empty sweep gives 0, which coilFitStarts treats as not inductive.
  return ww > 0 ? wx / ww : 0.0;
}

std::optional<double> selfResonanceCrossing_Hz(std::span<const ImpedancePoint> sorted) {
  if (sorted.size() < 2) return std::nullopt;
  const auto peak =
      static_cast<std::size_t>(std::max_element(sorted.begin(), sorted.end(),
                                                [](const auto& a, const auto& b) {
                                                  return std::abs(a.Z_ohm) < std::abs(b.Z_ohm);
                                                }) -
                               sorted.begin());
  // The crossing lies between the peak and one of its neighbours.
  const std::size_t first = peak > 0 ? peak - 1 : 0;
  // Tests the pair on each side of the peak: with the peak at index 5, pairs 4-5 and 5-6. A peak
  // at either end of the sweep leaves one pair.
  for (std::size_t i = first; i <= peak && i + 1 < sorted.size(); ++i) {
    const auto& a = sorted[i];
    const auto& b = sorted[i + 1];
    if (a.Z_ohm.imag() > 0 && b.Z_ohm.imag() <= 0) {
      const double ya = (1.0 / a.Z_ohm).imag();  // < 0 below the resonance
      const double yb = (1.0 / b.Z_ohm).imag();  // >= 0 above it
      // With ya below 0 and yb at least 0 the divisor is positive. For example, -2 mS at 60 MHz
      // and 6 mS at 64 MHz give 61 MHz.
      return a.f_Hz + (b.f_Hz - a.f_Hz) * (-ya) / (yb - ya);
    }
  }
  return std::nullopt;
}

std::optional<AdmittanceLine> admittanceLine(std::span<const ImpedancePoint> sorted) {
  // Centred sums: w^2 spans decades, and the raw normal equations would lose
  // the intercept to cancellation.
  const double n = static_cast<double>(sorted.size());
  double meanX = 0;
  double meanY = 0;
  for (const auto& p : sorted) {
    const double w = angularFrequency(p.f_Hz);
    meanX += w * w / n;
    meanY += w * (1.0 / p.Z_ohm).imag() / n;
  }
  double sxx = 0;
  double sxy = 0;
  for (const auto& p : sorted) {
    const double w = angularFrequency(p.f_Hz);
    const double dx = w * w - meanX;
    sxx += dx * dx;
    sxy += dx * (w * (1.0 / p.Z_ohm).imag() - meanY);
  }
  // Zero spread means no points or a single frequency, where a slope would be 0/0.
  if (!(sxx > 0)) return std::nullopt;
  const double slope = sxy / sxx;
  return AdmittanceLine{slope, -(meanY - slope * meanX)};
}

double seriesResistanceStart_ohm(std::span<const ImpedancePoint> sorted, double L_H, double C_F) {
  std::vector<double> r;
  r.reserve(sorted.size());
  for (const auto& p : sorted) {
    const double w = angularFrequency(p.f_Hz);
    const auto series = 1.0 / (1.0 / p.Z_ohm - std::complex<double>(0, w * C_F));
    // Infinite or NaN values arise where the subtraction cancels; a NaN would break the ordering
    // nth_element relies on.
    if (std::isfinite(series.real())) r.push_back(series.real());
  }
  double median = 0;
  if (!r.empty()) {
    // Only the middle element is put in place. An even count takes the upper of the two middle
    // values, so 4 values give the third smallest.
    std::nth_element(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(r.size() / 2), r.end());
    median = r[r.size() / 2];
  }
  if (median > 0) return median;
  // A coil of Q 1000 at the middle of the sweep: small, positive, and left to
  // the search.
  const double fMid = sorted.empty() ? kCarrier_Hz : sorted[sorted.size() / 2].f_Hz;
  return angularFrequency(fMid) * L_H * 1e-3;
}

std::vector<SkinCoil> coilFitStarts(std::span<const ImpedancePoint> sorted, bool skin,
                                    const std::optional<CoilModel>& guess) {
  std::vector<SkinCoil> starts;
  const double lowEndL = lowEndInductance_H(sorted);
  if (!(lowEndL > 0) || sorted.empty()) return starts;
  const double fMid = sorted[sorted.size() / 2].f_Hz;
  auto add = [&](double L_H, double C_F, double R_ohm) {
    // A NaN or non-positive R asks for an estimate from the sweep, made with this start's own L
    // and C.
    if (!std::isfinite(R_ohm) || !(R_ohm > 0)) R_ohm = seriesResistanceStart_ohm(sorted, L_H, C_F);
    SkinCoil start{L_H, R_ohm, 0, C_F};
    if (skin) {
      start.Rdc_ohm = R_ohm / 2;
      // Makes both halves equal at fMid, so R there is unchanged: 2 Ohm at 4 MHz gives R_dc 1 Ohm
      // and k 0.0005.
      start.k_ohm_per_rootHz = R_ohm / 2 / std::sqrt(fMid);
    }
    if (usable(start)) starts.push_back(start);
  };
  const auto nan = std::numeric_limits<double>::quiet_NaN();
  if (const auto resonance = selfResonanceCrossing_Hz(sorted)) {
    add(lowEndL, capacitanceForResonance_F(*resonance, lowEndL), nan);
  }
  if (const auto line = admittanceLine(sorted); line && line->C_F > 0) {
    // Noise can push the intercept to the wrong sign; the low-end L then stands in while the
    // line's C is kept.
    const double lineL = line->inverseL_per_H > 0 ? 1.0 / line->inverseL_per_H : lowEndL;
    add(lineL, line->C_F, nan);
  }
  add(lowEndL, capacitanceForResonance_F(10 * sorted.back().f_Hz, lowEndL), nan);
  if (guess) {
    const double C_F = guess->C_F > 0
                           ? guess->C_F
                           : capacitanceForResonance_F(10 * sorted.back().f_Hz, guess->L_H);
    add(guess->L_H, C_F, guess->R_ohm);
  }
  return starts;
}

}  // namespace antenna::rf
