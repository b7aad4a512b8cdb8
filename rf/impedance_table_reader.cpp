/*
 * Turns the text of an impedance table into a measurement, or into one error that names its place.
 * TableParser::read takes the lines in turn: splitFields cuts each into fields, and text lines
 * before the first numeric one are kept as possible headers. When data starts, layoutFrom uses
 * classify to give each header column a kind and a scale and picks the three to read. dataLine
 * converts those to a point, and finishMeasurement completes the result. The steps share error_,
 * layout_ and points_, and the first error stops the reading.
 */
#include "rf/impedance_table_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "rf/carrier.h"
#include "rf/measurement_limits.h"
#include "rf/measurement_text.h"

namespace antenna::rf {
namespace {

using measurement_text::columnOf;
using measurement_text::Line;
using measurement_text::ReadPoint;
using measurement_text::Reason;
using F = MeasurementFault;

// Analysers export a dozen columns at most; a line of more is not a table of
// points.
constexpr std::size_t kMaxColumns = 64;

// Holds views into the text that was split, not copies, so that text must outlive it. Entries from
// count onwards may be left over from an earlier line.
struct Fields {
  std::array<std::string_view, kMaxColumns> at;
  std::size_t count = 0;
  char separator = ' ';
};

// Trims twice because blanks can sit outside the quotes and inside them. The size test keeps a
// single quote mark from counting as both ends.
std::string_view unquoted(std::string_view s) {
  s = measurement_text::trim(s);
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return measurement_text::trim(s);
}

// Fields of one line: split at ';' when it has one, else at tabs, else at
// commas, else at runs of blanks. A separator closing the line adds no field.
bool splitFields(std::string_view s, Fields& f) {
  f.count = 0;
  // The order keeps decimal commas whole: 13,56;1,2;60,1 is cut at ';' into three fields, while
  // testing for ',' first would give four wrong pieces.
  f.separator = s.find(';') != std::string_view::npos    ? ';'
                : s.find('\t') != std::string_view::npos ? '\t'
                : s.find(',') != std::string_view::npos  ? ','
                                                         : ' ';
  std::size_t i = 0;
  while (i <= s.size()) {
    std::size_t end = 0;
    if (f.separator == ' ') {
      while (i < s.size() && measurement_text::isBlank(s[i])) ++i;
      if (i == s.size()) break;
      end = i;
      while (end < s.size() && !measurement_text::isBlank(s[end])) ++end;
    } else {
      end = std::min(s.find(f.separator, i), s.size());
      // In "a;b;" the third pass starts at i = 4, the end of the text, and stops here with two
      // fields. "a;;b" still gives three, the middle one empty.
      if (end == s.size() && i == s.size() && f.count > 0) break;
    }
    if (f.count == kMaxColumns) return false;
    const std::string_view field = unquoted(s.substr(i, end - i));
    // An empty field keeps its place, so a message can point at it.
    f.at[f.count++] = field.empty() ? s.substr(std::min(i, s.size()), 0) : field;
    i = end + 1;
  }
  return true;
}

// A number of a table field: with ';' or tab separators a decimal comma is a
// point ("13,56").
measurement_text::NumberFault fieldNumber(std::string_view field, char separator, double& value) {
  // A field that also has a point goes to the parser unchanged, so 1,234.5 does not become
  // 1.234.5.
  if (separator != ',' && field.find(',') != std::string_view::npos &&
      field.find('.') == std::string_view::npos) {
    std::array<char, 64> copy{};
    // The copy has a fixed size, so a longer field with a decimal comma is refused before it could
    // overrun the buffer.
    if (field.size() > copy.size()) return measurement_text::NumberFault::NotANumber;
    std::replace_copy(field.begin(), field.end(), copy.begin(), ',', '.');
    return measurement_text::parseMeasurementNumber(std::string_view(copy.data(), field.size()),
                                                    value);
  }
  return measurement_text::parseMeasurementNumber(field, value);
}

// Other marks quantities that are recognised but not used, Unknown names that match nothing.
// layoutFrom accepts unnamed columns as R and X only when they are Unknown, so a table of f, Cs
// and D is refused rather than misread.
enum class Kind { Unknown, Frequency, Real, Imaginary, Magnitude, Phase, Inductance, Other };

struct ColumnKind {
  Kind kind = Kind::Unknown;
  double scale = 1;  // to Hz, ohm, rad or H
  Reason unitFault;  // a unit was given and is not one of the kind's
};

// std::tolower is undefined for negative values other than EOF, hence the cast for non-ASCII
// bytes. Each byte gives one byte, so a position found in the lowered text also holds in the
// original, which classify relies on.
std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool oneOf(const std::string& s, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), s) != names.end();
}

