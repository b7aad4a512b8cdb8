/*
 * Takes a measurement text from raw bytes to ordered points. checkText comes first, since it
 * strips the byte order mark and refuses control bytes and overlong lines; LineReader then cuts
 * the text by the same line end rules, so both number lines alike. Tokens stay views into their
 * line, which lets columnOf recover their place for a message. finishMeasurement comes last and
 * relies on the line and column kept in each ReadPoint.
 */
#include "rf/measurement_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "rf/measurement_limits.h"

namespace antenna::rf::measurement_text {

namespace {

// What a byte is to the check: most bytes are nothing special.
enum ByteClass : unsigned char { kPlain, kLineEnd, kControl };

// The order matters: the loop marks everything below 0x20 as control, and the later lines take
// back tab, form feed, vertical tab and the line ends. Bytes from 0x80 up keep the initial kPlain,
// so UTF-8 text passes.
constexpr std::array<ByteClass, 256> byteClasses() {
  std::array<ByteClass, 256> classes{};
  for (int c = 0; c < 0x20; ++c) classes[static_cast<std::size_t>(c)] = kControl;
  classes[0x7f] = kControl;
  for (char c : {'\t', '\f', '\v'}) classes[static_cast<unsigned char>(c)] = kPlain;
  classes['\n'] = kLineEnd;
  classes['\r'] = kLineEnd;
  return classes;
}
constexpr std::array<ByteClass, 256> kByteClasses = byteClasses();

// Eight bytes at once: a word with no byte below 0x20 and none equal to 0x7F
// holds neither a line end nor a control byte (bytes from 0x80 up pass).
bool plainWord(std::uint64_t x) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHighs = 0x8080808080808080;
  // Subtracting 0x20 sets the top bit of a smaller byte: 0x0A becomes 0xEA, while 0x41 becomes
  // 0x21. ~x drops bytes that had the top bit already. A borrow can also mark the byte above a
  // real hit, which does no harm because only the whole word is tested against zero.
  const std::uint64_t below20 = (x - kOnes * 0x20) & ~x & kHighs;
  // The XOR turns 0x7F, and no other byte, into 0, so that the next line can find it as a zero
  // byte.
  const std::uint64_t y = x ^ (kOnes * 0x7f);
  const std::uint64_t del = (y - kOnes) & ~y & kHighs;
  return (below20 | del) == 0;
}

std::string byteText(unsigned char c) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", c);
  return hex;
}

}  // namespace

std::optional<MeasurementError> checkText(std::string_view& text, std::string_view name,
                                          std::size_t& lines) {
  if (text.size() > kMaxMeasurementBytes)
    return errorAt(name, 0, 0,
                   {MeasurementFault::kTextTooLarge,
                    {std::to_string(text.size()), std::to_string(kMaxMeasurementBytes)},
                    "the file is " + std::to_string(text.size()) + " bytes, over the limit of " +
                        std::to_string(kMaxMeasurementBytes) + " (64 MiB)"});
  // Tested before the scan, which would otherwise stop at the zero bytes of UTF-16 text and report
  // a control byte instead of the encoding.
  if (text.size() >= 2 &&
      ((text[0] == '\xFF' && text[1] == '\xFE') || (text[0] == '\xFE' && text[1] == '\xFF')))
    return errorAt(
        name, 1, 1,
        {MeasurementFault::kUtf16, {}, "the file is UTF-16 text: save it as UTF-8 or plain ASCII"});
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  const auto tooLong = [&](std::size_t line) {
    return errorAt(name, line, 0,
                   {MeasurementFault::kLineTooLong,
                    {std::to_string(kMaxMeasurementLineBytes)},
                    "the line is longer than " + std::to_string(kMaxMeasurementLineBytes) +
                        " bytes: this is not a measurement text"});
  };
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Most of a measurement is plain bytes: skip them a word at a time.
    std::uint64_t word = 0;
    // memcpy reads the word at any alignment. The loop stops at a word with a special byte, or
    // with fewer than eight bytes left; the code below then takes one byte, and the next pass
    // tries a word again. A tab stops it too, and the table then lets the tab through.
    while (i + sizeof word <= text.size() &&
           (std::memcpy(&word, text.data() + i, sizeof word), plainWord(word)))
      i += sizeof word;
    if (i >= text.size()) break;
    const auto c = static_cast<unsigned char>(text[i]);
    const ByteClass kind = kByteClasses[c];
    if (kind == kPlain) continue;
    if (kind == kControl)
      return errorAt(name, line, i - lineStart + 1,
                     {MeasurementFault::kControlByte,
                      {byteText(c)},
                      "byte " + byteText(c) + " is not text: this is not a measurement file"});
    // Length is measured only when a line ends, so a control byte inside an overlong line is
    // reported first. The last line may have no end and is measured after the loop.
    if (i - lineStart > kMaxMeasurementLineBytes) return tooLong(line);
    // Steps onto the '\n' of a "\r\n" pair, so the pair counts as one line end and lineStart falls
    // after both bytes.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    ++line;
    lineStart = i + 1;
  }
  if (text.size() - lineStart > kMaxMeasurementLineBytes) return tooLong(line);
  lines = line;
  return std::nullopt;
}

