/*
 * Reads Touchstone text, version 1.x, 2.0 or 2.1, into the impedance seen at port 1 against
 * frequency. read sends each line, by its first character and the state earlier lines left, to the
 * option line, a keyword, pending reference values or data. A data line is converted to ohms at
 * once with the unit, format and references known by then, so those have to come before it. The
 * first failure is stored in error_ and ends the reading, while warnings gather in out_. Totals
 * are checked after the last line, and finishMeasurement then gets the points.
 */
#include "rf/touchstone_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "rf/measurement_limits.h"
#include "rf/measurement_text.h"

namespace antenna::rf {
namespace {

using measurement_text::columnOf;
using measurement_text::Line;
using measurement_text::ReadPoint;
using measurement_text::Reason;
using F = MeasurementFault;

enum class Format { DB, MA, RI };
// Which pairs a two-port line holds: Full has all four, Lower has 11, 21, 22 and Upper has 11, 12,
// 22.
enum class Matrix { Full, Lower, Upper };
// Information is a detour that returns to the section it interrupted. A 1.x file stays in Header
// to its end, since the keywords that change section are refused there.
enum class Section { Header, NetworkData, NoiseData, Information, Ended };

// A two-port line holds 9 numbers; one more is enough to say there are too many.
constexpr std::size_t kMaxTokens = 10;

// The tokens are views into the string that was split, so they last no longer than it does, and
// columnOf can place them in their line.
struct Tokens {
  std::array<std::string_view, kMaxTokens> at;
  std::size_t count = 0;  // every token of the line, also those not kept
};

// A line of 12 tokens gives count 12 with the first 10 stored, so a caller has to bound its index
// by kMaxTokens as well as by count.
Tokens splitTokens(std::string_view s) {
  Tokens t;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && measurement_text::isBlank(s[i])) ++i;
    // Blanks at the end of the line lead here; without the break an empty token would be counted.
    if (i >= s.size()) break;
    const std::size_t start = i;
    while (i < s.size() && !measurement_text::isBlank(s[i])) ++i;
    if (t.count < kMaxTokens) t.at[t.count] = s.substr(start, i - start);
    ++t.count;
  }
  return t;
}

