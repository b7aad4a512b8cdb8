#include "rf/port_extension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>

#include "rf/coil_fit.h"
#include "tests/rf/measured_coil.h"

namespace antenna::rf {
namespace {

using testing::linearSweep;
using testing::withNoise;

// What an analyser reads through a lossless line of one-way delay tau ending in
// Z_load, from the line's input-impedance formula (Pozar, Microwave
// Engineering, 4th ed., eq. 2.44), Z_in = Z0 (Z_L + j Z0 tan bl) / (Z0 + j Z_L tan bl)
// with bl = w tau: a different road from the reflection turned by exp(-j 2 w tau).
std::complex<double> throughLine(std::complex<double> load, double f_Hz, double delay_s,
                                 double Z0) {
  const std::complex<double> jt(0, std::tan(2 * std::numbers::pi * f_Hz * delay_s));
  return Z0 * (load + Z0 * jt) / (Z0 + load * jt);
}

std::vector<ImpedancePoint> measuredThroughLine(const std::vector<ImpedancePoint>& atCoil,
                                                double delay_s, double Z0) {
  std::vector<ImpedancePoint> measured;
  for (const auto& p : atCoil)
    measured.push_back({p.f_Hz, throughLine(p.Z_ohm, p.f_Hz, delay_s, Z0)});
  return measured;
}

void expectSameImpedances(const std::vector<ImpedancePoint>& got,
                          const std::vector<ImpedancePoint>& want, double relative) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].f_Hz, want[i].f_Hz);
    EXPECT_LE(std::abs(got[i].Z_ohm - want[i].Z_ohm), relative * std::abs(want[i].Z_ohm))
        << "point " << i << " at " << want[i].f_Hz << " Hz";
  }
}

// The header's worked example: the quarter-wave transformer.
TEST(PortExtension, QuarterWaveLineInvertsTheImpedanceAndTheExtensionUndoesIt) {
  const double quarterWave_s = 1 / (4 * 13.56e6);
  const std::vector<ImpedancePoint> load{{13.56e6, 25.0}};
  const auto measured = extendPort(load, -quarterWave_s);  // a negative delay adds the line
  EXPECT_NEAR(measured[0].Z_ohm.real(), 50.0 * 50.0 / 25.0, 1e-9);
  EXPECT_NEAR(measured[0].Z_ohm.imag(), 0.0, 1e-9);
  const auto back = extendPort(measured, quarterWave_s);
  EXPECT_NEAR(back[0].Z_ohm.real(), 25.0, 1e-9);
  EXPECT_NEAR(back[0].Z_ohm.imag(), 0.0, 1e-9);
}

struct LineCase {
  const char* name;
  double delay_s;
  double Z0_ohm;
};

class CoilBehindALine : public ::testing::TestWithParam<LineCase> {};

// The coil read through the line by the textbook formula, then extended back:
// the coil's own impedances, and a fit that finds the coil that made them.
TEST_P(CoilBehindALine, ExtensionGivesTheCoilBack) {
  const auto& line = GetParam();
  const SkinCoil coil{1.5e-6, 1.0, 0, 9e-12};
  const auto atCoil = linearSweep(coil, 1e6, 60e6, 301);
  const auto measured = measuredThroughLine(atCoil, line.delay_s, line.Z0_ohm);
  expectSameImpedances(extendPort(measured, line.delay_s, line.Z0_ohm), atCoil, 1e-9);

  const auto fit = fitCoil(extendPort(measured, line.delay_s, line.Z0_ohm));
  ASSERT_FALSE(fit.refusal) << fit.refusal->text;
  EXPECT_NEAR(fit.L_H.value, coil.L_H, 1e-6 * coil.L_H);
  EXPECT_NEAR(fit.R_ohm.value, coil.Rdc_ohm, 1e-6 * coil.Rdc_ohm);
  EXPECT_NEAR(fit.C_F.value, coil.C_F, 1e-6 * coil.C_F);
}

