#pragma once
// The pieces the measurement readers share: the check that a text is a text,
// lines with their numbers, numbers as instruments write them, and the last
// step that turns read points into a measurement. Used by the readers only.
//   parseMeasurementNumber("+1.5E+00") -> 1.5;  "inf", "1e999", "0x10" fail.
#include <complex>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rf/measurement.h"

namespace antenna::rf::measurement_text {

// Refuses what is not a line-oriented text within the limits (size, line
// length, control bytes such as NUL, UTF-16), naming the first place at fault.
// On success gives the text without a UTF-8 byte order mark, and its number
// of lines.
std::optional<MeasurementError> checkText(std::string_view& text, std::string_view name,
                                          std::size_t& lines);

struct Line {
  std::string_view text;   // without its end: "\n", "\r\n" or a lone "\r"
  std::size_t number = 0;  // 1-based
};

class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}
  bool next(Line& line);

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  // The next '\n' at or after at_ (or the text's end): found once and kept,
  // so that a file of lone '\r' line ends is not searched to its end a line.
  std::size_t newline_ = 0;
  bool newlineKnown_ = false;
  std::size_t number_ = 0;
  bool done_ = false;
};

// Space, tab, form feed, vertical tab: what separates tokens.
inline bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}
std::string_view trim(std::string_view s);
// The text before a '!' comment, trimmed.
std::string_view withoutComment(std::string_view s);
// 1-based column of a view into the line.
std::size_t columnOf(std::string_view part, const Line& line);

enum class NumberFault { None, NotANumber, NotFinite, OutOfRange };
// A decimal number as instruments write it: an optional sign ('+' too),
// digits with an optional point, an optional exponent; nothing else.
NumberFault parseMeasurementNumber(std::string_view token, double& value);
// A reason for an error: its code, the values it quotes and the English words.
struct Reason {
  MeasurementFault fault = MeasurementFault::kUnworded;
  std::vector<std::string> figures;
  std::string what;
};

// The reason a token is not a number, for a message.
Reason numberFaultReason(NumberFault fault, std::string_view token);
// A token for a message: at most 40 bytes, control and non-ASCII bytes as \xNN.
std::string quoted(std::string_view token);
// The same without its quotes, as an error's figure.
std::string quotedInside(std::string_view token);
// Shortest text that reads back as the same double.
std::string shortest(double x);

MeasurementError errorAt(std::string_view name, std::size_t line, std::size_t column,
                         Reason reason);
std::string warningAt(std::string_view name, std::size_t line, std::size_t column,
                      std::string_view what);

// A point as read, with where its frequency stood.
struct ReadPoint {
  double f_Hz = 0;
  std::complex<double> Z_ohm;
  std::size_t line = 0;
  std::size_t column = 0;
};

// The measurement's R_ref_ohm must be set: the warning about points that are
// not passive names it.
// Sorts by frequency (with a warning when the file was not in order), refuses
// a frequency given twice, counts points that are not passive and moves the
// points into the measurement. An error leaves the measurement unusable.
std::optional<MeasurementError> finishMeasurement(std::vector<ReadPoint>& read,
                                                  std::string_view name, Measurement& out);

}  // namespace antenna::rf::measurement_text
