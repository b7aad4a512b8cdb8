#include "rf/network.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace antenna::rf {
namespace {

using cd = std::complex<double>;

TEST(Network, CalculatorsTypicalRoadWithItsDisplayedParts) {
  // Re 1.24 Ohm, Cs 38.16 pF, Cp 178.80 pF on 635.61 nH, 0.31 Ohm.
  const Network n{.coil = {635.61e-9, 0.31, 0}, .parts = {1.24, 38.16e-12, 178.80e-12}};
  const cd z = inputImpedance(n, 13.56e6, Port::kAntenna);
  EXPECT_NEAR(z.real(), 49.69, 0.005);
  EXPECT_NEAR(z.imag(), -4.88, 0.005);
  const double return_loss_dB = -20 * std::log10(std::abs((z - 50.0) / (z + 50.0)));
  EXPECT_NEAR(return_loss_dB, 26.2, 0.05);
}

// The whole differential network node by node: both lines with their own
// parts, each coil half from its end to the centre tap, Cant across the two
// coil ends, C0 and C2 to the centre, a floating source between the lines.
// Nothing of the differential-mode reduction (C1/2, 2 L0, C0/2 ...) is used.
struct Nodal {
  cd Z_ohm;
  cd coil_current_A_per_V;
};

Nodal solveDifferentialByNodes(const Network& n, double f_Hz) {
  const double w = 2 * std::numbers::pi * f_Hz;
  const cd j{0, 1};
  // Nodes: 0/1 the lines' inputs, 2/3 after L0, 4/5 after C1, 6/7 the coil
  // ends. The centre tap is the reference.
  Eigen::Matrix<cd, 8, 8> Y = Eigen::Matrix<cd, 8, 8>::Zero();
  const auto stamp = [&](int a, int b, cd y) {
    if (a >= 0) Y(a, a) += y;
    if (b >= 0) Y(b, b) += y;
    if (a >= 0 && b >= 0) {
      Y(a, b) -= y;
      Y(b, a) -= y;
    }
  };
  const cd half_coil = cd(n.coil.R_ohm / 2, w * n.coil.L_H / 2);
  for (int line = 0; line < 2; ++line) {
    const int input = line, node = 4 + line, end = 6 + line;
    int filtered = 2 + line;
    if (n.emc) {
      stamp(input, filtered, 1.0 / (j * w * n.emc->L0_H));
      stamp(filtered, -1, j * w * n.emc->C0_F);
    } else {
      stamp(filtered, -1, 1.0);  // unused: tied down so the matrix stays regular
      filtered = input;
    }
    stamp(filtered, node, j * w * n.parts.C1_F);
    stamp(node, -1, j * w * n.parts.C2_F);
    stamp(node, end, 1.0 / n.parts.Rext_ohm);
    stamp(end, -1, 1.0 / half_coil);
  }
  stamp(6, 7, j * w * n.coil.C_F);
  Eigen::Matrix<cd, 8, 1> I = Eigen::Matrix<cd, 8, 1>::Zero();
  I(0) = 1;
  I(1) = -1;
  const Eigen::Matrix<cd, 8, 1> V = Y.fullPivLu().solve(I);
  const cd v_in = V(0) - V(1);
  return {v_in, V(6) / half_coil / v_in};
}

// A table of coils, parts and filters, generated so every combination is
// tried: with and without Cant, with and without the EMC filter.
std::vector<Network> differentialNetworks() {
  std::vector<Network> out;
  for (const CoilModel coil : {CoilModel{1.5e-6, 1.0, 0}, CoilModel{1.5e-6, 1.0, 6e-12},
                               CoilModel{0.7e-6, 1.7, 9.12e-12}}) {
    for (const MatchingParts parts :
         {MatchingParts{1.3, 47e-12, 130e-12}, MatchingParts{0.4, 22e-12, 330e-12}}) {
      for (const std::optional<EmcFilter> emc :
           {std::optional<EmcFilter>{}, std::optional<EmcFilter>{kEmcFilterDifferential}}) {
        out.push_back({Topology::kDifferential, coil, parts, emc, 1});
      }
    }
  }
  return out;
}

TEST(DifferentialNetwork, AgreesWithTheWholeCircuitSolvedNodeByNode) {
  for (const auto& n : differentialNetworks()) {
    for (const double f : {10e6, 13.56e6, 16.1e6}) {
      const auto nodal = solveDifferentialByNodes(n, f);
      const auto r = respond(networkLadder(n, Port::kChip), f);
      EXPECT_NEAR(std::abs(r.Zin_ohm - nodal.Z_ohm), 0, 1e-8 * std::abs(nodal.Z_ohm));
      EXPECT_NEAR(std::abs(r.load_current_A_per_V - nodal.coil_current_A_per_V), 0,
                  1e-8 * std::abs(nodal.coil_current_A_per_V));
    }
  }
}

TEST(DifferentialNetwork, SymmetricNetworkIsTwiceItsHalf) {
  for (const auto& n : differentialNetworks()) {
    const Network half = halfNetwork(n);
    ASSERT_EQ(half.topology, Topology::kSingleEnded);
    for (const Port port : {Port::kAntenna, Port::kChip}) {
      for (const double f : {10e6, 13.56e6, 17e6}) {
        const cd whole = inputImpedance(n, f, port);
        const cd twice_half = 2.0 * inputImpedance(half, f, port);
        EXPECT_NEAR(std::abs(whole - twice_half), 0, 1e-12 * std::abs(whole));
      }
    }
  }
}

TEST(BalunNetwork, ChipSeesTheAntennaPortScaledByTheRatioSquared) {
  const Network antenna{.coil = {1.5e-6, 1.0, 4e-12}, .parts = {2.65, 25e-12, 67e-12}};
  for (const double n : {1.0, 0.5, 2.2}) {
    Network balun = antenna;
    balun.topology = Topology::kBalun;
    balun.balun_ratio = n;
    for (const double f : {11e6, 13.56e6}) {
      const cd port = inputImpedance(antenna, f, Port::kAntenna);
      EXPECT_NEAR(std::abs(inputImpedance(balun, f, Port::kAntenna) - port), 0,
                  1e-12 * std::abs(port));
      EXPECT_NEAR(std::abs(inputImpedance(balun, f, Port::kChip) - n * n * port), 0,
                  1e-12 * n * n * std::abs(port));
    }
  }
}

TEST(BalunNetwork, FilterSitsOnTheChipsTwoLines) {
  // Differential chip, two L0 and two C0 before the balun: in differential
  // mode a 2 L0 series and a C0/2 shunt.
  Network n{.topology = Topology::kBalun,
            .coil = {1.5e-6, 1.0, 0},
            .parts = {2.65, 25e-12, 67e-12},
            .emc = kEmcFilterDifferential};
  const double f = 13.56e6, w = 2 * std::numbers::pi * f;
  const cd antenna_port = inputImpedance(n, f, Port::kAntenna);
  const cd shunt = 1.0 / cd(0, w * 136e-12 / 2);
  const cd expected = cd(0, w * 2e-6) + shunt * antenna_port / (shunt + antenna_port);
  EXPECT_NEAR(std::abs(inputImpedance(n, f, Port::kChip) - expected), 0,
              1e-12 * std::abs(expected));
}

// Without Cant the single-ended network's coil current is a series RLC's
// with C = C1 + C2, scaled by C1 / (C1 + C2): with the source a short, C1 and
// C2 are in parallel across the coil branch.
TEST(SingleEndedNetwork, CoilCurrentIsTheSeriesResonantCircuits) {
  const Network n{.coil = {635.61e-9, 0.31, 0}, .parts = {1.2373, 38.623e-12, 178.954e-12}};
  const double C = n.parts.C1_F + n.parts.C2_F;
  for (const double f : {10e6, 13.4e6, 13.56e6, 17e6}) {
    const double w = 2 * std::numbers::pi * f;
    const cd series(n.coil.R_ohm + n.parts.Rext_ohm, w * n.coil.L_H - 1 / (w * C));
    const cd expected = n.parts.C1_F / C / series;
    const cd current = respond(networkLadder(n, Port::kChip), f).load_current_A_per_V;
    EXPECT_NEAR(std::abs(current - expected), 0, 1e-12 * std::abs(expected));
  }
}

TEST(Network, ChipPortIsTheAntennaPortWithoutFilterOrBalun) {
  const Network n{.coil = {1e-6, 0.5, 3e-12}, .parts = {1.9, 30e-12, 107e-12}};
  EXPECT_EQ(inputImpedance(n, 13.56e6, Port::kChip), inputImpedance(n, 13.56e6, Port::kAntenna));
}

TEST(Topology, NamesReadBack) {
  for (const Topology t : {Topology::kSingleEnded, Topology::kDifferential, Topology::kBalun})
    EXPECT_EQ(topologyFromName(topologyName(t)), t);
  EXPECT_FALSE(topologyFromName("Single-Ended"));
  EXPECT_FALSE(topologyFromName(""));
}

struct BadNetwork {
  const char* quantity;
  Network network;
};

TEST(NetworkValidate, NamesTheFirstUnusableQuantity) {
  const Network good{.topology = Topology::kBalun,
                     .coil = {1e-6, 0.5, 0},
                     .parts = {0, 30e-12, 0},
                     .emc = EmcFilter{0, 0},
                     .balun_ratio = 1};
  EXPECT_FALSE(validate(good));
  const auto with = [&](auto change) {
    Network n = good;
    change(n);
    return n;
  };
  const BadNetwork cases[] = {
      {"coil.L_H", with([](Network& n) { n.coil.L_H = 0; })},
      {"coil.R_ohm", with([](Network& n) { n.coil.R_ohm = std::nan(""); })},
      {"coil.C_F", with([](Network& n) { n.coil.C_F = -1e-12; })},
      {"parts.Rext_ohm", with([](Network& n) { n.parts.Rext_ohm = INFINITY; })},
      {"parts.C1_F", with([](Network& n) { n.parts.C1_F = 0; })},
      {"parts.C2_F", with([](Network& n) { n.parts.C2_F = -INFINITY; })},
      {"emc.L0_H", with([](Network& n) { n.emc->L0_H = -1e-6; })},
      {"emc.C0_F", with([](Network& n) { n.emc->C0_F = std::nan(""); })},
      {"balun_ratio", with([](Network& n) { n.balun_ratio = 0; })},
  };
  for (const auto& c : cases) {
    const auto bad = validate(c.network);
    ASSERT_TRUE(bad) << c.quantity;
    EXPECT_EQ(bad->quantity, c.quantity);
  }
  // The ratio of a network without a balun is never read.
  EXPECT_FALSE(validate(with([](Network& n) {
    n.topology = Topology::kSingleEnded;
    n.balun_ratio = 0;
  })));
}

}  // namespace
}  // namespace antenna::rf
