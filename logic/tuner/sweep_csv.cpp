/*
 * Writes a sweep as CSV text, one row per point, with frequency in MHz and current in mA per V. An
 * empty sweep gives the header alone.
 */
#include "logic/tuner/sweep_csv.h"

#include <charconv>
#include <cmath>

namespace antenna::tuner {
namespace {

void put(std::string& out, double v) {
  char text[40];
  // std::to_chars ignores the locale, so the decimal mark is a point and cannot be mistaken for
  // the comma between columns. With 17 digits, sign and exponent fit easily in 40 characters.
  const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 17);
  out.append(text, end.ptr);
}

}  // namespace

std::string sweepCsv(const rf::SweepResult& sweep) {
  std::string out = kSweepCsvHeader;
  out += '\n';
  for (const rf::SweepPoint& p : sweep.points) {
    // The order must match the column names in kSweepCsvHeader.
    const double values[] = {p.f_Hz / 1e6,
                             p.Z_ohm.real(),
                             p.Z_ohm.imag(),
                             p.Z_magnitude_ohm(),
                             p.phase_deg(),
                             p.return_loss_dB(),
                             p.current_magnitude_A_per_V() * 1e3};
    for (std::size_t i = 0; i < std::size(values); ++i) {
      if (i > 0) out += ',';
      put(out, values[i]);
    }
    out += '\n';
  }
  return out;
}

}  // namespace antenna::tuner
