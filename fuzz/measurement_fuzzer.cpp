// libFuzzer target: every byte string is a measurement file, and the reader
// must keep its promises on all of them.
//
// Input: the first byte picks the file's name from kMeasurementFuzzNames (low
// three bits; the name decides Touchstone, table or sniffing) and whether a
// two-port's S11 is asked for (bit 3); the rest is the file's text. A seed
// "1# MHz S RI" is therefore "# MHz S RI" read as coil.s1p.
//
// For each text:
//  - The reader returns a measurement or an error, never both, and does not
//    crash, hang or run out of memory (the sanitizers and libFuzzer's limits).
//  - An error's message starts with the name and a colon, says why, and its
//    line and column lie inside the text (a column may point just past a
//    line's end, where a value is missing). It has a reason code, and each
//    of its figures stands in its English sentence.
//  - A measurement has between 1 and kMaxMeasurementPoints points at finite,
//    non-negative, strictly rising frequencies with finite impedances, a
//    finite reference above 0, as many non-passive points as have Re Z < 0,
//    and warnings that start with the name.
//  - Line ends do not matter: the text with every "\n" written "\r\n" reads
//    exactly the same, and so does the text with a final line end added.
// A broken promise prints what was expected and aborts, which libFuzzer
// records as a crash with the input that caused it.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/measurement_seed_names.h"
#include "rf/measurement_limits.h"
#include "rf/measurement_reader.h"

namespace {

using antenna::rf::Measurement;
using antenna::rf::MeasurementResult;

std::string printable(std::string_view text) {
  std::string out;
  for (const char byte : text.substr(0, 300)) {
    const auto c = static_cast<unsigned char>(byte);
    if (c >= 32 && c < 127 && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  if (text.size() > 300) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

[[noreturn]] void broken(const char* promise, std::string_view name, std::string_view text,
                         const std::string& detail) {
  std::fprintf(stderr, "\nBROKEN: %s\n  name %s, text \"%s\"\n  %s\n", promise,
               std::string(name).c_str(), printable(text).c_str(), detail.c_str());
  std::abort();
}

// Lengths of the text's lines, ended by "\n", "\r\n" or a lone "\r", as a
// person's editor counts them.
std::vector<std::size_t> lineLengths(std::string_view text) {
  std::vector<std::size_t> lengths{0};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || text[i] == '\r') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lengths.push_back(0);
    } else {
      ++lengths.back();
    }
  }
  return lengths;
}

void checkError(const MeasurementResult& r, std::string_view name, std::string_view text) {
  const auto& e = r.error;
  const std::string message = e.message();
  if (message.compare(0, name.size() + 1, std::string(name) + ":") != 0 || e.what.empty())
    broken("an error names the file and says why", name, text, message);
  const auto lengths = lineLengths(text);
  if (e.line > lengths.size() || (e.line == 0 && e.column != 0) ||
      (e.line > 0 && e.column > lengths[e.line - 1] + 1))
    broken("an error's line and column lie inside the text", name, text,
           message + " (" + std::to_string(lengths.size()) + " lines)");
  if (e.fault == antenna::rf::MeasurementFault::kUnworded)
    broken("an error has a reason a window can word", name, text, message);
  for (const std::string& figure : e.figures)
    if (e.what.find(figure) == std::string::npos)
      broken("an error's figures are the values its sentence quotes", name, text,
             message + " (figure \"" + figure + "\")");
}

void checkMeasurement(const Measurement& m, std::string_view name, std::string_view text) {
  if (m.points.empty() || m.points.size() > antenna::rf::kMaxMeasurementPoints)
    broken("a measurement has 1 to the limit of points", name, text,
           std::to_string(m.points.size()) + " points");
  if (!std::isfinite(m.R_ref_ohm) || !(m.R_ref_ohm > 0))
    broken("the reference is finite and above 0", name, text, std::to_string(m.R_ref_ohm));
  std::size_t nonPassive = 0;
  for (std::size_t i = 0; i < m.points.size(); ++i) {
    const auto& p = m.points[i];
    if (!std::isfinite(p.f_Hz) || p.f_Hz < 0 || !std::isfinite(p.Z_ohm.real()) ||
        !std::isfinite(p.Z_ohm.imag()))
      broken("every number of a measurement is finite, frequencies not negative", name, text,
             "point " + std::to_string(i));
    if (i > 0 && !(p.f_Hz > m.points[i - 1].f_Hz))
      broken("frequencies rise strictly", name, text, "point " + std::to_string(i));
    if (p.Z_ohm.real() < 0) ++nonPassive;
  }
  if (nonPassive != m.nonPassivePoints)
    broken("the non-passive points are counted", name, text,
           std::to_string(m.nonPassivePoints) + " counted, " + std::to_string(nonPassive) +
               " have Re Z < 0");
  for (const std::string& w : m.warnings)
    if (w.compare(0, name.size() + 1, std::string(name) + ":") != 0)
      broken("a warning names the file", name, text, w);
}

bool same(const MeasurementResult& a, const MeasurementResult& b) {
  if (a.ok() != b.ok()) return false;
  if (!a.ok()) return a.error.message() == b.error.message();
  const Measurement& x = *a.measurement;
  const Measurement& y = *b.measurement;
  if (x.points.size() != y.points.size() || x.warnings != y.warnings ||
      x.R_ref_ohm != y.R_ref_ohm || x.nonPassivePoints != y.nonPassivePoints)
    return false;
  for (std::size_t i = 0; i < x.points.size(); ++i)
    if (std::memcmp(&x.points[i], &y.points[i], sizeof x.points[i]) != 0) return false;
  return true;
}

std::string describe(const MeasurementResult& r) {
  if (!r.ok()) return r.error.message();
  return std::to_string(r.measurement->points.size()) + " points, " +
         std::to_string(r.measurement->warnings.size()) + " warnings";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view name = antenna::fuzz::kMeasurementFuzzNames[data[0] & 7];
  const bool s11 = (data[0] & 8) != 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto read = [&](std::string_view t) {
    return antenna::rf::readMeasurement(t, name, antenna::rf::MeasurementFormat::FromName, s11);
  };

  const MeasurementResult result = read(text);
  if (result.ok()) {
    checkMeasurement(*result.measurement, name, text);
  } else {
    checkError(result, name, text);
  }

  if (text.find('\r') == std::string_view::npos && text.find('\n') != std::string_view::npos) {
    std::string crlf;
    for (char c : text) {
      if (c == '\n') crlf += '\r';
      crlf += c;
    }
    const MeasurementResult again = read(crlf);
    if (!same(result, again))
      broken("CRLF line ends read as LF ones", name, text,
             describe(result) + " against " + describe(again));
  }
  if (!text.empty() && text.back() != '\n' && text.back() != '\r') {
    const MeasurementResult again = read(std::string(text) + "\n");
    if (!same(result, again))
      broken("a final line end changes nothing", name, text,
             describe(result) + " against " + describe(again));
  }
  return 0;
}
