/*
 * Checks the rows that tie a protocol to the highest Q it allows, and the verdicts drawn from
 * them. Each row stores a fall time; maxQ turns it into a Q by multiplying with the carrier
 * frequency, and checkProtocols or checkProtocol compares an antenna's Q with that. The validators
 * checkProtocolLimits and checkQualityFactor answer with an optional message, where an empty one
 * means the input is accepted. The tests first pin the built-in tables, then the comparison, then
 * the wording of the refusals.
 */
#include "rf/protocol_limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace antenna::rf {
namespace {

// From the published pause timings: t1 max - t2 min = 33.5 carrier periods at
// 106 kbit/s (the "about 33"), 7.34 us for ISO/IEC 15693 (the reference pages'
// 100, within half a per cent); the higher Type A rates halve with the bit.
TEST(ProtocolLimitTable, LimitsFromThePauseTimings) {
  struct Row {
    const char* name;
    double maxQ;
  };
  // Order matters, since rows are compared by index. The last value is 7.34 us * 13.56 MHz =
  // 99.5304.
  const Row expected[] = {
      {"ISO/IEC 14443-A 106 kbit/s", 33.5},    {"ISO/IEC 14443-A 212 kbit/s", 16.75},
      {"ISO/IEC 14443-A 424 kbit/s", 8.375},   {"ISO/IEC 14443-A 848 kbit/s", 4.1875},
      {"ISO/IEC 15693 26.48 kbit/s", 99.5304},
  };
  const std::vector<ProtocolLimit> table = protocolLimitTable();
  // Stops the test on a size mismatch, because the loop indexes both lists with the same i.
  ASSERT_EQ(table.size(), std::size(expected));
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].name, expected[i].name);
    EXPECT_NEAR(maxQ(table[i]), expected[i].maxQ, 1e-4) << table[i].name;
    EXPECT_FALSE(table[i].basis.empty());
  }
  // Bit rates are the carrier divided by a power of two: 13.56 MHz / 128 = 105937.5 and 13.56 MHz
  // / 512 = 26484.375.
  EXPECT_NEAR(table[0].bitRate_bit_per_s, 105937.5, 1e-6);
  EXPECT_NEAR(table[4].bitRate_bit_per_s, 26484.375, 1e-6);
  EXPECT_FALSE(checkProtocolLimits(table));
}

// The rule is the conservative side of the physics: at Q = f0 T a resonant
// antenna's envelope (tau = Q / (pi f0)) falls from 90 % to 5 % within T.
TEST(ProtocolLimitTable, RuleLeavesTheDecayInsideThePause) {
  for (const ProtocolLimit& row : protocolLimitTable()) {
    // With Q = f0 T, tau is T / pi, and the fall from 90 % to 5 % takes ln(18) = 2.89 tau, or 0.92
    // T. The margin is therefore the same 8 % for every row, whatever its fall time.
    const double tau = maxQ(row) / (std::numbers::pi * kCarrier_Hz);
    EXPECT_LT(tau * std::log(0.90 / 0.05), row.fallTime_s) << row.name;
  }
}

TEST(ReferencePageLimits, PresetsAreThePagesQ) {
  const std::vector<ProtocolLimit> presets = referencePageLimits();
  ASSERT_EQ(presets.size(), 2u);
  EXPECT_NEAR(maxQ(presets[0]), 35, 1e-12);
  EXPECT_NEAR(maxQ(presets[1]), 100, 1e-12);
  EXPECT_FALSE(checkProtocolLimits(presets));
}