// Expects a lower-case name, since the lists hold only such spellings. Blanks, underscores,
// hyphens and points are dropped before the lookup, so "real part" and "real_part" both match
// realpart.
Kind kindOfName(std::string name) {
  // "Re(Z)", "|Z|", "Z'": the (z) says nothing more than the name itself.
  for (std::size_t at; (at = name.find("(z)")) != std::string::npos;) name.erase(at, 3);
  std::erase_if(name, [](char c) { return c == ' ' || c == '_' || c == '-' || c == '.'; });
  if (name.starts_with("freq") || name == "f") return Kind::Frequency;
  if (oneOf(name, {"r", "re", "real", "rs", "resistance", "z'", "zre", "zreal", "realpart"}))
    return Kind::Real;
  if (oneOf(name, {"x", "im", "imag", "imaginary", "xs", "reactance", "z''", "z\"", "zim", "zimag",
                   "imagpart", "imaginarypart"}))
    return Kind::Imaginary;
  if (oneOf(name, {"|z|", "z", "mag", "magnitude", "abs", "zmag", "impedance"}))
    return Kind::Magnitude;
  if (oneOf(name, {"phase", "theta", "\xCE\xB8", "\xCE\xB8z", "phi", "\xCF\x86", "angle", "arg",
                   "zphase", "thetaz", "phasez"}))
    return Kind::Phase;
  if (oneOf(name, {"l", "ls", "inductance"})) return Kind::Inductance;
  if (oneOf(name, {"c", "cs", "cp", "d", "q", "g", "b", "y", "|y|", "lp", "rp", "s11", "|s11|",
                   "db", "vswr", "gamma", "returnloss", "rl"}))
    return Kind::Other;
  return Kind::Unknown;
}

// The scale of a unit for a kind, 0 when the unit is not one of the kind's.
double unitScale(Kind kind, std::string_view unit) {
  const std::string low = lowerAscii(unit);
  switch (kind) {
    case Kind::Frequency:
      return low == "hz" ? 1 : low == "khz" ? 1e3 : low == "mhz" ? 1e6 : low == "ghz" ? 1e9 : 0;
    case Kind::Real:
    case Kind::Imaginary:
    case Kind::Magnitude: {
      for (std::string_view ohm : {"ohms", "ohm", "\xCE\xA9", "\xE2\x84\xA6"}) {
        if (low.size() < ohm.size() || low.compare(low.size() - ohm.size(), ohm.size(), ohm) != 0)
          continue;
        // The suffix is matched in lower case, but the prefix is taken from the unit as written
        // because its case decides the size: mohm gives 1e-3, Mohm 1e6. A prefix not listed ends
        // in 0.
        const std::string_view prefix = unit.substr(0, unit.size() - ohm.size());
        if (prefix.empty()) return 1;
        if (prefix == "m") return 1e-3;
        if (prefix == "k" || prefix == "K") return 1e3;
        if (prefix == "M") return 1e6;
      }
      return 0;
    }
    case Kind::Phase:
      if (oneOf(low, {"deg", "degree", "degrees", "\xC2\xB0", "\xB0"}))
        return std::numbers::pi / 180;
      return low == "rad" ? 1 : 0;
    case Kind::Inductance: {
      if (low.empty() || low.back() != 'h') return 0;
      const std::string_view prefix = std::string_view(low).substr(0, low.size() - 1);
      if (prefix.empty()) return 1;
      if (prefix == "m") return 1e-3;
      if (prefix == "u" || prefix == "\xC2\xB5" || prefix == "\xCE\xBC") return 1e-6;
      if (prefix == "n") return 1e-9;
      if (prefix == "p") return 1e-12;
      return 0;
    }
    default:
      return 1;
  }
}

const char* unitsOf(Kind kind) {
  switch (kind) {
    case Kind::Frequency:
      return "Hz, kHz, MHz or GHz";
    case Kind::Phase:
      return "deg or rad";
    case Kind::Inductance:
      return "H, mH, uH, nH or pH";
    default:
      return "mohm, ohm, kohm or Mohm";
  }
}

