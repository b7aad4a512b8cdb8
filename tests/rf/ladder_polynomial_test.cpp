/*
 * Checks a ladder's polynomials in normalised frequency, x = f / 13.56 MHz, in three ways: against
 * the impedance and current that respond() gives for the same ladder, against numerical
 * derivatives, and against coefficients worked by hand for a series RLC. The first two run over
 * one shared table of ladders. In each test ladderPolynomials() builds the coefficients once, and
 * the first two then evaluate them through onAxis() at several frequencies.
 */
#include "rf/ladder_polynomial.h"

#include <gtest/gtest.h>

#include <numbers>

#include <cmath>
#include <complex>

#include "rf/network.h"

namespace antenna::rf {
namespace {

struct PolynomialCase {
  const char* name;
  Ladder ladder;
};

// Every kind of part in every place, and the presets' ladders from both ports.
std::vector<PolynomialCase> cases() {
  const Network differential{.topology = Topology::kDifferential,
                             .coil = {1.5e-6, 1.0, 6e-12},
                             .parts = {1.3, 47e-12, 130e-12},
                             .emc = kEmcFilterDifferential};
  const Network balun{.topology = Topology::kBalun,
                      .coil = {1.5e-6, 1.0, 0},
                      .parts = {2.65, 25e-12, 67e-12},
                      .emc = kEmcFilterDifferential,
                      .balun_ratio = 0.7};
  // The last ladder holds a series L of zero, whose term vanishes, and a transformer, which scales
  // voltage and current without adding a power of frequency.
  return {
      {"series RLC", Ladder{}.seriesC(137.8e-12).seriesR(1).seriesL(1e-6)},
      {"typical road, calculator's parts",
       networkLadder({.coil = {635.61e-9, 0.31, 0}, .parts = {1.24, 38.16e-12, 178.80e-12}},
                     Port::kChip)},
      {"differential with EMC and Cant, chip", networkLadder(differential, Port::kChip)},
      {"differential, antenna port", networkLadder(differential, Port::kAntenna)},
      {"balun behind EMC, chip", networkLadder(balun, Port::kChip)},
      {"shunt L, shunt R, a zero series L", Ladder{}
                                                .seriesL(0)
                                                .shuntL(2e-6)
                                                .seriesC(50e-12)
                                                .shuntR(500)
                                                .transformer(2)
                                                .seriesR(3)
                                                .seriesL(0.8e-6)},
  };
}

// The polynomials are the chain matrix's B and D times (jx)^m: their ratio is
// Zin and (jx)^m / B the coil current per volt, at any frequency.
TEST(LadderPolynomial, GivesTheChainMatrixsImpedanceAndCurrent) {
  for (const auto& c : cases()) {
    SCOPED_TRACE(c.name);
    const auto p = ladderPolynomials(c.ladder, 13.56e6);
    for (const double f : {1e6, 7.3e6, 13.56e6, 14.1e6, 27e6, 80e6}) {
      SCOPED_TRACE(f);
      const double x = f / 13.56e6;
      const auto B = onAxis(p.B, p.degree, x).value;
      const auto D = onAxis(p.D, p.degree, x).value;
      const auto response = respond(c.ladder, f);
      EXPECT_NEAR(std::abs(B / D - response.Zin_ohm), 0, 1e-11 * std::abs(response.Zin_ohm));
      // The factor (jx)^m cancels in B / D but not in 1 / B, so the current has to put it back.
      const auto current = std::pow(std::complex<double>(0, x), p.s_power) / B;
      EXPECT_NEAR(std::abs(current - response.load_current_A_per_V), 0,
                  1e-11 * std::abs(response.load_current_A_per_V));
    }
  }
}

// The slopes are the derivatives along the frequency axis: central
// differences agree to their own truncation error.
TEST(LadderPolynomial, SlopesAreTheDerivativesAlongTheAxis) {
  // The derivatives are taken with respect to the real x, not jx, so the powers of j stay in them:
  // a term (jx)^2 = -x^2 has slope -2x and curvature -2.
  for (const auto& c : cases()) {
    SCOPED_TRACE(c.name);
    const auto p = ladderPolynomials(c.ladder, 13.56e6);
    for (const double x : {0.6, 1.0, 1.3}) {
      // The step is a compromise. Truncation error shrinks with h squared, about 1e-8 here, but
      // the curvature divides rounding error by that same 1e-8, which is why its bound below is
      // looser than the slope's.
      const double h = 1e-4;
      const auto at = onAxis(p.B, p.degree, x);
      const auto up = onAxis(p.B, p.degree, x + h).value;
      const auto down = onAxis(p.B, p.degree, x - h).value;
      const auto slope = (up - down) / (2 * h);
      const auto curvature = (up - 2.0 * at.value + down) / (h * h);
      // The added 1 keeps the bound from shrinking to nothing where the derivative is close to
      // zero.
      EXPECT_NEAR(std::abs(at.slope - slope), 0, 1e-6 * (std::abs(at.slope) + 1));
      EXPECT_NEAR(std::abs(at.curvature - curvature), 0, 1e-4 * (std::abs(at.curvature) + 1));
    }
  }
}

TEST(LadderPolynomial, SeriesRlcHasTheWorkedCoefficients) {
  const double w = 2 * std::numbers::pi * 13.56e6;
  // Chosen to resonate with 1 uH at 13.56 MHz, so that 1/(wC) equals wL, about 85.2 Ohm, and the
  // outer coefficients of B come out the same.
  const double C = 1 / (w * w * 1e-6);
  const auto p = ladderPolynomials(Ladder{}.seriesC(C).seriesR(1).seriesL(1e-6), 13.56e6);
  // The one series capacitor contributes 1/s, and multiplying by s clears it: B = 85.2 + s + 85.2
  // s^2 and D = s, lowest power first. At s = j the outer terms cancel, leaving B / D = 1, the
  // resistance alone.
  EXPECT_EQ(p.s_power, 1);
  EXPECT_NEAR(p.B[0], w * 1e-6, 1e-12);
  EXPECT_EQ(p.B[1], 1);
  EXPECT_NEAR(p.B[2], w * 1e-6, 1e-12);
  EXPECT_EQ(p.D[0], 0);
  EXPECT_EQ(p.D[1], 1);
}

}  // namespace
}  // namespace antenna::rf
