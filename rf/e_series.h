#pragma once
// The IEC 60063 preferred-number series E3 ... E192: the values resistors and
// capacitors are sold in. Each series is the standard's printed table, not the
// formula 10^(i/n) rounded: up to E24 the tables keep older values (2.7, 3.0,
// 3.3, 3.6, 3.9, 4.3 and 4.7 where the formula gives 2.6, 2.9, 3.2, 3.5, 3.8,
// 4.2 and 4.6; 8.2 where it gives 8.3), and E192 has 9.20 where the formula
// gives 9.19. E48 and E96 agree with the formula to three figures everywhere.
//   eSeriesSignificands(ESeries::E12) -> 10 12 15 18 22 27 33 39 47 56 68 82
//   eSeriesValue(ESeries::E24, 10, -12) -> 2.7e-12   (2.7 pF)
//   eSeriesValue(ESeries::E96, 95, 3)   -> 9760      (9.76 kOhm)
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace antenna::rf {

enum class ESeries { E3, E6, E12, E24, E48, E96, E192 };

inline constexpr std::array<ESeries, 7> kAllESeries = {ESeries::E3,  ESeries::E6,  ESeries::E12,
                                                       ESeries::E24, ESeries::E48, ESeries::E96,
                                                       ESeries::E192};

// The standard's table for one decade, ascending, as printed: two significant
// figures up to E24 (10 ... 91), three from E48 (100 ... 988).
std::span<const int> eSeriesSignificands(ESeries series);

// 2 up to E24, 3 from E48: the figures each entry of the table has.
int eSeriesFigures(ESeries series);

// "E3" ... "E192".
std::string_view eSeriesName(ESeries series);

// The series a name gives, upper or lower case "E"; nothing for any other text.
std::optional<ESeries> eSeriesFromName(std::string_view name);

// Entry `index` of the table in the decade [10^decade, 10^(decade+1)), as the
// double nearest the exact decimal value (one rounding: the significand is
// multiplied or divided by an exact power of ten). `index` must lie in the
// table and |decade| must be at most 20.
double eSeriesValue(ESeries series, int index, int decade);

// Whether `value` (> 0) is one of the series' values in any decade, to within
// 1e-9 relative (values read from text or converted from pF are not always
// the nearest double).
bool isESeriesValue(double value, ESeries series);

}  // namespace antenna::rf