bool LineReader::next(Line& line) {
  if (done_) return false;
  // A stored position stays valid while at_ has not passed it, so lone '\r' lines before it need
  // no new search.
  if (!newlineKnown_ || newline_ < at_) {
    newline_ = std::min(text_.find('\n', at_), text_.size());
    newlineKnown_ = true;
  }
  std::size_t end = newline_;
  // A '\r' before it ends the line there: "\r\n", or a lone "\r".
  if (const void* cr = std::memchr(text_.data() + at_, '\r', end - at_))
    end = static_cast<std::size_t>(static_cast<const char*>(cr) - text_.data());
  line.text = text_.substr(at_, end - at_);
  line.number = ++number_;
  // An empty text still gives one empty line, number 1, before the reader is done.
  if (end == text_.size()) {
    done_ = true;
    // A final line ending leaves nothing after it: no empty last line.
    return !line.text.empty() || number_ == 1;
  }
  std::size_t after = end + 1;
  // Without this step the '\n' of a "\r\n" pair would come back as an empty line of its own.
  if (text_[end] == '\r' && after < text_.size() && text_[after] == '\n') ++after;
  at_ = after;
  return true;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view withoutComment(std::string_view s) {
  const auto bang = s.find('!');
  return trim(bang == std::string_view::npos ? s : s.substr(0, bang));
}

// part must point into line.text, as views from trim, withoutComment or substr do; a copy of the
// token would make the pointer difference meaningless.
std::size_t columnOf(std::string_view part, const Line& line) {
  return static_cast<std::size_t>(part.data() - line.text.data()) + 1;
}

// On NotANumber from a bad first character, and on NotFinite for a spelled-out "inf" or "nan",
// value is left untouched, so read it only after None.
NumberFault parseMeasurementNumber(std::string_view token, double& value) {
  // from_chars takes no '+', and takes "inf", "nan" and hexadecimal forms in
  // some modes: the first character must start a decimal number.
  std::string_view body = token;
  // i is where the first digit or point must stand: past a '-', which from_chars reads itself, or
  // at 0 once a '+' is removed. "+-5" therefore fails, as its '-' stands at 0.
  std::size_t i = 0;
  if (!body.empty() && body.front() == '+') {
    body.remove_prefix(1);
  } else if (!body.empty() && body.front() == '-') {
    i = 1;
  }
  if (i >= body.size() || !(std::isdigit(static_cast<unsigned char>(body[i])) || body[i] == '.')) {
    // Tells a spelled-out "inf" or "nan" from other words, so the message can say it is not
    // finite. "info" parses only as far as "inf" and stays NotANumber.
    if (i < body.size() && (body[i] == 'i' || body[i] == 'I' || body[i] == 'n' || body[i] == 'N')) {
      double special = 0;
      const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), special);
      if (ec == std::errc() && end == body.data() + body.size()) return NumberFault::NotFinite;
    }
    return NumberFault::NotANumber;
  }
  const auto [end, ec] =
      std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
  // The whole token must be used up: "0x10" stops at the 'x' and "1.2.3" at the second point. This
  // comes before the range test, so "1e999x" is not a number while "1e999" is out of range.
  if (end != body.data() + body.size() || ec == std::errc::invalid_argument)
    return NumberFault::NotANumber;
  if (ec == std::errc::result_out_of_range) return NumberFault::OutOfRange;
  if (!std::isfinite(value)) return NumberFault::NotFinite;
  return NumberFault::None;
}