F unknownUnitOf(Kind kind) {
  switch (kind) {
    case Kind::Frequency:
      return F::kUnknownTableFrequencyUnit;
    case Kind::Phase:
      return F::kUnknownPhaseUnit;
    case Kind::Inductance:
      return F::kUnknownInductanceUnit;
    default:
      return F::kUnknownResistanceUnit;
  }
}

// "Frequency (MHz)", "Freq [Hz]", "f/kHz", "R(ohm)", "Frequency MHz".
ColumnKind classify(std::string_view header) {
  std::string text(unquoted(header));
  std::string lowered = lowerAscii(text);
  // Removed before the search for a bracket, which would otherwise split Re(Z) into the name Re
  // and the unit Z. Both strings are cut alike to stay aligned.
  for (std::size_t at; (at = lowered.find("(z)")) != std::string::npos;) {
    lowered.erase(at, 3);
    text.erase(at, 3);
  }
  std::string name = text;
  std::string unit;
  const auto open = text.find_first_of("([");
  const auto slash = text.find('/');
  if (open != std::string::npos) {
    const auto close = text.find_first_of(")]", open);
    unit = text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    name = text.substr(0, open);
  } else if (slash != std::string::npos) {
    unit = text.substr(slash + 1);
    name = text.substr(0, slash);
  }
  ColumnKind c;
  c.kind = kindOfName(lowerAscii(measurement_text::trim(name)));
  if (c.kind == Kind::Unknown && unit.empty()) {
    // "Frequency MHz": a last word that is a unit of the first word's kind.
    const std::string_view trimmed = measurement_text::trim(name);
    const auto space = trimmed.find_last_of(" \t");
    if (space != std::string_view::npos) {
      const Kind k = kindOfName(lowerAscii(trimmed.substr(0, space)));
      const std::string_view last = trimmed.substr(space + 1);
      if (k != Kind::Unknown && unitScale(k, last) != 0) {
        c.kind = k;
        unit = last;
      }
    }
  }
  // A phase column without a unit is taken in degrees; a known unit in the header replaces this
  // scale below.
  if (c.kind == Kind::Phase) c.scale = std::numbers::pi / 180;
  const std::string_view u = measurement_text::trim(unit);
  if (u.empty() || c.kind == Kind::Unknown || c.kind == Kind::Other) return c;
  const double scale = unitScale(c.kind, u);
  if (scale == 0) {
    const std::string_view whole = measurement_text::trim(text);
    c.unitFault = {unknownUnitOf(c.kind),
                   {measurement_text::quotedInside(u), measurement_text::quotedInside(whole)},
                   "unknown unit " + measurement_text::quoted(u) + " in " +
                       measurement_text::quoted(whole) + ": " + unitsOf(c.kind)};
  } else {
    c.scale = scale;
  }
  return c;
}

enum class Pair { RealImaginary, MagnitudePhase, SeriesLR };

// The defaults describe a table without a header: frequency, R and X in the first three columns,
// all at scale 1. They stand unless layoutFrom replaces the whole struct.
struct Layout {
  std::size_t f = 0, a = 1, b = 2;  // columns: frequency and the pair
  double fScale = 1, aScale = 1, bScale = 1;
  Pair pair = Pair::RealImaginary;
  std::size_t columns = 3;  // the fewest fields a data line needs
  bool header = false;
};

// One object reads one text: the members carry state from line to line, and read moves them out
// without resetting them. The name is held as a view and must outlive the parser.
class TableParser {
 public:
  explicit TableParser(std::string_view name) : name_(name) {}
  MeasurementResult read(std::string_view text);

 private:
  bool layoutFrom(const Line& line, const Fields& header);
  bool dataLine(const Line& line, const Fields& f);
  // Returns false in every case, so a caller can record the error and leave in one statement. The
  // recorded error is what ends the loop in read.
  bool fail(const Line& line, std::size_t column, Reason why) {
    error_ = measurement_text::errorAt(name_, line.number, column, std::move(why));
    return false;
  }

  std::string_view name_;
  std::optional<MeasurementError> error_;
  Measurement out_;
  std::vector<ReadPoint> points_;
  Layout layout_;
};

