// libFuzzer target: every byte string is a field text, and the conversions
// between field texts and numbers must keep their promises on all of them.
//
// Input: the first byte chooses the decimal separator ("," when it is a comma,
// "." for any other byte), the rest is the field text. A seed file ",0,13"
// therefore reads "0,13" with a comma separator.
//
// For each text:
//  - parseFieldNumber accepts it, or fails with CalcFault(EConvertError) whose
//    message names the whole text. A second, independent reading of the
//    grammar says which texts must be accepted and which must fail; only texts
//    within a factor of ten of the extended range limit may go either way.
//  - An accepted value lies within a few rounding steps of the correctly
//    rounded value of the text (strtold), carries the sign that was typed, and
//    is zero when the text's power is below -5119.
//  - roundToFloat32 of it faults with EOverflow exactly from 2^128 - 2^103 on,
//    and otherwise gives the nearest 32-bit float, ties to even.
//  - formatGeneral of that Quantity parses back and rounds to the same 32 bits
//    (15 significant digits are more than the 9 a 32-bit float needs); only a
//    negative zero comes back as +0, since zero is written "0".
//  - formatFixed2 writes exactly two decimals (exponent notation only from
//    10^18 on), never "-0.00", and stays within half a hundredth of the value.
//  - formatGeneral of the extended value reads back within 15 digits.
//  - Every core call starts from a clean arithmetic environment and leaves it
//    clean: control word unchanged, no faulting event pending, nothing on the
//    register stack; parsing and formatting leave no event at all.
// A broken promise prints what was expected and aborts, which libFuzzer
// records as a crash with the input that caused it.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/arithmetic_environment.h"
#include "core/calc_fault.h"
#include "core/decimal_separator.h"
#include "core/format_fixed2.h"
#include "core/format_general.h"
#include "core/parse_field_number.h"
#include "core/round_to_float32.h"
#include "core/x87.h"

