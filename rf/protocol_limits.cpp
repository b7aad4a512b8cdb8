/*
 * Turns pause timings into upper bounds on Q and compares a given Q with them. A row stores a fall
 * time in seconds instead of a Q, so its bound scales with the f0 passed to maxQ. Both comparison
 * functions go through maxQ, and a Q equal to the bound counts as within it. They do not validate
 * their input: the two validators at the end do that separately, returning a sentence for the
 * first problem found or nullopt.
 */
#include "rf/protocol_limits.h"

#include <cmath>
#include <cstdio>

namespace antenna::rf {
namespace {

// Command bit rates are fractions of the carrier.
constexpr double kFc = kCarrier_Hz;

// ISO/IEC 14443-2 Type A pause at fc/128, in carrier periods: the longest pause
// and the shortest time below 5 % that goes with it.
constexpr double kTypeAT1Max_periods = 40.5;
constexpr double kTypeAT2Min_periods = 7;
constexpr double kTypeAFall_periods = kTypeAT1Max_periods - kTypeAT2Min_periods;

// ISO/IEC 15693-2 pause of 100 % ASK.
constexpr double kVicinityT1Max_s = 9.44e-6;
constexpr double kVicinityT2Min_s = 2.1e-6;

// %g prints up to six significant digits without trailing zeros, so 16.75 stays "16.75" where
// std::to_string would give "16.750000".
std::string periodsText(double periods) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", periods);
  return text;
}

// The divider is the number of carrier periods per bit. With 64 the budget is 33.5 * 64 / 128 =
// 16.75 periods, about 1.235 us at 13.56 MHz.
ProtocolLimit typeARow(int divider, const char* rateName) {
  const double fall_periods = kTypeAFall_periods * divider / 128;
  ProtocolLimit row;
  row.name = std::string("ISO/IEC 14443-A ") + rateName;
  row.bitRate_bit_per_s = kFc / divider;
  row.fallTime_s = fall_periods / kFc;
  if (divider == 128) {
    row.basis = "pause A at fc/128: t1 max 40.5/fc - t2 min 7/fc = 33.5 carrier periods";
  } else {
    row.basis = "the fc/128 budget of 33.5 carrier periods scaled by the bit duration (" +
                std::to_string(divider) + "/128): " + periodsText(fall_periods) +
                " carrier periods";
  }
  return row;
}

}  // namespace

double maxQ(const ProtocolLimit& limit, double f0_Hz) {
  return f0_Hz * limit.fallTime_s;
}

// Inverse of maxQ: Q = 35 at 13.56 MHz is stored as 2.581 us. Only the same f0 gives 35 back; at
// another frequency the bound changes in proportion.
ProtocolLimit limitFromMaxQ(std::string name, double bitRate_bit_per_s, double maxQ,
                            std::string basis, double f0_Hz) {
  return {std::move(name), bitRate_bit_per_s, maxQ / f0_Hz, std::move(basis)};
}

std::vector<ProtocolLimit> protocolLimitTable() {
  std::vector<ProtocolLimit> table = {
      typeARow(128, "106 kbit/s"),
      typeARow(64, "212 kbit/s"),
      typeARow(32, "424 kbit/s"),
      typeARow(16, "848 kbit/s"),
  };
  table.push_back({"ISO/IEC 15693 26.48 kbit/s", kFc / 512, kVicinityT1Max_s - kVicinityT2Min_s,
                   "100 % ASK pause: t1 max 9.44 us - t2 min 2.1 us = 7.34 us"});
  return table;
}

std::vector<ProtocolLimit> referencePageLimits() {
  return {
      limitFromMaxQ("reference pages ISO/IEC 14443", 0, 35, "the reference pages' Q = 35"),
      limitFromMaxQ("reference pages ISO/IEC 15693", 0, 100, "the reference pages' Q = 100"),
  };
}

// A NaN Q fails the comparison and so reads as over the limit; an empty table gives an empty
// result.
std::vector<ProtocolCheck> checkProtocols(double Q, std::span<const ProtocolLimit> table,
                                          double f0_Hz) {
  std::vector<ProtocolCheck> checks;
  checks.reserve(table.size());
  for (const ProtocolLimit& limit : table) {
    const double limitQ = maxQ(limit, f0_Hz);
    checks.push_back({limit.name, Q, limitQ, Q <= limitQ});
  }
  return checks;
}

// The name must match exactly, case included. If a table holds a name twice, the first row
// answers.
std::optional<ProtocolCheck> checkProtocol(double Q, std::span<const ProtocolLimit> table,
                                           std::string_view name, double f0_Hz) {
  for (const ProtocolLimit& limit : table) {
    if (limit.name != name) continue;
    const double limitQ = maxQ(limit, f0_Hz);
    return ProtocolCheck{limit.name, Q, limitQ, Q <= limitQ};
  }
  return std::nullopt;
}

std::optional<std::string> checkQualityFactor(double Q) {
  // Tested first because NaN would slip through the comparison with zero below.
  if (!std::isfinite(Q)) return "Q must be a finite number";
  if (Q <= 0) return "Q must be greater than zero";
  return std::nullopt;
}

std::optional<std::string> checkProtocolLimits(std::span<const ProtocolLimit> table) {
  if (table.empty()) return "the protocol table must have at least one row";
  if (table.size() > kMaxProtocolLimits)
    return "the protocol table must have at most " + std::to_string(kMaxProtocolLimits) + " rows";
  for (std::size_t i = 0; i < table.size(); ++i) {
    const ProtocolLimit& row = table[i];
    const std::string where = "protocol row " + std::to_string(i + 1);
    if (row.name.empty()) return where + ": name must not be empty";
    const std::string named = where + " (" + row.name + ")";
    // Looking only at earlier rows compares each pair once, and the message names the later
    // duplicate with the earlier row's number, counted from 1.
    for (std::size_t j = 0; j < i; ++j) {
      if (table[j].name == row.name)
        return named + ": name must be unique, row " + std::to_string(j + 1) + " has it too";
    }
    if (!std::isfinite(row.fallTime_s)) return named + ": fall time must be a finite number";
    if (row.fallTime_s <= 0) return named + ": fall time must be greater than zero";
    if (!std::isfinite(row.bitRate_bit_per_s)) return named + ": bit rate must be a finite number";
    // Zero passes, since it stands for any bit rate.
    if (row.bitRate_bit_per_s < 0) return named + ": bit rate must not be negative";
  }
  return std::nullopt;
}

}  // namespace antenna::rf