TEST(CheckProtocols, EachAnswerNamesItsRow) {
  const std::vector<ProtocolLimit> table = protocolLimitTable();
  // 35 lies between the limits of the first and last rows, so a single call has to give both
  // verdicts. Results come back in table order, which the index comparison below relies on.
  const std::vector<ProtocolCheck> checks = checkProtocols(35, table);
  ASSERT_EQ(checks.size(), table.size());
  for (std::size_t i = 0; i < checks.size(); ++i) EXPECT_EQ(checks[i].limitName, table[i].name);
  EXPECT_FALSE(checks[0].withinLimit);  // 35 > 33.5 at 106 kbit/s
  EXPECT_TRUE(checks[4].withinLimit);   // 35 < 99.5 for ISO/IEC 15693

  // At the limit itself the antenna passes.
  const auto atLimit = checkProtocol(33.5, table, "ISO/IEC 14443-A 106 kbit/s");
  // 33.5 is the row's own limit, so a strict "less than" would fail here. A name that no row
  // carries gives an empty result, not a failed check.
  ASSERT_TRUE(atLimit);
  EXPECT_TRUE(atLimit->withinLimit);
  EXPECT_FALSE(checkProtocol(20, table, "ISO/IEC 14443-B 106 kbit/s"));
}

// A bench's own table replaces the standard one, and the answer names its row.
TEST(CheckProtocols, UserTable) {
  // The limit goes in as a Q, is held as a fall time of 28 / 13.56 MHz = 2.065 us, and comes back
  // through maxQ; hence the tolerance on 28 below.
  const std::vector<ProtocolLimit> table = {
      limitFromMaxQ("our reader, firmware 2", 105937.5, 28, "measured on the bench")};
  const auto check = checkProtocol(30, table, "our reader, firmware 2");
  ASSERT_TRUE(check);
  EXPECT_EQ(check->limitName, "our reader, firmware 2");
  EXPECT_NEAR(check->maxQ, 28, 1e-12);
  EXPECT_FALSE(check->withinLimit);
}

TEST(CheckProtocolLimits, EachBadTableSaysWhatAndWhere) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    std::vector<ProtocolLimit> table;
    const char* message;
  };
  // Rows are numbered from 1 in the messages, and a repeated name is reported at its second
  // occurrence. The "too long" table repeats one name throughout, so the length has to be tested
  // before uniqueness, or the message would blame row 2.
  const std::vector<Case> cases = {
      {"empty", {}, "the protocol table must have at least one row"},
      {"unnamed row", {{"", 0, 1e-6, ""}}, "protocol row 1: name must not be empty"},
      {"name twice",
       {{"A", 0, 1e-6, ""}, {"A", 0, 2e-6, ""}},
       "protocol row 2 (A): name must be unique, row 1 has it too"},
      {"NaN fall time",
       {{"A", 0, nan, ""}},
       "protocol row 1 (A): fall time must be a finite number"},
      {"zero fall time",
       {{"A", 0, 0, ""}},
       "protocol row 1 (A): fall time must be greater than zero"},
      {"negative bit rate",
       {{"A", -1, 1e-6, ""}},
       "protocol row 1 (A): bit rate must not be negative"},
      {"infinite bit rate",
       {{"A", std::numeric_limits<double>::infinity(), 1e-6, ""}},
       "protocol row 1 (A): bit rate must be a finite number"},
      {"too long", std::vector<ProtocolLimit>(kMaxProtocolLimits + 1, {"A", 0, 1e-6, ""}),
       "the protocol table must have at most 100 rows"},
  };
  for (const Case& c : cases) {
    const auto message = checkProtocolLimits(c.table);
    // An accepted table yields no message, and dereferencing the empty optional would be
    // undefined, so the test stops here.
    ASSERT_TRUE(message) << c.name;
    EXPECT_EQ(*message, c.message) << c.name;
  }
}

TEST(CheckQualityFactor, BadValues) {
  EXPECT_FALSE(checkQualityFactor(35));
  EXPECT_EQ(checkQualityFactor(0), "Q must be greater than zero");
  EXPECT_EQ(checkQualityFactor(-3), "Q must be greater than zero");
  // NaN fails every ordering comparison, so it needs its own finiteness test to get this message
  // instead of the "greater than zero" one.
  EXPECT_EQ(checkQualityFactor(std::numeric_limits<double>::quiet_NaN()),
            "Q must be a finite number");
  EXPECT_EQ(checkQualityFactor(std::numeric_limits<double>::infinity()),
            "Q must be a finite number");
}

}  // namespace
}  // namespace antenna::rf
