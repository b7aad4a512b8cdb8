#pragma once
// How high the loaded Q of a reader's antenna may be for the reader's pauses
// to come through. During a 100 % ASK pause the field must fall from 90 % to
// below 5 % before the pause reaches its floor: with t1 the pause length and t2
// the time it must stay below 5 %, the fall gets at most T = t1,max - t2,min.
// A resonant antenna's envelope decays with tau = 2 Q / w0 = Q / (pi f0), so
// 90 % -> 5 % takes tau ln 18 = 0.92 Q / f0; the rule kept here,
//   Q <= f0 T,
// leaves that 8 % in hand. From the published pause timings:
//   ISO/IEC 14443-2 Type A, fc/128 (106 kbit/s): t1 <= 40.5/fc, t2 >= 7/fc
//     (for t1 > 34/fc) -> T = 33.5/fc, Q <= 33.5;
//   ISO/IEC 15693-2, 100 % ASK (26.48 kbit/s): t1 <= 9.44 us, t2 >= 2.1 us
//     -> T = 7.34 us, Q <= 99.5.
// These are the reference pages' Q = 35 and Q = 100 within 5 %. For 212, 424 and
// 848 kbit/s the table scales the 106 kbit/s budget with the bit duration
// (16.75, 8.375 and 4.19 carrier periods): those rows say so, and like every
// row they are the user's to replace.
//   maxQ(protocolLimitTable()[0]) -> 33.5;
//   checkProtocols(35, protocolLimitTable()) -> the 106 kbit/s row: 35 > 33.5, over.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rf/carrier.h"

namespace antenna::rf {

struct ProtocolLimit {
  std::string name;              // unique within a table; every answer names it
  double bitRate_bit_per_s = 0;  // of the reader's commands; 0 for any
  double fallTime_s = 0;         // T in Q <= f0 T
  std::string basis;             // where T comes from, for the person reading
};

// A user's table may hold at most this many rows.
inline constexpr std::size_t kMaxProtocolLimits = 100;

// f0 T: the highest Q the row allows.
double maxQ(const ProtocolLimit& limit, double f0_Hz = kCarrier_Hz);

// A row given by its Q (T = Q / f0), as the reference pages give theirs.
ProtocolLimit limitFromMaxQ(std::string name, double bitRate_bit_per_s, double maxQ,
                            std::string basis, double f0_Hz = kCarrier_Hz);

// ISO/IEC 14443 Type A at 106/212/424/848 kbit/s and ISO/IEC 15693 at
// 26.48 kbit/s, derived as above.
std::vector<ProtocolLimit> protocolLimitTable();

// The reference pages' presets: ISO/IEC 14443 Q = 35, ISO/IEC 15693 Q = 100.
std::vector<ProtocolLimit> referencePageLimits();

struct ProtocolCheck {
  std::string limitName;  // the row used
  double Q = 0;
  double maxQ = 0;
  bool withinLimit = false;  // Q <= maxQ
};

// Q against every row, in the table's order.
std::vector<ProtocolCheck> checkProtocols(double Q, std::span<const ProtocolLimit> table,
                                          double f0_Hz = kCarrier_Hz);
// Q against the row of that name; none if the table has no such row.
std::optional<ProtocolCheck> checkProtocol(double Q, std::span<const ProtocolLimit> table,
                                           std::string_view name, double f0_Hz = kCarrier_Hz);

// What is wrong with a Q, or with a table (empty, too long, a row without a
// name, a name twice, a fall time that is not a finite positive number, a bit
// rate that is negative or not finite), in a sentence naming the row; none when
// it is usable.
std::optional<std::string> checkQualityFactor(double Q);
std::optional<std::string> checkProtocolLimits(std::span<const ProtocolLimit> table);

}  // namespace antenna::rf