MeasurementResult TableParser::read(std::string_view text) {
  MeasurementResult result;
  std::size_t lines = 0;
  if (auto fault = measurement_text::checkText(text, name_, lines)) {
    result.error = std::move(*fault);
    return result;
  }
  if (text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos) {
    result.error = measurement_text::errorAt(name_, 0, 0, {F::kEmpty, {}, "the file is empty"});
    return result;
  }
  points_.reserve(std::min(lines, kMaxMeasurementPoints));

  measurement_text::LineReader reader(text);
  Line line;
  Fields fields;
  Fields header;
  Line headerLine;
  bool dataStarted = false;
  while (!error_ && reader.next(line)) {
    const std::string_view content = measurement_text::trim(line.text);
    if (content.empty() || content.front() == '#' || content.front() == '!') continue;
    if (!splitFields(content, fields)) {
      fail(line, 0,
           {F::kTooManyColumns,
            {std::to_string(kMaxColumns)},
            "more than " + std::to_string(kMaxColumns) + " columns"});
      break;
    }
    double first = 0;
    const bool numeric =
        fieldNumber(fields.at[0], fields.separator, first) == measurement_text::NumberFault::None;
    // Text lines are skipped only until data starts. After that they go to dataLine, where a
    // missing or unreadable value in a column it reads is an error.
    if (!dataStarted && !numeric) {
      // The preamble: titles, settings, and the header last.
      if (fields.count >= 3) {
        header = fields;
        headerLine = line;
      }
      continue;
    }
    if (!dataStarted) {
      dataStarted = true;
      // The header is interpreted only now, when no later line can replace it. A line number of 0
      // means none was kept, and the default layout stands.
      if (headerLine.number != 0 && !layoutFrom(headerLine, header)) break;
    }
    dataLine(line, fields);
  }
  if (!error_) {
    out_.source = MeasurementSource::Table;
    out_.parameter =
        layout_.pair == Pair::SeriesLR ? MeasuredParameter::SeriesLR : MeasuredParameter::Z;
    out_.R_ref_ohm = 50;
    if (auto fault = measurement_text::finishMeasurement(points_, name_, out_))
      error_ = std::move(*fault);
  }
  if (error_) {
    result.error = std::move(*error_);
  } else {
    result.measurement = std::move(out_);
  }
  return result;
}

bool TableParser::layoutFrom(const Line& line, const Fields& header) {
  std::array<ColumnKind, kMaxColumns> kinds;
  constexpr std::size_t none = kMaxColumns;
  std::size_t f = none, re = none, im = none, mag = none, phase = none, L = none;
  for (std::size_t i = 0; i < header.count; ++i) {
    kinds[i] = classify(header.at[i]);
    // An unknown unit on a recognised quantity fails the header, even when that column would not
    // be needed for the impedance.
    if (kinds[i].unitFault.fault != F::kUnworded)
      return fail(line, columnOf(header.at[i], line), kinds[i].unitFault);
    std::size_t* slot = nullptr;
    switch (kinds[i].kind) {
      case Kind::Frequency:
        slot = &f;
        break;
      case Kind::Real:
        slot = &re;
        break;
      case Kind::Imaginary:
        slot = &im;
        break;
      case Kind::Magnitude:
        slot = &mag;
        break;
      case Kind::Phase:
        slot = &phase;
        break;
      case Kind::Inductance:
        slot = &L;
        break;
      default:
        break;
    }
    // The first column of a kind is kept, so with two R columns the left one is read.
    if (slot != nullptr && *slot == none) *slot = i;
  }
  Layout l;
  l.header = true;
  // The pairs are tried in order of preference: a header with R, X, |Z| and phase is read by R and
  // X, and Rs with Ls is used only when neither other pair is complete.
  if (re != none && im != none) {
    l.a = re, l.b = im, l.pair = Pair::RealImaginary;
  } else if (mag != none && phase != none) {
    l.a = mag, l.b = phase, l.pair = Pair::MagnitudePhase;
  } else if (re != none && L != none) {
    l.a = re, l.b = L, l.pair = Pair::SeriesLR;
  } else if (header.count == 3 && kinds[1].kind == Kind::Unknown &&
             kinds[2].kind == Kind::Unknown) {
    l.a = 1, l.b = 2, l.pair = Pair::RealImaginary;
    out_.warnings.push_back(measurement_text::warningAt(
        name_, line.number, columnOf(header.at[1], line),
        "the header names no R and X: the columns are read as frequency, R, X"));
  } else {
    return fail(line, columnOf(header.at[0], line),
                {F::kHeaderNoImpedance,
                 {},
                 "the header names no impedance: it needs R and X (Re, Im), |Z| and phase, or "
                 "Rs and Ls columns"});
  }
  if (f == none) {
    // A first column with an unrecognised name can stand in for the frequency if the impedance
    // pair does not use it. Its scale is still 1, so its values are taken as Hz.
    if (l.a == 0 || l.b == 0 || kinds[0].kind != Kind::Unknown)
      return fail(line, columnOf(header.at[0], line),
                  {F::kHeaderNoFrequency, {}, "the header names no frequency column"});
    f = 0;
  }
  l.f = f;
  l.fScale = kinds[f].scale;
  l.aScale = kinds[l.a].scale;
  l.bScale = kinds[l.b].scale;
  // Columns to the right of the last one used may be absent from a data line: with the frequency
  // at 0, Ls at 2 and Rs at 3, a line needs four fields.
  l.columns = std::max({l.f, l.a, l.b}) + 1;
  layout_ = l;
  return true;
}

