/*
 * Checks ladder analysis by independent routes: impedances against hand algebra, currents against
 * power balance and a resistive divider, and the chain matrix by inverting it. Ladders are built
 * by chained calls that list parts from the input towards the load, so the order of the calls is
 * the circuit. The analysis functions then take that ladder with a frequency and a load. The last
 * tests cover the limits: how many parts fit, and which values validate refuses.
 */
#include "rf/ladder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <stdexcept>
#include <string>

namespace antenna::rf {
namespace {

using cd = std::complex<double>;
constexpr double kF = 13.56e6;
// The hand results use kW while the ladder functions are given kF, so the two must describe the
// same frequency.
constexpr double kW = 2 * std::numbers::pi * kF;
const cd j{0, 1};

// The product form gives 0 when one branch is a short, where a sum of reciprocals would divide by
// zero. It still needs a + b to be nonzero.
cd parallel(cd a, cd b) {
  return a * b / (a + b);
}

// Each ladder beside its impedance worked out by hand, series and parallel
// combination from the load back to the input.
struct ImpedanceCase {
  const char* name;
  Ladder ladder;
  cd load;
  cd expected;
};

TEST(LadderImpedance, AgreesWithSeriesAndParallelAlgebra) {
  const cd zc1 = 1.0 / (j * kW * 40e-12), zc2 = 1.0 / (j * kW * 180e-12);
  const cd zl = j * kW * 1e-6;
  // A transformer scales only what lies on its load side. With ratio 0.5 the shunt C and load
  // count 0.25 times, while the series L ahead of it keeps its full value.
  const ImpedanceCase cases[] = {
      {"series R L C into a load", Ladder{}.seriesR(2).seriesL(1e-6).seriesC(40e-12), 50,
       2.0 + zl + zc1 + 50.0},
      {"L-section onto R + jwL", Ladder{}.seriesC(40e-12).shuntC(180e-12), cd(3, kW * 1e-6),
       zc1 + parallel(zc2, cd(3, kW * 1e-6))},
      {"shunt R and shunt L across a load", Ladder{}.shuntR(200).shuntL(1e-6), 50,
       parallel(200, parallel(zl, 50))},
      {"transformer 2:1 scales by 4", Ladder{}.transformer(2), cd(10, -3), cd(40, -12)},
      {"series L, transformer, shunt C", Ladder{}.seriesL(1e-6).transformer(0.5).shuntC(180e-12),
       cd(7, 20), zl + 0.25 * parallel(zc2, cd(7, 20))},
      {"closed by a short", Ladder{}.seriesC(40e-12).shuntC(180e-12).seriesR(1).seriesL(1e-6), 0,
       zc1 + parallel(zc2, 1.0 + zl)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const cd z = inputImpedance(c.ladder, c.load, kF);
    EXPECT_NEAR(z.real(), c.expected.real(), 1e-9 * std::abs(c.expected));
    EXPECT_NEAR(z.imag(), c.expected.imag(), 1e-9 * std::abs(c.expected));
    // respond finds the input impedance along with the currents, and must agree with
    // inputImpedance. The modulus of the difference covers Re and Im at once.
    EXPECT_NEAR(std::abs(respond(c.ladder, kF, c.load).Zin_ohm - c.expected), 0,
                1e-9 * std::abs(c.expected));
  }
}

// Without loss inside the ladder the power the source delivers is the power
// the load takes: a check of the current transfer that does not rest on the
// chain matrices at all.
TEST(LadderTransfer, LosslessLadderDeliversItsInputPowerToTheLoad) {
  const Ladder ladders[] = {
      Ladder{}.seriesC(38e-12).shuntC(179e-12),
      Ladder{}.seriesL(1e-6).shuntC(68e-12).seriesC(20e-12).shuntC(195e-12),
      Ladder{}.seriesL(2e-6).shuntC(34e-12).transformer(1.7).seriesC(25e-12).shuntL(3e-6),
  };
  // Each load has a positive resistance, so the input power is above zero and the relative
  // tolerance below never shrinks to nothing.
  const cd loads[] = {{1.5, 54}, {50, 0}, {3, -20}};
  for (const auto& ladder : ladders) {
    for (const cd load : loads) {
      for (const double source : {0.0, 50.0}) {
        const auto r = respond(ladder, kF, load, source);
        // The transfer results are per volt of source, so the input current is taken for 1 V
        // across the source resistance and Zin in series.
        const cd i_in = 1.0 / (r.Zin_ohm + source);
        // std::norm is the squared modulus, so this is |I|^2 Re Z. A peak or rms factor would be
        // the same on both sides and drop out.
        const double p_in = std::norm(i_in) * r.Zin_ohm.real();
        const double p_load = std::norm(r.load_current_A_per_V) * load.real();
        EXPECT_NEAR(p_load, p_in, 1e-9 * p_in);
        EXPECT_NEAR(std::abs(r.load_voltage_V_per_V - load * r.load_current_A_per_V), 0,
                    1e-12 * std::abs(r.load_voltage_V_per_V));
      }
    }
  }
}

TEST(LadderTransfer, ResistiveDividerWithSourceResistance) {
  // 1 V behind 10 Ohm, series 30 Ohm, shunt 60 Ohm, load 60 Ohm: the load
  // and the shunt make 30 Ohm, the whole 70 Ohm; 1/70 A splits in half.
  const auto r = respond(Ladder{}.seriesR(30).shuntR(60), kF, 60, 10);
  // Zin leaves out the 10 Ohm of the source: 30 + 30 = 60, not 70.
  EXPECT_NEAR(r.Zin_ohm.real(), 60, 1e-12);
  EXPECT_NEAR(r.load_current_A_per_V.real(), 1.0 / 140, 1e-15);
  EXPECT_NEAR(r.load_voltage_V_per_V.real(), 60.0 / 140, 1e-14);
}

TEST(LadderTransfer, LoadForInputImpedanceInvertsTheLadder) {
  const auto ladder = Ladder{}.seriesL(1e-6).shuntC(68e-12).transformer(1.3);
  // The matrix holds for one frequency, so the impedance it inverts must be taken at kF too.
  const auto m = chainMatrix(ladder, kF);
  for (const cd load : {cd(50, 0), cd(2, 40), cd(300, -100)}) {
    const cd back = loadForInputImpedance(m, inputImpedance(ladder, load, kF));
    EXPECT_NEAR(std::abs(back - load), 0, 1e-9 * std::abs(load));
  }
}

TEST(Ladder, HoldsSixteenPartsAndRefusesTheSeventeenth) {
  Ladder ladder;
  for (int i = 0; i < Ladder::kCapacity; ++i) ladder.seriesR(1);
  EXPECT_EQ(ladder.elements().size(), 16u);
  // A load of 0 closes the ladder with a short, leaving just the sum of the sixteen 1 Ohm parts.
  EXPECT_NEAR(inputImpedance(ladder, 0, kF).real(), 16, 1e-12);
  EXPECT_THROW(ladder.seriesR(1), std::length_error);
}

// The faulty part must be the last one added, because the test works out the expected index from
// the ladder's length.
struct BadPart {
  const char* name;
  Ladder ladder;
};

TEST(LadderValidate, NamesThePartAndTheRule) {
  // Zero is allowed where it leaves the line intact: a series R or L becomes a plain wire, a shunt
  // C an open branch.
  EXPECT_FALSE(validate(Ladder{}.seriesR(0).seriesL(0).shuntC(0).seriesC(1e-12)));
  const BadPart cases[] = {
      {"series C of zero is an open circuit", Ladder{}.seriesR(1).seriesC(0)},
      {"shunt R of zero shorts the line", Ladder{}.shuntR(0)},
      {"shunt L of zero shorts the line", Ladder{}.shuntL(0)},
      {"negative resistance", Ladder{}.seriesR(-1)},
      {"NaN capacitance", Ladder{}.shuntC(std::nan(""))},
      {"infinite inductance", Ladder{}.seriesL(INFINITY)},
      {"transformer ratio zero", Ladder{}.transformer(0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto bad = validate(c.ladder);
    ASSERT_TRUE(bad);
    // Parts count from 0, so series R then a zero series C has size 2 and reports "ladder part 1".
    const auto index = std::to_string(c.ladder.elements().size() - 1);
    EXPECT_EQ(bad->quantity, "ladder part " + index);
  }
}

}  // namespace
}  // namespace antenna::rf
