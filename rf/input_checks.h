#pragma once
// The rules a user's parts, tolerances and spread settings must keep, each as
// a check that returns nothing when the input is fine and otherwise one
// sentence naming the quantity and the rule it breaks. The caller passes the
// name the user knows (a request key such as "C1_pF"); values are SI, so a
// message repeats a number only where it has no unit.
//   checkPartValue("C1_pF", 0)            -> "\"C1_pF\" must not be zero"
//   checkSeriesName("series", "E25")       -> "\"series\" must be one of E3, E6, E12, E24, E48,
//                                              E96 or E192, not \"E25\""
//   checkTrials("trials", 2e6)             -> "\"trials\" must be at most 1000000 (got 2000000)"
// The engine's entry points run the same checks and throw std::invalid_argument
// with the same sentence, so nothing unchecked reaches the arithmetic.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rf/e_series.h"
#include "rf/part_tolerance.h"

namespace antenna::rf {

// A Monte Carlo run keeps one outcome per trial (about 50 bytes), so the cap
// bounds its memory to some 50 MB and its time to well under a second.
inline constexpr std::int64_t kMaxSpreadTrials = 1'000'000;
// More varying quantities than any matching network has (two halves of three
// parallel pairs, the coil's L, R and C, an EMC filter).
inline constexpr std::size_t kMaxSpreadParameters = 32;
// Every corner is tried up to this many varying quantities (2^20 evaluations,
// as many as the largest Monte Carlo run).
inline constexpr int kMaxExhaustiveCornerParameters = 20;
// Standard values are searched between these bounds (SI units), so a search
// never leaves the exactly representable powers of ten.
inline constexpr double kSmallestSearchValue_SI = 1e-18;
inline constexpr double kLargestSearchValue_SI = 1e18;
// At most this many decades between the ends of a search range.
inline constexpr double kMaxSearchDecades = 12;

using CheckResult = std::optional<std::string>;

// A part value or target: a finite number above zero.
CheckResult checkPartValue(std::string_view quantity, double value_SI);

// A quantity that may be zero but not negative (a coil's resistance or
// self-capacitance): finite and >= 0.
CheckResult checkNonNegativeValue(std::string_view quantity, double value_SI);

// Both shares finite and >= 0, and the lower end of the band above zero: a
// part cannot reach zero or change sign. A zero nominal takes no tolerance.
CheckResult checkTolerance(std::string_view quantity, const Tolerance& tolerance,
                           double nominal_SI);

// One of "E3" ... "E192" (either case of "E").
CheckResult checkSeriesName(std::string_view quantity, std::string_view name);

// Both ends finite, kSmallestSearchValue_SI <= min <= max <=
// kLargestSearchValue_SI, at most kMaxSearchDecades apart, and at least one
// value of the series between them.
CheckResult checkValueRange(std::string_view quantity, ESeries series, double min_SI,
                            double max_SI);

// A whole number from 1 to kMaxSpreadTrials. Taken as a double because that is
// what a JSON number is: 2.5 and 1e30 are answered, not truncated.
CheckResult checkTrials(std::string_view quantity, double trials);

// Check and throw std::invalid_argument with the sentence.
void throwIfInvalid(const CheckResult& result);

}  // namespace antenna::rf