namespace {

using antenna::CalcFault;
using antenna::CalcFaultKind;

// ---------------------------------------------------------------- reporting

std::string printable(std::string_view text) {
  std::string out;
  for (unsigned char c : text.substr(0, 200)) {
    if (c >= 32 && c < 127 && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  if (text.size() > 200) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

[[noreturn]] void broken(const char* promise, std::string_view text, const std::string& detail) {
  std::fprintf(stderr, "\nBROKEN: %s\n  separator '%c', text \"%s\"\n  %s\n", promise,
               antenna::decimalSeparator(), printable(text).c_str(), detail.c_str());
  std::abort();
}

std::string show(long double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.21Lg (%La)", x, x);
  return buffer;
}

// -------------------------------------------------- the arithmetic environment

// Each core call runs from a freshly reset environment, and is checked right
// after it returns or throws, before this file's own arithmetic can set flags.
enum class Leaves { NoEventAtAll, NoFaultingEvent };

void startClean(std::string_view text) {
  antenna::resetArithmetic();
  if (!antenna::arithmeticIsClean()) broken("the environment can be reset", text, "");
}

void checkClean(const char* after, Leaves leaves, std::string_view text) {
  const std::uint16_t events = antenna::x87::events();
  const std::uint16_t control = antenna::x87::controlWord();
  if (!antenna::arithmeticIsClean() || control != antenna::x87::kControlWord) {
    char detail[96];
    std::snprintf(detail, sizeof detail, "after %s: control word %04X, events %02X", after,
                  control, events);
    broken("the arithmetic environment is clean after every core call", text, detail);
  }
  if (leaves == Leaves::NoEventAtAll && events != 0) {
    char detail[96];
    std::snprintf(detail, sizeof detail, "after %s: events %02X left behind", after, events);
    broken("text conversion leaves no arithmetic event behind", text, detail);
  }
}

std::string convertMessage(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid floating point value";
}

// parseFieldNumber under the checks above; nothing when the text fails, and
// then it must have failed in the one permitted way.
std::optional<long double> parsed(std::string_view text, std::string_view reportAs) {
  startClean(reportAs);
  try {
    long double x = antenna::parseFieldNumber(text);
    antenna::x87::pin(x);
    checkClean("parseFieldNumber", Leaves::NoEventAtAll, reportAs);
    return x;
  } catch (const CalcFault& fault) {
    checkClean("a failed parseFieldNumber", Leaves::NoEventAtAll, reportAs);
    if (fault.kind() != CalcFaultKind::EConvertError || fault.message() != convertMessage(text))
      broken("a rejected text fails with EConvertError naming the whole text", reportAs,
             "got kind " + std::string(antenna::faultKindName(fault.kind())) + ", message \"" +
                 printable(fault.message()) + "\" for \"" + printable(text) + "\"");
    return std::nullopt;
  }
}

// roundToFloat32 under the checks above; nothing when it faults, and then it
// must have faulted with EOverflow.
std::optional<float> rounded(long double x, std::string_view text) {
  startClean(text);
  try {
    float f = antenna::roundToFloat32(x);
    checkClean("roundToFloat32", Leaves::NoFaultingEvent, text);
    return f;
  } catch (const CalcFault& fault) {
    checkClean("a faulting roundToFloat32", Leaves::NoFaultingEvent, text);
    if (fault.kind() != CalcFaultKind::EOverflow || fault.message() != "Floating point overflow")
      broken("roundToFloat32 faults only with EOverflow", text, fault.message());
    return std::nullopt;
  }
}

template <class Format>
std::string formatted(Format format, const char* name, long double x, std::string_view text) {
  // Widening a subnormal float raises the denormal-operand event: it has to
  // happen here, before the clean start, not be scheduled after it.
  antenna::x87::pin(x);
  startClean(text);
  std::string out = format(x);
  checkClean(name, Leaves::NoEventAtAll, text);
  return out;
}

// --------------------------------------------------- the grammar, read again

// What the text says, read by the grammar alone: every digit of the mantissa,
// the power of ten it is scaled by, and its sign. Written independently of
// the parser so that the two readings check each other.
struct Reading {
  bool wellFormed = false;
  bool negative = false;
  std::string significand;   // mantissa digits from the first non-zero one
  std::int64_t power = 0;    // exponent minus digits after the separator
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

Reading readGrammar(std::string_view t, char separator) {
  Reading r;
  std::size_t i = 0;
  auto skipSpaces = [&] {
    while (i < t.size() && t[i] == ' ') ++i;
  };
  skipSpaces();
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) r.negative = t[i++] == '-';

  bool anyDigit = false;
  bool separatorSeen = false;
  std::int64_t fractionDigits = 0;
  for (; i < t.size(); ++i) {
    if (isDigit(t[i])) {
      anyDigit = true;
      if (!r.significand.empty() || t[i] != '0') r.significand += t[i];
      if (separatorSeen) ++fractionDigits;
    } else if (t[i] == separator && !separatorSeen) {
      separatorSeen = true;
    } else {
      break;
    }
  }
  if (!anyDigit && !separatorSeen) return r;

  std::int64_t exponent = 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    bool exponentNegative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) exponentNegative = t[i++] == '-';
    // The exponent's digits are all read unless a proper prefix of them
    // already reaches 500; since the prefixes only grow, that is the one
    // before the last digit.
    std::int64_t beforeLast = 0;
    std::size_t count = 0;
    for (; i < t.size() && isDigit(t[i]); ++i, ++count) {
      beforeLast = exponent;
      exponent = exponent * 10 + (t[i] - '0');
      if (exponent > 1000000) exponent = 1000000;  // already far too many
    }
    if (count > 1 && beforeLast >= 500) return r;
    if (exponentNegative) exponent = -exponent;
  }
  skipSpaces();
  if (i != t.size()) return r;

  r.wellFormed = true;
  r.power = exponent - fractionDigits;
  return r;
}

// The largest extended number is about 1.19e4932.
constexpr std::int64_t kExtendedDecades = 4932;

enum class Expect { Accept, Reject, Either };

// A text fails on the grammar or when its mantissa digits, or its value, go
// beyond the extended range. Whether a number between 10^4932 and 10^4933
// fits is left to the parser's rounding.
Expect expected(const Reading& r) {
  if (!r.wellFormed) return Expect::Reject;
  if (r.significand.empty()) return Expect::Accept;
  const auto digits = static_cast<std::int64_t>(r.significand.size());
  const std::int64_t decades = digits + (r.power > 0 ? r.power : 0);  // value < 10^decades
  if (digits - 1 > kExtendedDecades || decades - 1 > kExtendedDecades) return Expect::Reject;
  if (decades <= kExtendedDecades) return Expect::Accept;
  return Expect::Either;
}

// Powers of ten this small give zero whatever the digits.
constexpr std::int64_t kZeroPower = -5120;

void checkParsedValue(const Reading& r, long double x, std::string_view text) {
  if (std::signbit(x) != r.negative) broken("the value carries the sign typed", text, show(x));
  if (r.significand.empty() || r.power <= kZeroPower) {
    if (x != 0) broken("a text without non-zero digits, or scaled below 10^-5119, is zero", text,
                       show(x));
    return;
  }
  std::string exact = r.significand + "e" + std::to_string(r.power);
  const long double reference = std::strtold(exact.c_str(), nullptr);
  if (!(std::fabs(reference) >= 2 * LDBL_MIN)) return;  // subnormal: rounding is coarser there
  // Each mantissa digit past the 19th costs up to two roundings, the scaling
  // at most three table factors and three operations.
  const long double digits = static_cast<long double>(r.significand.size());
  const long double allowed = (2 * digits + 8) * LDBL_EPSILON;
  const long double error = std::fabs(std::fabs(x) - reference) / reference;
  if (!(error <= allowed))
    broken("the value is within a few roundings of the exact one", text,
           show(x) + " against " + show(reference));
}

// ------------------------------------------------------------ the formatters

// -?digits[sep digits][E-?digits], nothing else.
bool isGeneralShape(const std::string& s, char separator, int* significant) {
  std::size_t i = 0;
  if (i < s.size() && s[i] == '-') ++i;
  std::size_t digitsAt = i;
  while (i < s.size() && isDigit(s[i])) ++i;
  if (i == digitsAt) return false;
  std::string mantissa = s.substr(digitsAt, i - digitsAt);
  if (i < s.size() && s[i] == separator) {
    std::size_t fractionAt = ++i;
    while (i < s.size() && isDigit(s[i])) ++i;
    if (i == fractionAt) return false;
    mantissa += s.substr(fractionAt, i - fractionAt);
  }
  if (i < s.size() && s[i] == 'E') {
    ++i;
    if (i < s.size() && s[i] == '-') ++i;
    std::size_t exponentAt = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    if (i == exponentAt || (s[exponentAt] == '0' && i - exponentAt > 1)) return false;
  }
  auto first = mantissa.find_first_not_of('0');
  *significant = first == std::string::npos ? 0 : static_cast<int>(mantissa.size() - first);
  return i == s.size();
}

void checkGeneralText(const std::string& s, long double x, std::string_view text) {
  int significant = 0;
  if (!isGeneralShape(s, antenna::decimalSeparator(), &significant) || significant > 15)
    broken("formatGeneral writes a plain number of at most 15 significant digits", text,
           "\"" + s + "\" for " + show(x));
  if (s[0] == '-' && significant == 0) broken("formatGeneral never writes \"-0\"", text, s);
}

void checkFixed2Text(const std::string& s, long double x, std::string_view text) {
  const char separator = antenna::decimalSeparator();
  const auto point = s.find(separator);
  const bool plain = point != std::string::npos && s.size() - point == 3 &&
                     s.find('E') == std::string::npos &&
                     s.find_first_not_of("-0123456789", 0) == point &&
                     isDigit(s[point + 1]) && isDigit(s[point + 2]);
  int significant = 0;
  if (!plain) {
    // Only an integer part beyond 18 digits is written in exponent notation.
    if (!isGeneralShape(s, separator, &significant) || s.find('E') == std::string::npos ||
        !(std::fabs(x) >= 9.999999999999999995e17L))
      broken("formatFixed2 writes exactly two decimals below 10^18", text,
             "\"" + s + "\" for " + show(x));
    return;
  }
  if (s.find_first_not_of("-0", 0) == point && s.find_first_not_of('0', point + 1) ==
      std::string::npos && s[0] == '-')
    broken("formatFixed2 never writes \"-0.00\"", text, s);
}

// The Quantity written by formatGeneral reads back as the same 32 bits.
void checkQuantityRoundTrip(float q, std::string_view text) {
  const std::string general = formatted(antenna::formatGeneral, "formatGeneral", q, text);
  checkGeneralText(general, q, text);
  std::optional<long double> back = parsed(general, text);
  if (!back) broken("formatGeneral of a Quantity parses", text, general);
  std::optional<float> again = rounded(*back, text);
  if (!again) broken("formatGeneral of a Quantity stores again", text, general);
  const bool same = q == 0 ? *again == 0 : std::memcmp(&q, &*again, sizeof q) == 0;
  if (!same)
    broken("formatGeneral of a Quantity reads back as the same 32 bits", text,
           "\"" + general + "\" for " + show(q) + ", back " + show(*again));

  const std::string fixed = formatted(antenna::formatFixed2, "formatFixed2", q, text);
  checkFixed2Text(fixed, q, text);
  std::optional<long double> fixedBack = parsed(fixed, text);
  if (!fixedBack) broken("formatFixed2 of a Quantity parses", text, fixed);
  const long double allowed = 0.005L * (1 + 1e-15L) + 1e-17L * std::fabs(static_cast<long double>(q));
  if (!(std::fabs(*fixedBack - q) <= allowed))
    broken("formatFixed2 stays within half a hundredth", text,
           "\"" + fixed + "\" for " + show(q));
}

// roundToFloat32 gives the nearest float, ties to even, or faults exactly from
// the overflow threshold on.
void checkRounding(long double x, const std::optional<float>& q, std::string_view text) {
  const long double threshold = 0x1.ffffffp+127L;  // 2^128 - 2^103
  if (std::fabs(x) >= threshold) {
    if (q) broken("roundToFloat32 faults from 2^128 - 2^103 on", text, show(x));
    return;
  }
  if (!q) broken("roundToFloat32 faults only from 2^128 - 2^103 on", text, show(x));
  const float f = *q;
  if (std::signbit(f) != std::signbit(x)) broken("rounding keeps the sign", text, show(x));
  if (std::fabs(x) >= FLT_MAX) {
    if (std::fabs(f) != FLT_MAX) broken("just below the threshold gives the largest float", text,
                                        show(x));
    return;
  }
  const long double distance = std::fabs(x - f);
  for (float neighbour : {std::nextafterf(f, -INFINITY), std::nextafterf(f, INFINITY)}) {
    if (std::isinf(neighbour)) continue;
    const long double other = std::fabs(x - neighbour);
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    if (distance > other || (distance == other && (bits & 1) != 0))
      broken("roundToFloat32 gives the nearest float, ties to even", text,
             show(x) + " gave " + show(f) + ", not " + show(neighbour));
  }
}

// The extended value itself, as the perimeter is written.
void checkExtendedFormats(long double x, std::string_view text) {
  const std::string general = formatted(antenna::formatGeneral, "formatGeneral", x, text);
  checkGeneralText(general, x, text);
  std::optional<long double> back = parsed(general, text);
  if (!back) broken("formatGeneral of an extended value parses", text, general);
  if (std::fabs(x) >= LDBL_MIN * 0x1p64L) {
    const long double error = std::fabs(*back - x) / std::fabs(x);
    if (!(error <= 6e-15L))
      broken("formatGeneral keeps 15 significant digits", text,
             "\"" + general + "\" for " + show(x));
  } else if (std::fabs(x) < LDBL_MIN && general != "0") {
    broken("an extended subnormal is written \"0\"", text, general);
  }

  const std::string fixed = formatted(antenna::formatFixed2, "formatFixed2", x, text);
  checkFixed2Text(fixed, x, text);
  std::optional<long double> fixedBack = parsed(fixed, text);
  // 18 digits of a number just below the extended limit may round above it.
  if (!fixedBack) {
    if (std::fabs(x) < 1e4931L) broken("formatFixed2 of an extended value parses", text, fixed);
    return;
  }
  const long double allowed = 0.005L * (1 + 1e-15L) + 1e-17L * std::fabs(x);
  if (!(std::fabs(*fixedBack - x) <= allowed))
    broken("formatFixed2 stays within half a hundredth", text, "\"" + fixed + "\" for " + show(x));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  antenna::establishArithmetic();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char separator = data[0] == ',' ? ',' : '.';
  antenna::setDecimalSeparator(separator);
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  const Reading reading = readGrammar(text, separator);
  const Expect expect = expected(reading);
  std::optional<long double> x = parsed(text, text);
  if (!x) {
    if (expect == Expect::Accept) broken("a well-formed text within range is accepted", text, "");
    return 0;
  }
  if (expect == Expect::Reject)
    broken("a malformed or out-of-range text fails", text, "accepted as " + show(*x));
  checkParsedValue(reading, *x, text);

  std::optional<float> q = rounded(*x, text);
  checkRounding(*x, q, text);
  if (q) checkQuantityRoundTrip(*q, text);
  checkExtendedFormats(*x, text);

  antenna::resetArithmetic();
  if (!antenna::arithmeticIsClean()) broken("the iteration ends clean", text, "");
  return 0;
}