std::string upperAscii(std::string_view s) {
  std::string out(s);
  // toupper is undefined for a negative char, which a byte above 127 can be, hence the cast.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// A keyword's name in lower case with single spaces: "[Number  of PORTS]"
// and "[number of ports]" are the same keyword.
std::string keywordName(std::string_view inside) {
  std::string out;
  for (char c : measurement_text::trim(inside)) {
    if (measurement_text::isBlank(c)) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return out;
}

// cos and sin of an angle in degrees, exact at the quarter turns that
// instruments write for pure reactances.
std::complex<double> unitPhasor(double degrees) {
  // fmod keeps the sign of the angle, so each quarter turn is tested in both signs: -450 gives
  // -90, which is {0, -1}.
  const double r = std::fmod(degrees, 360.0);
  // Exactness matters to impedanceOf: "1 360" in MA becomes exactly 1 and is recognised as an open
  // circuit, where a rounded sine would give a huge but finite impedance.
  if (r == 0) return {1, 0};
  if (r == 90 || r == -270) return {0, 1};
  if (r == 180 || r == -180) return {-1, 0};
  if (r == 270 || r == -90) return {0, -1};
  const double rad = r * (std::numbers::pi / 180);
  return {std::cos(rad), std::sin(rad)};
}

// The two numbers of a pair as one complex value. In RI they are the parts, in MA magnitude and
// degrees, in DB decibels and degrees: "-20 90" in DB is 0.1 at 90 degrees, so {0, 0.1}.
std::complex<double> pairValue(Format format, double a, double b) {
  switch (format) {
    case Format::RI:
      return {a, b};
    case Format::MA:
      return a * unitPhasor(b);
    case Format::DB:
      // 10^(a/20) as an exponential: half the time of pow, the same digits.
      return std::exp(a * (std::numbers::ln10 / 20)) * unitPhasor(b);
  }
  return {a, b};
}

bool isFinite(std::complex<double> z) {
  return std::isfinite(z.real()) && std::isfinite(z.imag());
}

std::string portsText(std::size_t ports) {
  return ports == 1 ? "one-port" : std::to_string(ports) + "-port";
}

// The state of one reading. read moves the error or the measurement out at its end and nothing
// resets the fields, so an object serves for one text. name_ is a view and has to outlive the
// parser.
class TouchstoneParser {
 public:
  TouchstoneParser(std::string_view name, const TouchstoneOptions& options)
      : name_(name), options_(options) {}

  MeasurementResult read(std::string_view text);

 private:
  bool optionLine(const Line& line, std::string_view content);
  bool keyword(const Line& line, std::string_view content);
  bool keywordOfVersion2(const Line& line, std::string_view content, const std::string& key,
                         std::string_view argument);
  bool referenceValues(const Line& line, std::string_view content);
  bool dataLine(const Line& line, std::string_view content);
  bool impedanceOf(const Line& line, const Tokens& t, const double* v, std::complex<double>& Z);
  // "[Version] again" and the like.
  static Reason again(std::string_view keyword) {
    return {F::kKeywordAgain, {std::string(keyword)}, "[" + std::string(keyword) + "] again"};
  }
  bool portsAllowed(std::size_t ports, const Line& line, std::string_view at, bool fromName);
  bool requirePorts(const Line& line, std::string_view keyword);
  bool count(const Line& line, std::string_view argument, std::string_view keyword,
             std::size_t& value);
  // Returns false so that a caller can end with `return fail(...)`. A view with a null data
  // pointer gives column 0, for an error that belongs to the whole line.
  bool fail(const Line& line, std::string_view at, Reason why) {
    return fail(line.number, at.data() == nullptr ? 0 : columnOf(at, line), std::move(why));
  }
  // Overwrites whatever error_ holds, so the first reason survives only because callers stop at
  // the first false.
  bool fail(std::size_t line, std::size_t column, Reason why) {
    error_ = measurement_text::errorAt(name_, line, column, std::move(why));
    return false;
  }
  void warn(std::size_t line, std::size_t column, std::string_view what) {
    out_.warnings.push_back(measurement_text::warningAt(name_, line, column, what));
  }
  Reason referencesShort() const {
    return {F::kReferencesShort,
            {std::to_string(referencesRead_), std::to_string(ports_)},
            "[Reference] gives " + std::to_string(referencesRead_) + " of the " +
                std::to_string(ports_) + " ports' references"};
  }
  // The port's own value from [Reference] when one was read, else the option line's R, else the
  // default of 50 ohm. Ports count from 0 here.
  double reference(std::size_t port) const {
    return referencesRead_ > port ? references_[port] : R_ohm_;
  }

  std::string_view name_;
  TouchstoneOptions options_;
  std::optional<MeasurementError> error_;
  Measurement out_;
  std::vector<ReadPoint> points_;

  // The option line.
  std::size_t optionLine_ = 0;
  // These four defaults hold for a file without an option line, and each one for an option line
  // that leaves it out: "# MHz" alone still means S, MA and 50 ohm.
  double unit_Hz_ = 1e9;
  MeasuredParameter parameter_ = MeasuredParameter::S;
  Format format_ = Format::MA;
  double R_ohm_ = 50;

  // Where the file stands.
  bool version2_ = false;
  bool started_ = false;  // a keyword or data seen: [Version] can no longer come
  std::size_t firstDataLine_ = 0;
  Section section_ = Section::Header;
  // Where [End Information] returns to; set only when an information block opens.
  Section beforeInformation_ = Section::Header;
  std::size_t informationLine_ = 0;
  bool noiseSkipped_ = false;  // 1.x two-port noise block: the rest of the file

  // Version 2.0 keywords; ports_ is also set for 1.x at the first data line.
  std::size_t ports_ = 0;
  std::size_t frequencies_ = 0;
  std::size_t frequenciesLine_ = 0;
  std::size_t frequenciesColumn_ = 0;
  Matrix matrix_ = Matrix::Full;
  bool orderSeen_ = false;
  bool matrixSeen_ = false;
  bool noiseCountSeen_ = false;
  // Two places are enough because referenceValues stores at most ports_ values.
  std::array<double, 2> references_{};
  std::size_t referencesRead_ = 0;
  std::size_t referenceLine_ = 0;
  // True from [Reference] until each port has its value; lines starting with neither '#' nor '['
  // go to referenceValues meanwhile.
  bool referenceOpen_ = false;
};

MeasurementResult TouchstoneParser::read(std::string_view text) {
  MeasurementResult result;
  std::size_t lines = 0;
  if (auto fault = measurement_text::checkText(text, name_, lines)) {
    result.error = std::move(*fault);
    return result;
  }
  // Line and column 0 mark an error of the whole file, which has no place to point at.
  if (text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos) {
    result.error = measurement_text::errorAt(name_, 0, 0, {F::kEmpty, {}, "the file is empty"});
    return result;
  }
  // One point a line at most: reserving for every line saves the
  // reallocations of a large file.
  points_.reserve(std::min(lines, kMaxMeasurementPoints));

  measurement_text::LineReader reader(text);
  Line line;
  while (reader.next(line)) {
    if (section_ == Section::Ended) break;  // what follows [End] is not read
    const std::string_view content = measurement_text::withoutComment(line.text);
    if (content.empty()) continue;
    bool fine = true;
    // Everything inside an information block is skipped, also lines that look like options, data
    // or [End]. Only [End Information] is recognised, in whatever case and spacing keywordName
    // accepts.
    if (section_ == Section::Information) {
      if (content.front() == '[' && content.find(']') != std::string_view::npos &&
          keywordName(content.substr(1, content.find(']') - 1)) == "end information")
        section_ = beforeInformation_;
      continue;
    }
    if (content.front() == '#') {
      fine = optionLine(line, content);
    } else if (content.front() == '[') {
      fine = keyword(line, content);
    } else if (referenceOpen_) {
      fine = referenceValues(line, content);
    } else {
      fine = dataLine(line, content);
    }
    if (!fine) break;
  }

  // Only version 2 states its totals, so a 1.x file has nothing to compare here. The order of the
  // tests matters: an open block or reference list also leaves the later conditions unmet, and
  // naming it gives the real cause.
  if (!error_ && version2_) {
    if (referenceOpen_) {
      fail(referenceLine_, 0, referencesShort());
    } else if (section_ == Section::Information) {
      fail(informationLine_, 0,
           {F::kInformationNotClosed, {}, "[Begin Information] has no [End Information]"});
    } else if (section_ == Section::Header) {
      // Still in Header at the end of the text, so neither [Network Data] nor [End] was met.
      fail(0, 0,
           {F::kNoNetworkData,
            {},
            "no [Network Data]: a version 2.0 file's points follow that keyword"});
    } else if (points_.size() != frequencies_) {
      // Only too few points can be found here, as dataLine refuses the first one too many. The
      // error points at the number in [Number of Frequencies].
      fail(frequenciesLine_, frequenciesColumn_,
           {F::kFrequencyCountDiffers,
            {std::to_string(frequencies_), std::to_string(points_.size())},
            "[Number of Frequencies] is " + std::to_string(frequencies_) + ", the data hold " +
                std::to_string(points_.size())});
    } else if (section_ != Section::Ended) {
      // A warning rather than an error: the number of points has already matched the stated count,
      // so the data are complete.
      warn(0, 0, "no [End] line: the file may have been cut short");
    }
  }
  // Tested again because the checks above may have set error_.
  if (!error_) {
    out_.source = version2_ ? MeasurementSource::Touchstone2 : MeasurementSource::Touchstone1;
    out_.parameter = parameter_;
    // Port 1's reference. It is taken after the last line, when [Reference] or R can no longer
    // change it.
    out_.R_ref_ohm = reference(0);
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

// Reads tokens such as "# MHz S RI R 75" in whatever order they come. Each kind may appear once,
// and a later option line is ignored with a warning.
bool TouchstoneParser::optionLine(const Line& line, std::string_view content) {
  if (optionLine_ != 0) {
    warn(line.number, columnOf(content, line),
         "a second option line, ignored: line " + std::to_string(optionLine_) + "'s holds");
    return true;
  }
  // Earlier points were already converted with the default unit, format and resistance, so taking
  // the options now would give one file two meanings.
  if (firstDataLine_ != 0)
    return fail(line, content,
                {F::kOptionLineAfterData,
                 {std::to_string(firstDataLine_)},
                 "the option line comes after the data of line " + std::to_string(firstDataLine_) +
                     ", which it would change"});
  optionLine_ = line.number;
  // Drops the '#', so "#GHz" and "# GHz" read alike.
  const Tokens t = splitTokens(content.substr(1));
  if (t.count > kMaxTokens)
    return fail(line, t.at[kMaxTokens - 1],
                {F::kOptionTooManyTokens, {}, "too many tokens for an option line"});
  bool unitSeen = false, parameterSeen = false, formatSeen = false, referenceSeen = false;
  // Marks one kind of token as seen, or fails at its second appearance. Without it "# MHz GHz"
  // would silently keep the last one.
  const auto once = [&](bool& seen, std::string_view token, F fault, const char* what) {
    if (seen)
      return fail(line, token,
                  {fault, {}, std::string("the option line gives the ") + what + " twice"});
    seen = true;
    return true;
  };
  for (std::size_t i = 0; i < t.count; ++i) {
    const std::string_view token = t.at[i];
    const std::string up = upperAscii(token);
    if (up == "HZ" || up == "KHZ" || up == "MHZ" || up == "GHZ") {
      if (!once(unitSeen, token, F::kUnitTwice, "frequency unit")) return false;
      unit_Hz_ = up == "HZ" ? 1 : up == "KHZ" ? 1e3 : up == "MHZ" ? 1e6 : 1e9;
    } else if (up == "S" || up == "Y" || up == "Z") {
      if (!once(parameterSeen, token, F::kParameterTwice, "parameter")) return false;
      parameter_ = up == "S"   ? MeasuredParameter::S
                   : up == "Y" ? MeasuredParameter::Y
                               : MeasuredParameter::Z;
    } else if (up == "H" || up == "G") {
      return fail(line, token,
                  {F::kHybridParameters,
                   {up},
                   up + " parameters are hybrid parameters of a two-port: they give no one-port "
                        "impedance; S, Y or Z data do"});
    } else if (up == "DB" || up == "MA" || up == "RI") {
      if (!once(formatSeen, token, F::kFormatTwice, "format")) return false;
      format_ = up == "DB" ? Format::DB : up == "MA" ? Format::MA : Format::RI;
    } else if (up == "R") {
      if (!once(referenceSeen, token, F::kReferenceTwice, "reference")) return false;
      // Points just past the R, where the number should have been.
      if (i + 1 >= t.count)
        return fail(line.number, columnOf(token, line) + 1,
                    {F::kReferenceMissing, {}, "R needs the reference resistance after it"});
      // Steps over the number as well, so the loop does not meet "75" again as an unknown option.
      const std::string_view value = t.at[++i];
      double r = 0;
      const auto fault = measurement_text::parseMeasurementNumber(value, r);
      if (fault != measurement_text::NumberFault::None)
        return fail(line, value, measurement_text::numberFaultReason(fault, value));
      // Written as a negation so that a NaN would fail too. Zero has to be refused because
      // impedanceOf divides by R.
      if (!(r > 0))
        return fail(
            line, value,
            {F::kOptionReferenceNotPositive, {}, "the reference resistance must be above 0 ohm"});
      R_ohm_ = r;
    } else if (up.size() > 2 && up.ends_with("HZ")) {
      // Reached by a unit such as "THz", which gets its own message because the general one below
      // would not say that the unit is at fault.
      return fail(
          line, token,
          {F::kUnknownFrequencyUnit,
           {measurement_text::quotedInside(token)},
           "unknown frequency unit " + measurement_text::quoted(token) + ": Hz, kHz, MHz or GHz"});
    } else if (up.size() == 1) {
      return fail(line, token,
                  {F::kUnknownParameter,
                   {measurement_text::quotedInside(token)},
                   "unknown parameter " + measurement_text::quoted(token) + ": S, Y or Z"});
    } else {
      return fail(line, token,
                  {F::kUnknownOption,
                   {measurement_text::quotedInside(token)},
                   "unknown option " + measurement_text::quoted(token) +
                       ": the option line takes a unit (Hz, kHz, MHz, GHz), a parameter (S, Y, "
                       "Z), a format (DB, MA, RI) and R with the reference resistance"});
    }
  }
  return true;
}

// Splits a line such as "[Number of Ports] 1" into name and argument and settles the version.
// Keywords other than [Version] are passed on only once version2_ is set.
bool TouchstoneParser::keyword(const Line& line, std::string_view content) {
  const auto close = content.find(']');
  if (close == std::string_view::npos)
    return fail(line, content, {F::kKeywordNotClosed, {}, "a keyword is closed by ']'"});
  const std::string key = keywordName(content.substr(1, close - 1));
  const std::string_view argument = measurement_text::trim(content.substr(close + 1));
  if (key == "version") {
    if (version2_) return fail(line, content, again("Version"));
    // A keyword or data line before this one has already been judged by 1.x rules, so the version
    // cannot change any more.
    if (started_)
      return fail(
          line, content,
          {F::kVersionNotFirst, {}, "[Version] comes first, before every keyword and data line"});
    started_ = true;
    if (argument.empty())
      return fail(line.number, line.text.size() + 1,
                  {F::kVersionMissing, {}, "[Version] needs 2.0"});
    // Compared as text, not as a number: "2" and "2.00" are unknown versions.
    if (argument != "2.0" && argument != "2.1")
      return fail(line, argument,
                  {F::kUnknownVersion,
                   {measurement_text::quotedInside(argument)},
                   "version " + measurement_text::quoted(argument) +
                       " is not known: this reader knows 1.x (no [Version] line), 2.0 and 2.1"});
    version2_ = true;
    return true;
  }
  started_ = true;
  if (!version2_) {
    // Taken from the line, not from `key`, so the message shows the keyword in the writer's own
    // capitals.
    const std::string written(measurement_text::trim(content.substr(1, close - 1)));
    return fail(
        line, content,
        {F::kKeywordOfVersion2,
         {written},
         "[" + written + "] belongs to a version 2.0 file, which starts with [Version] 2.0"});
  }
  return keywordOfVersion2(line, content, key, argument);
}

// Applies one keyword to the parser's state. The two tests at the top hold for all keywords, so
// the branches below need not repeat them.
bool TouchstoneParser::keywordOfVersion2(const Line& line, std::string_view content,
                                         const std::string& key, std::string_view argument) {
  // Once the data have begun, a changed matrix format, reference or count would no longer fit the
  // points already converted; only noise data, the end and information blocks may follow.
  const bool inData = section_ == Section::NetworkData || section_ == Section::NoiseData;
  if (inData && key != "noise data" && key != "end" && key != "begin information")
    return fail(line, content,
                {F::kKeywordAfterNetworkData,
                 {},
                 "this keyword comes after [Network Data]; it belongs before it"});
  // A keyword while values are still owed means the list is short, so the error names the
  // [Reference] line, not this one. An information block may interrupt the list, which goes on
  // after it.
  if (referenceOpen_ && key != "begin information")
    return fail(referenceLine_, 0, referencesShort());

  if (key == "number of ports") {
    if (ports_ != 0) return fail(line, content, again("Number of Ports"));
    // Held in a local until portsAllowed agrees, so that ports_ never takes a count this reader
    // cannot handle.
    std::size_t ports = 0;
    if (!count(line, argument, "Number of Ports", ports)) return false;
    if (!portsAllowed(ports, line, argument, false)) return false;
    // A name that says nothing gives 0 and cannot disagree. Otherwise the keyword wins over the
    // name, with only a warning.
    if (options_.portsFromName != 0 && static_cast<std::size_t>(options_.portsFromName) != ports)
      warn(line.number, columnOf(argument, line),
           "the name says " + std::to_string(options_.portsFromName) +
               " ports, [Number of Ports] " + std::to_string(ports) + ": the file's count holds");
    ports_ = ports;
    return true;
  }
  if (key == "two-port data order") {
    if (!requirePorts(line, "Two-Port Data Order")) return false;
    if (ports_ != 2)
      return fail(
          line, content,
          {F::kTwoPortOrderNotTwoPort, {}, "[Two-Port Data Order] belongs to two-port files"});
    if (orderSeen_) return fail(line, content, again("Two-Port Data Order"));
    if (argument != "12_21" && argument != "21_12")
      return fail(line, argument.empty() ? content : argument,
                  {F::kTwoPortOrderValue, {}, "[Two-Port Data Order] is 12_21 or 21_12"});
    // S11 comes first in either order, and Z12 Z21 is the same product.
    orderSeen_ = true;
    return true;
  }
  if (key == "number of frequencies") {
    if (frequencies_ != 0) return fail(line, content, again("Number of Frequencies"));
    if (!count(line, argument, "Number of Frequencies", frequencies_)) return false;
    // Refuses an excessive count before a single data line is read.
    if (frequencies_ > kMaxMeasurementPoints)
      return fail(line, argument,
                  {F::kTooManyFrequencies,
                   {std::to_string(frequencies_), std::to_string(kMaxMeasurementPoints)},
                   std::to_string(frequencies_) + " frequencies, over the limit of " +
                       std::to_string(kMaxMeasurementPoints)});
    frequenciesLine_ = line.number;
    frequenciesColumn_ = columnOf(argument, line);
    return true;
  }
  if (key == "number of noise frequencies" || key == "noise data") {
    if (!requirePorts(line, {})) return false;
    if (ports_ != 2)
      return fail(
          line, content,
          {F::kNoiseNotTwoPort, {}, "noise data belong to two-port files, not to a one-port"});
    if (key == "number of noise frequencies") {
      if (noiseCountSeen_) return fail(line, content, again("Number of Noise Frequencies"));
      std::size_t noise = 0;
      noiseCountSeen_ = true;
      // The number is checked for form and then dropped, since noise data are not read.
      return count(line, argument, "Number of Noise Frequencies", noise);
    }
    if (section_ != Section::NetworkData)
      return fail(line, content,
                  {F::kNoiseBeforeNetworkData, {}, "[Noise Data] comes after the network data"});
    warn(line.number, columnOf(content, line), "the noise parameters are not read");
    // dataLine passes over the lines that follow while this section holds.
    section_ = Section::NoiseData;
    return true;
  }
  if (key == "reference") {
    if (!requirePorts(line, "Reference")) return false;
    // A list still short of values was refused above, so a nonzero count here means an earlier
    // [Reference] is complete.
    if (referencesRead_ != 0) return fail(line, content, again("Reference"));
    referenceOpen_ = true;
    referenceLine_ = line.number;
    // The values may stand on the keyword's line, on the lines after it, or be split between the
    // two.
    return argument.empty() || referenceValues(line, argument);
  }
  if (key == "matrix format") {
    if (matrixSeen_) return fail(line, content, again("Matrix Format"));
    const std::string up = upperAscii(argument);
    if (up != "FULL" && up != "LOWER" && up != "UPPER")
      return fail(line, argument.empty() ? content : argument,
                  {F::kMatrixFormatValue, {}, "[Matrix Format] is Full, Lower or Upper"});
    // Decides how many numbers a two-port data line must hold: 9 for Full, 7 for Lower and Upper.
    matrix_ = up == "FULL" ? Matrix::Full : up == "LOWER" ? Matrix::Lower : Matrix::Upper;
    matrixSeen_ = true;
    return true;
  }
  if (key == "mixed-mode order")
    return fail(line, content,
                {F::kMixedMode, {}, "mixed-mode data describe pairs of ports, not a one-port"});
  if (key == "network data") {
    if (!requirePorts(line, "Network Data")) return false;
    // Zero can only mean that the keyword is absent, because count refuses a stated 0.
    if (frequencies_ == 0)
      return fail(line, content,
                  {F::kNetworkDataNeedsCount,
                   {},
                   "[Network Data] needs [Number of Frequencies] before it"});
    if (section_ != Section::Header) return fail(line, content, again("Network Data"));
    if (!argument.empty())
      return fail(line, argument,
                  {F::kNetworkDataArgument, {}, "the data start on the line after [Network Data]"});
    section_ = Section::NetworkData;
    return true;
  }
  if (key == "end") {
    // read stops at the next line it fetches and then compares the totals.
    section_ = Section::Ended;
    return true;
  }
  if (key == "begin information") {
    // Remembered so that a block in the middle of the data returns to the data, and one in the
    // header to the header.
    beforeInformation_ = section_;
    informationLine_ = line.number;
    section_ = Section::Information;
    return true;
  }
  if (key == "end information")
    return fail(line, content,
                {F::kEndInformationAlone, {}, "[End Information] without [Begin Information]"});
  const std::string_view written = content.substr(0, content.find(']') + 1);
  return fail(line, content,
              {F::kUnknownKeyword,
               {measurement_text::quotedInside(written)},
               "unknown keyword " + measurement_text::quoted(written)});
}

// An empty keyword stands for the noise data, which two keywords start.
bool TouchstoneParser::requirePorts(const Line& line, std::string_view keyword) {
  // Errors from here point at column 1, the start of the line, since what is wrong is something
  // absent before it.
  if (ports_ != 0) return true;
  if (keyword.empty())
    return fail(line.number, 1,
                {F::kNoiseNeedsPorts, {}, "noise data needs [Number of Ports] before it"});
  return fail(line.number, 1,
              {F::kKeywordNeedsPorts,
               {std::string(keyword)},
               "[" + std::string(keyword) + "] needs [Number of Ports] before it"});
}

// Reads a whole number above 0 that fills the argument. On failure the reason is stored and
// `value` is not to be used.
bool TouchstoneParser::count(const Line& line, std::string_view argument, std::string_view keyword,
                             std::size_t& value) {
  const std::string key(keyword);
  if (argument.empty())
    return fail(line.number, line.text.size() + 1,
                {F::kCountMissing, {key}, "[" + key + "] needs a whole number"});
  const auto [end, ec] = std::from_chars(argument.data(), argument.data() + argument.size(), value);
  // Tested first: from_chars leaves `value` alone when out of range, and "not a whole number"
  // would be the wrong message for a long row of digits.
  if (ec == std::errc::result_out_of_range)
    return fail(line, argument,
                {F::kCountFarTooLarge,
                 {measurement_text::quotedInside(argument)},
                 measurement_text::quoted(argument) + " is far too large"});
  // "12.5" stops at the point, so `end` falls short of the argument; "-3" does not parse at all,
  // as the type is unsigned; "0" parses and is refused by the last test.
  if (ec != std::errc() || end != argument.data() + argument.size() || value == 0)
    return fail(
        line, argument,
        {F::kCountNotWhole,
         {key, measurement_text::quotedInside(argument)},
         "[" + key + "] needs a whole number above 0, not " + measurement_text::quoted(argument)});
  return true;
}

// One port is accepted, two only when the options ask for S11, and more are refused. `fromName`
// selects the fault and wording that blame the file's name instead of its content.
bool TouchstoneParser::portsAllowed(std::size_t ports, const Line& line, std::string_view at,
                                    bool fromName) {
  if (ports == 1 || (ports == 2 && options_.s11FromTwoPort)) return true;
  const std::string whose = fromName ? "the file's name says " : "";
  if (ports == 2)
    return fail(line, at,
                {fromName ? F::kTwoPortFileByName : F::kTwoPortFile,
                 {},
                 "not one-port: " + whose +
                     "a two-port file; its S11 is read only when asked for (port 2 then "
                     "terminated in its reference)"});
  return fail(line, at,
              {fromName ? F::kManyPortFileByName : F::kManyPortFile,
               {std::to_string(ports)},
               "not one-port: " + whose + "a " + portsText(ports) + " file"});
}

// Takes the values of one line and may be called for several lines in turn. For two ports, "50"
// and then "75" on the next line fill references_[0] and references_[1], and the second closes the
// list.
bool TouchstoneParser::referenceValues(const Line& line, std::string_view content) {
  const Tokens t = splitTokens(content);
  for (std::size_t i = 0; i < t.count; ++i) {
    // Checked before each value is stored, which keeps the index inside references_.
    if (i >= kMaxTokens || referencesRead_ >= ports_)
      return fail(line, t.at[std::min(i, kMaxTokens - 1)],
                  {ports_ == 1 ? F::kReferencesTooManyOnePort : F::kReferencesTooMany,
                   {std::to_string(ports_)},
                   "[Reference] gives more values than the " + std::to_string(ports_) +
                       (ports_ == 1 ? " port" : " ports")});
    double r = 0;
    const auto fault = measurement_text::parseMeasurementNumber(t.at[i], r);
    if (fault != measurement_text::NumberFault::None)
      return fail(line, t.at[i], measurement_text::numberFaultReason(fault, t.at[i]));
    // Zero would make port 1's impedance 0 for nearly every S11 and would be divided by in the Y
    // formula.
    if (!(r > 0))
      return fail(line, t.at[i],
                  {F::kReferenceNotPositive, {}, "a reference resistance must be above 0 ohm"});
    references_[referencesRead_++] = r;
  }
  // The next plain line is then treated as data again.
  if (referencesRead_ == ports_) referenceOpen_ = false;
  return true;
}

// Turns one line into one point: settle the number of ports if still unknown, parse the numbers,
// check how many there are, then convert. A 1.x noise block has to be noticed before the count is
// checked, or its first line would fail as too short.
bool TouchstoneParser::dataLine(const Line& line, std::string_view content) {
  started_ = true;
  if (firstDataLine_ == 0) firstDataLine_ = line.number;
  if (version2_ && section_ == Section::Header)
    return fail(line, content, {F::kDataBeforeNetworkData, {}, "data before [Network Data]"});
  // Noise lines are dropped unparsed, so their content cannot cause an error.
  if (section_ == Section::NoiseData || noiseSkipped_) return true;

  const Tokens t = splitTokens(content);
  if (ports_ == 0) {  // version 1.x: the name tells, or the first data line
    // The name goes before the shape of the line: if it says one port and the line has 9 numbers,
    // the line is refused below instead of being taken as a two-port's.
    if (options_.portsFromName > 0) {
      if (!portsAllowed(static_cast<std::size_t>(options_.portsFromName), line, content, true))
        return false;
      ports_ = static_cast<std::size_t>(options_.portsFromName);
    } else if (t.count == 3 || t.count == 9) {
      // Three numbers are a frequency and one pair, nine a frequency and four pairs. This decides
      // for the whole file, and later lines are held to it.
      if (!portsAllowed(t.count == 3 ? 1 : 2, line, content, false)) return false;
      ports_ = t.count == 3 ? 1 : 2;
    } else {
      return fail(line, content,
                  {F::kDataLineShape,
                   {std::to_string(t.count)},
                   "a data line of " + std::to_string(t.count) +
                       " numbers: a one-port line has 3 (frequency and one pair), a two-port "
                       "line 9"});
    }
  }
  // matrix_ stays Full in a 1.x file, so its two-port lines always need 1 + 2 * 4 = 9 numbers.
  const std::size_t pairs = ports_ == 1 ? 1 : matrix_ == Matrix::Full ? 4 : 3;
  const std::size_t needed = 1 + 2 * pairs;
  // Built only for a message: this runs once a line.
  const auto shape = [&] {
    return ports_ == 1 ? std::string("a one-port line has 3 numbers (frequency and one pair)")
                       : "a two-port line has " + std::to_string(needed) +
                             " numbers (frequency and " + std::to_string(pairs) + " pairs)";
  };

  std::array<double, kMaxTokens> v{};
  // Stops at `needed`, at most 9, so the index stays within the stored tokens; surplus tokens are
  // reported by count below and are not parsed.
  for (std::size_t i = 0; i < std::min(t.count, needed); ++i) {
    const auto fault = measurement_text::parseMeasurementNumber(t.at[i], v[i]);
    if (fault != measurement_text::NumberFault::None)
      return fail(line, t.at[i], measurement_text::numberFaultReason(fault, t.at[i]));
  }
  // Version 1.x has no keyword for a two-port's noise parameters: their block
  // starts at the first line of 5 numbers whose frequency is not above the last.
  if (!version2_ && ports_ == 2 && t.count == 5 && !points_.empty() &&
      v[0] * unit_Hz_ <= points_.back().f_Hz) {
    // With points up to 6 GHz, a line of 5 numbers starting at 2 is noise. One starting at 7 is
    // not, and fails below as a data line with values missing.
    warn(line.number, columnOf(content, line), "the noise parameters from here on are not read");
    // Never cleared, so the remaining data lines are skipped whatever their shape.
    noiseSkipped_ = true;
    return true;
  }
  // The shape's figures, then the line's count.
  const auto shapeFigures = [&] {
    std::vector<std::string> figures;
    // A one-port's shape is fixed, so only the two-port faults carry the expected numbers.
    if (ports_ != 1) figures = {std::to_string(needed), std::to_string(pairs)};
    figures.push_back(std::to_string(t.count));
    return figures;
  };
  // Points just past the last character, where the missing value would stand.
  if (t.count < needed)
    return fail(line.number, columnOf(content, line) + content.size(),
                {ports_ == 1 ? F::kMissingValueOnePort : F::kMissingValueTwoPort, shapeFigures(),
                 "missing value: " + shape() + ", this one " + std::to_string(t.count)});
  // t.at[needed] is the first surplus token. It is stored even when `needed` is 9, because ten
  // tokens are kept.
  if (t.count > needed)
    return fail(line, t.at[needed],
                {ports_ != 1    ? F::kExtraValueTwoPort
                 : t.count == 9 ? F::kExtraValueOnePortAsTwoPort
                                : F::kExtraValueOnePort,
                 shapeFigures(),
                 shape() + "; this one has " + std::to_string(t.count) +
                     (ports_ == 1 && t.count == 9 ? ", as a two-port file's" : "")});

  // Zero is allowed.
  if (v[0] < 0)
    return fail(line, t.at[0], {F::kNegativeFrequency, {}, "a frequency cannot be negative"});
  const double f_Hz = v[0] * unit_Hz_;
  // The number can be finite and still overflow when scaled: 1e300 in GHz is 1e309 Hz, beyond a
  // double.
  if (!std::isfinite(f_Hz))
    return fail(line, t.at[0],
                {F::kFrequencyBeyond, {}, "the frequency is beyond any measurement"});
  std::complex<double> Z;
  if (!impedanceOf(line, t, v.data(), Z)) return false;

  if (points_.size() >= kMaxMeasurementPoints)
    return fail(line, content,
                {F::kTooManyPoints,
                 {std::to_string(kMaxMeasurementPoints)},
                 "more than " + std::to_string(kMaxMeasurementPoints) + " points, over the limit"});
  // Caught at the first surplus line, so the error can point at it; too few points can only be
  // known at the end, in read.
  if (version2_ && points_.size() >= frequencies_)
    return fail(
        line, content,
        {F::kMorePointsThanCount,
         {std::to_string(frequencies_), std::to_string(frequenciesLine_)},
         "more points than the " + std::to_string(frequencies_) +
             " of [Number of Frequencies] (line " + std::to_string(frequenciesLine_) + ")"});
  // The line and column go along with the point so that a later fault can still be placed in the
  // text. The order of frequencies is not checked here.
  points_.push_back({f_Hz, Z, line.number, columnOf(t.at[0], line)});
  return true;
}

// Gives the impedance at port 1 in ohms, or fails where it has no finite value. `v` is the line's
// numbers with the frequency at 0, so pair k stands at 1 + 2k and 2 + 2k. Failures point at the
// first number of the first pair.
bool TouchstoneParser::impedanceOf(const Line& line, const Tokens& t, const double* v,
                                   std::complex<double>& Z) {
  std::array<std::complex<double>, 4> p;
  const std::size_t pairs = ports_ == 1 ? 1 : matrix_ == Matrix::Full ? 4 : 3;
  for (std::size_t k = 0; k < pairs; ++k) p[k] = pairValue(format_, v[1 + 2 * k], v[2 + 2 * k]);
  const std::string_view at = t.at[1];
  // 1.x gives Z and Y divided by R (Z = z R, Y = y / R); 2.0 in ohms and siemens.
  const double zScale = version2_ ? 1 : R_ohm_;
  // In a 1.x file this is the option line's R, since [Reference] is refused there.
  const double R1_ohm = reference(0);

  if (parameter_ == MeasuredParameter::S) {
    // Only exactly 1 is refused here, where the formula would divide by 0. Values close to 1 give
    // a large impedance and pass if it is finite.
    if (p[0] == 1.0)
      return fail(line, at,
                  {F::kOpenCircuit, {}, "S11 = 1, an open circuit, has no finite impedance"});
    // With 50 ohm, S11 = 0.5 gives 50 * 1.5 / 0.5 = 150 ohm. It serves two-ports as well: S11 is
    // defined with port 2 ending in its reference, so the other pairs are not needed.
    Z = R1_ohm * (1.0 + p[0]) / (1.0 - p[0]);
  } else if (ports_ == 1) {
    if (parameter_ == MeasuredParameter::Z) {
      Z = p[0] * zScale;
    } else {
      // In 1.x with R = 50, y = 0.5 is 0.01 siemens and so 100 ohm. The zero test comes before the
      // division.
      const std::complex<double> Y = p[0] / zScale;
      if (Y == 0.0)
        return fail(line, at, {F::kZeroAdmittance, {}, "Y = 0 has no finite impedance"});
      Z = 1.0 / Y;
    }
  } else {
    // Port 1 with port 2 terminated in its reference. Lower and Upper give one
    // of Z12, Z21 (a reciprocal network); the product is order-free.
    const std::complex<double> product = matrix_ == Matrix::Full ? p[1] * p[2] : p[1] * p[1];
    // Port 2's own term is the last pair: the fourth in Full, the third in Lower and Upper.
    const std::complex<double> p22 = matrix_ == Matrix::Full ? p[3] : p[2];
    const double R2_ohm = reference(1);
    if (parameter_ == MeasuredParameter::Z) {
      // The total impedance in port 2's loop, its own plus the terminating resistor. It can be 0
      // when Z22 has a negative real part, so it is tested before dividing.
      const std::complex<double> load = p22 * zScale + R2_ohm;
      if (load == 0.0)
        return fail(line, at, {F::kZ22Load, {}, "Z22 + R2 = 0: port 1's impedance is not finite"});
      // The product carries two scaled factors, hence zScale squared. In 1.x with R = 50, z11 = 2
      // and z12 = z21 = z22 = 1 give a load of 100 and Z = 100 - 2500 / 100 = 75 ohm.
      Z = p[0] * zScale - product * (zScale * zScale) / load;
    } else {
      // The same termination in admittances, where port 2's own term and the resistor's 1/R2 add
      // up.
      const std::complex<double> load = p22 / zScale + 1.0 / R2_ohm;
      if (load == 0.0)
        return fail(line, at,
                    {F::kY22Load, {}, "Y22 + 1/R2 = 0: port 1's impedance is not finite"});
      // In 1.x with R = 50, y11 = 2, y12 = y21 = -1 and y22 = 1 give a load of 0.04 and Y = 0.04 -
      // 0.0004 / 0.04 = 0.03 siemens, about 33.3 ohm.
      const std::complex<double> Y = p[0] / zScale - product / (zScale * zScale) / load;
      if (Y == 0.0)
        return fail(
            line, at,
            {F::kPortOneAdmittanceZero, {}, "port 1's admittance is 0: no finite impedance"});
      Z = 1.0 / Y;
    }
  }
  // Extreme but well-formed numbers can overflow on the way, to infinity or NaN in either part.
  // This one test covers all the branches above.
  if (!isFinite(Z))
    return fail(line, at,
                {F::kImpedanceBeyond, {}, "the impedance is beyond the range of a double"});
  return true;
}

}  // namespace

// A new parser for each call, so nothing carries over from one text to the next. It keeps only a
// view of `name`, which has to stay valid until the call returns.
MeasurementResult readTouchstone(std::string_view text, std::string_view name,
                                 const TouchstoneOptions& options) {
  return TouchstoneParser(name, options).read(text);
}

}  // namespace antenna::rf
