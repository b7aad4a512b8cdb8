/*
 * Checks insideWindow on a table of impedances, with points placed just within and just beyond the
 * magnitude and phase limits of a single-ended, a differential and a narrower window.
 */
#include "rf/tuning_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

namespace antenna::rf {
namespace {

std::complex<double> polar_deg(double magnitude, double phase_deg) {
  return std::polar(magnitude, phase_deg * std::numbers::pi / 180);
}

TEST(TuningWindow, MagnitudeWithinTenPercentAndPhaseWithinTenDegrees) {
  const TuningWindow single_ended{};  // 50 Ohm, 10 %, 10 deg
  // Positional, in the order ohms, fraction, degrees: the limits are 630 to 770 ohm, so 650 ohm is
  // in and 50 ohm far out.
  const TuningWindow differential{700, 0.10, 10};
  const TuningWindow narrow{50, 0.05, 5};
  const struct {
    const char* what;
    // Rows give it as R and X or through polar_deg; {49.69, -4.88} is 49.93 ohm at -5.6 deg, hence
    // inside.
    std::complex<double> Zin_ohm;
    TuningWindow window;
    bool inside;
  } cases[] = {
      {"matched", {50, 0}, single_ended, true},
      {"mismatched calculator values", {49.69, -4.88}, single_ended, true},
      {"phase 9.9 deg", polar_deg(50, 9.9), single_ended, true},
      {"phase -10.1 deg", polar_deg(50, -10.1), single_ended, false},
      {"|Z| 44.9", {44.9, 0}, single_ended, false},
      {"|Z| 54.9 at 5 deg", polar_deg(54.9, 5), single_ended, true},
      {"|Z| 55.1", {55.1, 0}, single_ended, false},
      {"X = R / 5 is 11.3 deg", {50, 10}, single_ended, false},
      {"negative resistance", {-50, 0}, single_ended, false},
      {"differential 650 Ohm", polar_deg(650, -8), differential, true},
      {"50 Ohm against 700", {50, 0}, differential, false},
      {"6 deg in a 5 deg window", polar_deg(50, 6), narrow, false},
  };
  for (const auto& c : cases) EXPECT_EQ(insideWindow(c.window, c.Zin_ohm), c.inside) << c.what;
}

}  // namespace
}  // namespace antenna::rf