INSTANTIATE_TEST_SUITE_P(Lines, CoilBehindALine,
                         ::testing::Values(LineCase{"metre_of_coax_50",
                                                    1.0 / (0.66 * kSpeedOfLight_m_per_s), 50},
                                           LineCase{"electrical_delay_250ps", 250e-12, 50},
                                           LineCase{"three_metres_of_75_ohm_coax",
                                                    3.0 / (0.82 * kSpeedOfLight_m_per_s), 75}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without the extension the same cable reads as a different coil: the test above
// is not passing because a cable hardly matters.
TEST(PortExtension, WithoutItAMetreOfCableMovesTheFittedCoil) {
  const SkinCoil coil{1.5e-6, 1.0, 0, 9e-12};
  const auto measured =
      measuredThroughLine(linearSweep(coil, 1e6, 60e6, 301), cableDelay_s(1.0, 0.66), 50);
  const auto fit = fitCoil(measured);
  const bool movedOrRefused = fit.refusal || std::abs(fit.C_F.value - coil.C_F) > 0.1 * coil.C_F ||
                              std::abs(fit.L_H.value - coil.L_H) > 0.05 * coil.L_H;
  EXPECT_TRUE(movedOrRefused);
}

// Adding a delay and removing it leaves noisy data as they were.
TEST(PortExtension, AddingThenRemovingADelayIsTheIdentity) {
  const auto sweep = withNoise(linearSweep({0.7e-6, 1.7, 0, 9.12e-12}, 1e6, 100e6, 101), 0.01, 5);
  const double delay_s = 1234e-12;
  expectSameImpedances(extendPort(extendPort(sweep, -delay_s, 50), delay_s, 50), sweep, 1e-12);
}

// A matched load stays matched behind any length of its own line; a zero delay
// changes nothing.
TEST(PortExtension, MatchedLoadAndZeroDelayAreUnchanged) {
  const std::vector<ImpedancePoint> matched{{13.56e6, 50.0}, {100e6, 50.0}};
  expectSameImpedances(extendPort(matched, 3.3e-9, 50), matched, 1e-12);
  const std::vector<ImpedancePoint> coil{{13.56e6, {1.87, 62.53}}};
  expectSameImpedances(extendPort(coil, 0.0, 50), coil, 1e-14);
}

TEST(CableDelay, MetreOfSolidPolyethyleneCoax) {
  EXPECT_NEAR(cableDelay_s(1.0, 0.66), 5.0540e-9, 1e-13);
  EXPECT_EQ(cableDelay_s(0.0, 0.66), 0.0);
}

struct BadLine {
  const char* name;
  double length_m;
  double velocityFactor;
  double delay_s;
  double Z0_ohm;
};

TEST(PortExtension, BadQuantitiesAreRefusedByName) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<ImpedancePoint> one{{13.56e6, 50.0}};
  const BadLine cables[] = {
      {"negative length", -1, 0.66, 0, 50},   {"length NaN", nan, 0.66, 0, 50},
      {"velocity factor 0", 1, 0, 0, 50},     {"velocity factor above 1", 1, 1.2, 0, 50},
      {"velocity factor NaN", 1, nan, 0, 50},
  };
  for (const auto& c : cables) {
    EXPECT_THROW(cableDelay_s(c.length_m, c.velocityFactor), std::invalid_argument) << c.name;
  }
  const BadLine lines[] = {
      {"delay NaN", 0, 0, nan, 50},
      {"delay infinite", 0, 0, inf, 50},
      {"reference 0 Ohm", 0, 0, 1e-9, 0},
      {"reference negative", 0, 0, 1e-9, -50},
      {"reference infinite", 0, 0, 1e-9, inf},
  };
  for (const auto& c : lines) {
    EXPECT_THROW(extendPort(one, c.delay_s, c.Z0_ohm), std::invalid_argument) << c.name;
  }
}

}  // namespace
}  // namespace antenna::rf
