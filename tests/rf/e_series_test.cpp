#include "rf/e_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace antenna::rf {
namespace {

struct Exception {
  int index;
  int table;    // the standard's entry
  int formula;  // 10^(index/n) rounded to the table's figures
  bool operator==(const Exception&) const = default;
};

// Where the printed tables leave the rounded formula. Up to E24 the older
// values were kept (E3 ... E12 are every 2nd, 4th, 8th entry of E24, so
// they inherit its exceptions); E48 and E96 follow the formula throughout,
// and E192 keeps 9.20 for the formula's 9.19.
struct ExceptionCase {
  ESeries series;
  std::vector<Exception> exceptions;
};

const ExceptionCase kExceptionCases[] = {
    {ESeries::E3, {{2, 47, 46}}},
    {ESeries::E6, {{3, 33, 32}, {4, 47, 46}}},
    {ESeries::E12, {{5, 27, 26}, {6, 33, 32}, {7, 39, 38}, {8, 47, 46}, {11, 82, 83}}},
    {ESeries::E24,
     {{10, 27, 26},
      {11, 30, 29},
      {12, 33, 32},
      {13, 36, 35},
      {14, 39, 38},
      {15, 43, 42},
      {16, 47, 46},
      {22, 82, 83}}},
    {ESeries::E48, {}},
    {ESeries::E96, {}},
    {ESeries::E192, {{185, 920, 919}}},
};

TEST(ESeries, TablesLeaveTheRoundedFormulaExactlyWhereTheStandardDoes) {
  for (const ExceptionCase& c : kExceptionCases) {
    const auto table = eSeriesSignificands(c.series);
    const auto n = static_cast<double>(table.size());
    const double scale = std::pow(10.0, eSeriesFigures(c.series) - 1);
    std::vector<Exception> found;
    for (std::size_t i = 0; i < table.size(); ++i) {
      // Every exact value lies at least 0.0012 of a unit from a rounding
      // edge, so pow's last bit cannot move the result on any platform.
      const auto formula =
          static_cast<int>(std::lround(scale * std::pow(10.0, static_cast<double>(i) / n)));
      if (formula != table[i]) found.push_back({static_cast<int>(i), table[i], formula});
    }
    EXPECT_EQ(found, c.exceptions) << eSeriesName(c.series);
  }
}

TEST(ESeries, EachTableHasItsSizeAscendsAndStaysInOneDecade) {
  const struct {
    ESeries series;
    std::size_t size;
    int first;
    int last;
  } cases[] = {
      {ESeries::E3, 3, 10, 47},       {ESeries::E6, 6, 10, 68},     {ESeries::E12, 12, 10, 82},
      {ESeries::E24, 24, 10, 91},     {ESeries::E48, 48, 100, 953}, {ESeries::E96, 96, 100, 976},
      {ESeries::E192, 192, 100, 988},
  };
  for (const auto& c : cases) {
    const auto table = eSeriesSignificands(c.series);
    ASSERT_EQ(table.size(), c.size) << eSeriesName(c.series);
    EXPECT_EQ(table.front(), c.first);
    EXPECT_EQ(table.back(), c.last);
    for (std::size_t i = 1; i < table.size(); ++i) {
      EXPECT_LT(table[i - 1], table[i]) << eSeriesName(c.series) << " entry " << i;
    }
  }
}

// Each coarser series is every other entry of the next finer one; the tables
// are typed out separately, so this catches a mistyped entry in either.
TEST(ESeries, CoarserSeriesAreEveryOtherEntryOfTheFinerOne) {
  const std::pair<ESeries, ESeries> nested[] = {{ESeries::E3, ESeries::E6},
                                                {ESeries::E6, ESeries::E12},
                                                {ESeries::E12, ESeries::E24},
                                                {ESeries::E48, ESeries::E96},
                                                {ESeries::E96, ESeries::E192}};
  for (const auto& [coarse, fine] : nested) {
    const auto c = eSeriesSignificands(coarse);
    const auto f = eSeriesSignificands(fine);
    ASSERT_EQ(2 * c.size(), f.size());
    for (std::size_t i = 0; i < c.size(); ++i) {
      EXPECT_EQ(c[i], f[2 * i]) << eSeriesName(coarse) << " in " << eSeriesName(fine);
    }
  }
}

// A value is the double nearest its decimal, as a reader typing it back gets.
TEST(ESeries, ValuesAreTheDoublesOfTheirDecimals) {
  EXPECT_EQ(eSeriesValue(ESeries::E24, 10, -12), 2.7e-12);
  EXPECT_EQ(eSeriesValue(ESeries::E24, 0, -13), 0.1e-12);
  EXPECT_EQ(eSeriesValue(ESeries::E96, 95, 3), 9760.0);
  EXPECT_EQ(eSeriesValue(ESeries::E192, 185, -1), 0.92);
  EXPECT_EQ(eSeriesValue(ESeries::E48, 33, -11), 48.7e-12);
  EXPECT_THROW(eSeriesValue(ESeries::E3, 3, 0), std::out_of_range);
  EXPECT_THROW(eSeriesValue(ESeries::E3, 0, 21), std::out_of_range);
}

TEST(ESeries, NamesReadBackAndNothingElseIsASeries) {
  for (const ESeries series : kAllESeries) {
    EXPECT_EQ(eSeriesFromName(eSeriesName(series)), series);
  }
  EXPECT_EQ(eSeriesFromName("e96"), ESeries::E96);
  for (const char* bad : {"", "E", "E25", "E024", "24", "E24 ", "EE24", "E1920"}) {
    EXPECT_FALSE(eSeriesFromName(bad)) << '"' << bad << '"';
  }
}

TEST(ESeries, MembershipAcrossDecades) {
  const struct {
    double value;
    ESeries series;
    bool member;
  } cases[] = {
      {39e-12, ESeries::E24, true},
      {38.6e-12, ESeries::E24, false},
      {0.92, ESeries::E192, true},
      {9.19e-9, ESeries::E192, false},
      {1e6, ESeries::E3, true},
      {2.2e-13, ESeries::E3, true},
      {4.6, ESeries::E3, false},
      {0, ESeries::E24, false},
      {-39e-12, ESeries::E24, false},
      {std::nan(""), ESeries::E24, false},
      {39e-12 * (1 + 1e-10), ESeries::E24, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isESeriesValue(c.value, c.series), c.member) << c.value;
  }
}

}  // namespace
}  // namespace antenna::rf
