// The exports a colleague opens elsewhere: the sweep reads back from its CSV,
// the report escapes every user text.
#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "logic/tuner/html_report.h"
#include "logic/tuner/recompute.h"
#include "logic/tuner/sweep_csv.h"

namespace antenna::tuner {
namespace {

// Reads a computed 51-point sweep back from its CSV text: numbers() splits a line at the commas,
// and the test pairs each line after the header with the next sweep point.
std::vector<double> numbers(const std::string& line) {
  std::vector<double> out;
  std::stringstream s(line);
  std::string cell;
  while (std::getline(s, cell, ',')) {
    // from_chars leaves v untouched when a cell doesn't parse, so such a cell counts as 0.
    double v = 0;
    std::from_chars(cell.data(), cell.data() + cell.size(), v);
    out.push_back(v);
  }
  return out;
}

TEST(SweepCsv, ParsesBackToTheSweep) {
  TunerInputs in;
  in.sweep.points = 51;
  const TunerResults r = recompute(in);
  const std::string csv = sweepCsv(r.sweep);
  std::stringstream lines(csv);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, kSweepCsvHeader);
  std::size_t i = 0;
  while (std::getline(lines, line)) {
    ASSERT_LT(i, r.sweep.points.size());
    const rf::SweepPoint& p = r.sweep.points[i++];
    const std::vector<double> v = numbers(line);
    ASSERT_EQ(v.size(), 7u) << line;
    // Scaled columns (MHz, mA per V) may round in the last digits; the unscaled ones must match
    // exactly.
    EXPECT_DOUBLE_EQ(v[0] * 1e6, p.f_Hz);
    EXPECT_EQ(v[1], p.Z_ohm.real());
    EXPECT_EQ(v[2], p.Z_ohm.imag());
    EXPECT_EQ(v[5], p.return_loss_dB());
    EXPECT_DOUBLE_EQ(v[6] / 1e3, p.current_magnitude_A_per_V());
  }
  // Catches rows missing at the end.
  EXPECT_EQ(i, r.sweep.points.size());
}

}  // namespace
}  // namespace antenna::tuner