bool TableParser::dataLine(const Line& line, const Fields& f) {
  const Layout& l = layout_;
  if (f.count < l.columns) {
    // read passes on only lines with content, which split into at least one field, so count - 1
    // cannot wrap. The error points just past the last field, where the next value was expected.
    const std::string_view last = f.at[f.count - 1];
    return fail(line, columnOf(last, line) + last.size(),
                {F::kColumnsMissing,
                 {std::to_string(f.count), std::to_string(l.columns)},
                 "missing value: " + std::to_string(f.count) + " of the " +
                     std::to_string(l.columns) + " columns"});
  }
  if (!l.header && f.count > 3)
    return fail(line, columnOf(f.at[3], line),
                {F::kColumnsWithoutHeader,
                 {std::to_string(f.count)},
                 std::to_string(f.count) +
                     " columns and no header naming them: without a header a line holds the "
                     "frequency in Hz, R and X in ohms"});
  std::array<double, 3> v{};
  const std::array<std::size_t, 3> columns{l.f, l.a, l.b};
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string_view field = f.at[columns[k]];
    if (field.empty())
      return fail(line, columnOf(field, line),
                  {F::kEmptyField, {}, "missing value: an empty field"});
    const auto fault = fieldNumber(field, f.separator, v[k]);
    if (fault != measurement_text::NumberFault::None)
      return fail(line, columnOf(field, line), measurement_text::numberFaultReason(fault, field));
  }
  const std::size_t fColumn = columnOf(f.at[l.f], line);
  if (v[0] < 0)
    return fail(line, fColumn, {F::kNegativeFrequency, {}, "a frequency cannot be negative"});
  const double f_Hz = v[0] * l.fScale;
  const double a = v[1] * l.aScale;
  const double b = v[2] * l.bScale;
  std::complex<double> Z;
  switch (l.pair) {
    case Pair::RealImaginary:
      Z = {a, b};
      break;
    case Pair::MagnitudePhase:
      // The scale has already turned b into radians: |Z| = 2 at 90 degrees has b = pi/2 and gives
      // Z close to 0 + j2.
      Z = {a * std::cos(b), a * std::sin(b)};
      break;
    case Pair::SeriesLR:
      Z = {a, angularFrequency(f_Hz) * b};
      break;
  }
  // Tested after scaling, because a number that fits a double can overflow once multiplied by its
  // unit, as 1e300 GHz would.
  if (!std::isfinite(f_Hz) || !std::isfinite(Z.real()) || !std::isfinite(Z.imag()))
    return fail(line, fColumn,
                {F::kValuesBeyond, {}, "the values are beyond the range of a double in SI units"});
  if (points_.size() >= kMaxMeasurementPoints)
    return fail(line, fColumn,
                {F::kTooManyPoints,
                 {std::to_string(kMaxMeasurementPoints)},
                 "more than " + std::to_string(kMaxMeasurementPoints) + " points, over the limit"});
  // Line and column stay with the point, so a fault found once all points are together can still
  // name its place.
  points_.push_back({f_Hz, Z, line.number, fColumn});
  return true;
}

}  // namespace

MeasurementResult readImpedanceTable(std::string_view text, std::string_view name) {
  return TableParser(name).read(text);
}

}  // namespace antenna::rf
