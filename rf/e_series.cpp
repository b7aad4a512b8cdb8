#include "rf/e_series.h"

#include <cmath>
#include <stdexcept>

namespace antenna::rf {
namespace {

// Each series as the standard prints it. The larger ones are not derived from
// the smaller (or the other way round) so that a mistyped entry shows up in
// the nesting test instead of being copied into two tables.
// Twelve entries a row, as printed.
// clang-format off
constexpr std::array<int, 3> kE3 = {10, 22, 47};
constexpr std::array<int, 6> kE6 = {10, 15, 22, 33, 47, 68};
constexpr std::array<int, 12> kE12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> kE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                      33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<int, 48> kE48 = {
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
    178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
    316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
    562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953,
};
constexpr std::array<int, 96> kE96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130,
    133, 137, 140, 143, 147, 150, 154, 158, 162, 165, 169, 174,
    178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232,
    237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549,
    562, 576, 590, 604, 619, 634, 649, 665, 681, 698, 715, 732,
    750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976,
};
constexpr std::array<int, 192> kE192 = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114,
    115, 117, 118, 120, 121, 123, 124, 126, 127, 129, 130, 132,
    133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176,
    178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203,
    205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271,
    274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312,
    316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417,
    422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481,
    487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642,
    649, 657, 665, 673, 681, 690, 698, 706, 715, 723, 732, 741,
    750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988,
};
// clang-format on

// 10^0 ... 10^22 are exact doubles; nothing larger is needed.
constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};

}  // namespace

std::span<const int> eSeriesSignificands(ESeries series) {
  switch (series) {
    case ESeries::E3:
      return kE3;
    case ESeries::E6:
      return kE6;
    case ESeries::E12:
      return kE12;
    case ESeries::E24:
      return kE24;
    case ESeries::E48:
      return kE48;
    case ESeries::E96:
      return kE96;
    case ESeries::E192:
      return kE192;
  }
  throw std::invalid_argument("unknown E series");
}

int eSeriesFigures(ESeries series) {
  return series <= ESeries::E24 ? 2 : 3;
}

std::string_view eSeriesName(ESeries series) {
  switch (series) {
    case ESeries::E3:
      return "E3";
    case ESeries::E6:
      return "E6";
    case ESeries::E12:
      return "E12";
    case ESeries::E24:
      return "E24";
    case ESeries::E48:
      return "E48";
    case ESeries::E96:
      return "E96";
    case ESeries::E192:
      return "E192";
  }
  throw std::invalid_argument("unknown E series");
}

std::optional<ESeries> eSeriesFromName(std::string_view name) {
  if (name.empty() || (name[0] != 'E' && name[0] != 'e')) return std::nullopt;
  const std::string_view number = name.substr(1);
  for (const ESeries series : kAllESeries) {
    if (eSeriesName(series).substr(1) == number) return series;
  }
  return std::nullopt;
}

double eSeriesValue(ESeries series, int index, int decade) {
  const std::span<const int> table = eSeriesSignificands(series);
  if (index < 0 || static_cast<std::size_t>(index) >= table.size() || decade < -20 || decade > 20) {
    throw std::out_of_range("E-series index or decade out of range");
  }
  const int exponent = decade - (eSeriesFigures(series) - 1);
  const auto significand = static_cast<double>(table[static_cast<std::size_t>(index)]);
  // One correctly rounded operation, so 2.7 pF is the same double as the
  // literal 2.7e-12 that a reader of the answer types back in.
  return exponent >= 0 ? significand * kExactPowersOfTen[static_cast<std::size_t>(exponent)]
                       : significand / kExactPowersOfTen[static_cast<std::size_t>(-exponent)];
}

bool isESeriesValue(double value, ESeries series) {
  if (!(value > 0) || !std::isfinite(value)) return false;
  const auto decade = static_cast<int>(std::floor(std::log10(value)));
  // The decade guess can be one off for a value a hair under a power of ten.
  for (int d = decade - 1; d <= decade + 1; ++d) {
    if (d < -20 || d > 20) continue;
    const int size = static_cast<int>(eSeriesSignificands(series).size());
    for (int i = 0; i < size; ++i) {
      if (std::abs(eSeriesValue(series, i, d) - value) <= 1e-9 * value) return true;
    }
  }
  return false;
}

}  // namespace antenna::rf