Reason numberFaultReason(NumberFault fault, std::string_view token) {
  switch (fault) {
    case NumberFault::NotFinite:
      return {MeasurementFault::kNotFinite,
              {quotedInside(token)},
              quoted(token) + " is not a finite number"};
    case NumberFault::OutOfRange:
      return {MeasurementFault::kBeyondDouble,
              {quotedInside(token)},
              quoted(token) + " is beyond the range of a double"};
    // None would be worded as a fault here too, so call this only after a failed parse.
    default:
      return {
          MeasurementFault::kNotANumber, {quotedInside(token)}, quoted(token) + " is not a number"};
  }
}

std::string quoted(std::string_view token) {
  return "'" + quotedInside(token) + "'";
}

// The cut counts bytes of the token, not of the result: 40 escaped bytes and the dots make 163
// characters.
std::string quotedInside(std::string_view token) {
  std::string out;
  for (const char byte : token.substr(0, 40)) {
    const auto c = static_cast<unsigned char>(byte);
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  if (token.size() > 40) out += "...";
  return out;
}

// 50.0 gives "50". The buffer has room for the longest shortest form of a double, 24 characters.
std::string shortest(double x) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x);
  return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

// The name is copied, so the error can outlive the view it was given.
MeasurementError errorAt(std::string_view name, std::size_t line, std::size_t column,
                         Reason reason) {
  return MeasurementError{std::string(name),      line,         column,
                          std::move(reason.what), reason.fault, std::move(reason.figures)};
}

std::string warningAt(std::string_view name, std::size_t line, std::size_t column,
                      std::string_view what) {
  // Warnings are English only: the window does not show them.
  return errorAt(name, line, column, {MeasurementFault::kUnworded, {}, std::string(what)})
      .message();
}

// Sorts the caller's vector in place when it is out of order.
std::optional<MeasurementError> finishMeasurement(std::vector<ReadPoint>& read,
                                                  std::string_view name, Measurement& out) {
  if (read.empty())
    return errorAt(name, 0, 0, {MeasurementFault::kNoPoints, {}, "the file holds no data points"});
  const auto byFrequency = [](const ReadPoint& a, const ReadPoint& b) { return a.f_Hz < b.f_Hz; };
  const auto descent = std::is_sorted_until(read.begin(), read.end(), byFrequency);
  if (descent != read.end()) {
    out.warnings.push_back(warningAt(name, descent->line, descent->column,
                                     "frequencies out of order (below line " +
                                         std::to_string(std::prev(descent)->line) +
                                         "'s); the points are sorted"));
    // Stable, so of two equal frequencies the later line is reported.
    std::stable_sort(read.begin(), read.end(), byFrequency);
  }
  // Once sorted, equal frequencies are neighbours, so one pass over adjacent pairs finds a repeat.
  for (std::size_t i = 1; i < read.size(); ++i) {
    if (read[i].f_Hz == read[i - 1].f_Hz) {
      const ReadPoint& first = read[i].line < read[i - 1].line ? read[i] : read[i - 1];
      const ReadPoint& again = read[i].line < read[i - 1].line ? read[i - 1] : read[i];
      return errorAt(name, again.line, again.column,
                     {MeasurementFault::kFrequencyAgain,
                      {std::to_string(first.line)},
                      "the frequency of line " + std::to_string(first.line) +
                          " again: each frequency is measured once"});
    }
  }

  const ReadPoint* firstNonPassive = nullptr;
  // Only points is cleared; the count and the warnings add to what out already holds, so its count
  // must come in at 0.
  out.points.clear();
  out.points.reserve(read.size());
  for (const ReadPoint& p : read) {
    out.points.push_back({p.f_Hz, p.Z_ohm});
    if (p.Z_ohm.real() < 0) {
      ++out.nonPassivePoints;
      // The points now run by frequency, so the earliest line has to be searched for. The pointer
      // stays valid because read is not changed in this loop.
      if (firstNonPassive == nullptr || p.line < firstNonPassive->line) firstNonPassive = &p;
    }
  }
  if (firstNonPassive != nullptr)
    out.warnings.push_back(
        warningAt(name, firstNonPassive->line, firstNonPassive->column,
                  std::to_string(out.nonPassivePoints) + " of " + std::to_string(read.size()) +
                      " points have |S11| > 1 against " + shortest(out.R_ref_ohm) +
                      " ohm (Re Z < 0, not passive); kept as read"));
  return std::nullopt;
}

}  // namespace antenna::rf::measurement_text
