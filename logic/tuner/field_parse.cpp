/*
 * Turns the text typed into a field into an SI number, or into a refusal with a reason and an
 * English message. factsOf holds what is particular to each field, and the other functions work
 * from it. parseField splits the text into a number and a unit word, scales the number with
 * unitFactor and ends in refusalOfValue, the same range check the design reader applies to stored
 * values. Checks are made in SI; a value is divided back into the field's shown unit only for the
 * message.
 */
#include "logic/tuner/field_parse.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "rf/input_checks.h"
#include "rf/plain_number.h"

namespace antenna::tuner {
namespace {

// Decides which unit words a field takes, while Rule decides which values it takes; the two are
// independent, as with Rext and Za, both in Ohm but only one allowed to be zero.
enum class Family { kHenry, kFarad, kOhm, kHertz, kMetre, kPercent, kPlain };
// kPercent is checked on the fraction, from 0 to below 1, and kCount asks for a whole number
// within the field's own limits.
enum class Rule { kPositive, kNonNegative, kPercent, kCount };

// The rows in factsOf fill this by position, so a member added or moved here shifts every row.
struct FieldFacts {
  std::string_view name;
  std::string_view unit;  // of a bare number, as shown
  double unit_SI;         // its size in SI
  Family family;
  Rule rule;
  // Read only under Rule::kCount, both ends included; the other rows leave them at 0.
  double count_min = 0;
  double count_max = 0;
  std::string_view example;
};

// The largest seed every JSON reader keeps exactly (2^53 - 1), so a design
// file holds any seed a field accepts.
constexpr double kLargestSeed = 9007199254740991.0;

// The one place to describe a field. A bare number is multiplied by unit_SI: 635.61 in the L field
// becomes 635.61 x 1e-9 = 6.3561e-7 H.
FieldFacts factsOf(TunerField field) {
  switch (field) {
    case TunerField::kCoilL:
      return {"L", "nH", 1e-9, Family::kHenry, Rule::kPositive, 0, 0, "635.61"};
    case TunerField::kCoilR:
      return {"R", "Ohm", 1, Family::kOhm, Rule::kPositive, 0, 0, "0.31"};
    case TunerField::kCoilC:
      return {"Cant", "pF", 1e-12, Family::kFarad, Rule::kNonNegative, 0, 0, "2"};
    case TunerField::kOuterA:
      return {"outer side a", "mm", 1e-3, Family::kMetre, Rule::kPositive, 0, 0, "60.5"};
    case TunerField::kOuterB:
      return {"outer side b", "mm", 1e-3, Family::kMetre, Rule::kPositive, 0, 0, "54.5"};
    case TunerField::kTurns:
      return {"turns", "", 1, Family::kPlain, Rule::kPositive, 0, 0, "2"};
    case TunerField::kWidth:
      return {"trace width", "mm", 1e-3, Family::kMetre, Rule::kPositive, 0, 0, "1"};
    case TunerField::kSpacing:
      return {"spacing", "mm", 1e-3, Family::kMetre, Rule::kNonNegative, 0, 0, "1"};
    case TunerField::kThickness:
      return {"copper thickness", "mm", 1e-3, Family::kMetre, Rule::kPositive, 0, 0, "0.035"};
    case TunerField::kZa:
      return {"Za", "Ohm", 1, Family::kOhm, Rule::kPositive, 0, 0, "50"};
    case TunerField::kQ:
      return {"Q", "", 1, Family::kPlain, Rule::kPositive, 0, 0, "35"};
    case TunerField::kL0:
      return {"L0", "nH", 1e-9, Family::kHenry, Rule::kNonNegative, 0, 0, "1000"};
    case TunerField::kC0:
      return {"C0", "pF", 1e-12, Family::kFarad, Rule::kNonNegative, 0, 0, "136"};
    case TunerField::kBalunRatio:
      return {"balun ratio", "", 1, Family::kPlain, Rule::kPositive, 0, 0, "1"};
    case TunerField::kRext:
      return {"Rext", "Ohm", 1, Family::kOhm, Rule::kNonNegative, 0, 0, "1.2"};
    case TunerField::kC1:
      return {"C1", "pF", 1e-12, Family::kFarad, Rule::kPositive, 0, 0, "39"};
    case TunerField::kC2:
      return {"C2", "pF", 1e-12, Family::kFarad, Rule::kNonNegative, 0, 0, "180"};
    // Shares its name with the next field, so only the unit, % or pF, tells the two apart in a
    // message. The size 0.01 makes a typed 5 the fraction 0.05.
    case TunerField::kCapacitorTolerancePct:
      return {"capacitor tolerance", "%", 0.01, Family::kPercent, Rule::kPercent, 0, 0, "5"};
    case TunerField::kCapacitorTolerancePF:
      return {"capacitor tolerance", "pF", 1e-12, Family::kFarad, Rule::kNonNegative, 0, 0, "0.25"};
    case TunerField::kResistorTolerancePct:
      return {"resistor tolerance", "%", 0.01, Family::kPercent, Rule::kPercent, 0, 0, "1"};
    case TunerField::kCoilLTolerancePct:
      return {"coil L tolerance", "%", 0.01, Family::kPercent, Rule::kPercent, 0, 0, "2"};
    case TunerField::kCoilRTolerancePct:
      return {"coil R tolerance", "%", 0.01, Family::kPercent, Rule::kPercent, 0, 0, "10"};
    case TunerField::kSweepFrom:
      return {"sweep from", "MHz", 1e6, Family::kHertz, Rule::kPositive, 0, 0, "10"};
    case TunerField::kSweepTo:
      return {"sweep to", "MHz", 1e6, Family::kHertz, Rule::kPositive, 0, 0, "17"};
    case TunerField::kSweepPoints:
      return {"sweep points", "", 1, Family::kPlain, Rule::kCount, 2, rf::kMaxSweepPoints, "701"};
    case TunerField::kTrials:
      return {"trials",
              "",
              1,
              Family::kPlain,
              Rule::kCount,
              1,
              static_cast<double>(rf::kMaxSpreadTrials),
              "1000"};
    case TunerField::kSeed:
      return {"seed", "", 1, Family::kPlain, Rule::kCount, 0, kLargestSeed, "1"};
  }
  return {"?", "", 1, Family::kPlain, Rule::kPositive, 0, 0, "1"};
}

// Strips spaces and tabs only; a line break stays and gets the text refused. The result is a view
// into the caller's text, not a copy.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Folds A to Z only, independent of the locale; bytes of multi-byte characters must match exactly.
bool equalsAsciiNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool isBase(Family family, std::string_view word) {
  switch (family) {
    case Family::kHenry:
      return word == "H" || word == "h";
    case Family::kFarad:
      return word == "F" || word == "f";
    case Family::kOhm:
      // The Greek capital omega and the Ohm sign look alike but are different characters, so both
      // are listed.
      return equalsAsciiNoCase(word, "ohm") || equalsAsciiNoCase(word, "ohms") ||
             word == "\u03A9" || word == "\u2126";
    case Family::kHertz:
      return equalsAsciiNoCase(word, "Hz");
    case Family::kMetre:
      return word == "m";
    case Family::kPercent:
      return word == "%";
    case Family::kPlain:
      return false;
  }
  return false;
}

// The size of a prefix at the start of `word` and its length in bytes.
std::optional<std::pair<double, std::size_t>> prefix(std::string_view word) {
  struct P {
    std::string_view text;
    double factor;
  };
  // Case matters: "m" is 1e-3 and "M" is 1e6. The micro sign and the Greek mu are both taken; each
  // is two bytes in UTF-8, which is why the length is returned along with the factor. No entry
  // begins with another, so their order is free.
  static constexpr P kPrefixes[] = {{"f", 1e-15},     {"p", 1e-12},     {"n", 1e-9}, {"u", 1e-6},
                                    {"\u00B5", 1e-6}, {"\u03BC", 1e-6}, {"m", 1e-3}, {"k", 1e3},
                                    {"M", 1e6},       {"G", 1e9}};
  for (const P& p : kPrefixes)
    if (word.substr(0, p.text.size()) == p.text) return std::pair{p.factor, p.text.size()};
  return std::nullopt;
}

// SI size of the unit word; nothing when the field takes no such unit.
std::optional<double> unitFactor(const FieldFacts& s, std::string_view word) {
  // No unit means the shown one: "39" in the C1 field is 39 pF.
  if (word.empty()) return s.unit_SI;
  // Percentages and plain numbers take no prefix, so "2 k" turns is refused; a plain field accepts
  // no unit word at all.
  if (s.family == Family::kPercent || s.family == Family::kPlain)
    return isBase(s.family, word) ? std::optional(s.unit_SI) : std::nullopt;
  // The bare unit must be tried before the prefixes: otherwise "m" on a length would match milli,
  // and 0.06 m would come out as 0.06 mm.
  if (isBase(s.family, word)) return 1.0;
  // "mm" on a length is milli-metre; a Farad field's "f" alone is femto.
  if (auto p = prefix(word)) {
    const std::string_view rest = word.substr(p->second);
    // The unit after a prefix may be left out, so "39p" and "39pF" mean the same; any other
    // remainder is no unit of this field.
    if (rest.empty() || isBase(s.family, rest)) return p->first;
  }
  return std::nullopt;
}

// For refusals made before there is a value to check: `typed` is the text to quote back, the whole
// input for a bad number or just the word for a bad unit.
FieldValue refused(TunerField field, RefusalReason reason, std::string typed) {
  FieldRefusal r;
  r.field = field;
  r.reason = reason;
  r.typed = std::move(typed);
  return {std::nullopt, refusalMessage(r), r};
}

}  // namespace

std::string_view fieldName(TunerField field) {
  return factsOf(field).name;
}
std::string_view fieldUnit(TunerField field) {
  return factsOf(field).unit;
}

std::string_view fieldExample(TunerField field) {
  return factsOf(field).example;
}

// Takes the value in SI and returns nothing when it is acceptable. Both typed and stored values
// pass through here, so a rule changed here changes which design files open.
std::optional<FieldRefusal> refusalOfValue(TunerField field, double v) {
  const FieldFacts s = factsOf(field);
  FieldRefusal r;
  r.field = field;
  // Has to come first: infinity would pass v > 0, and a NaN would be reported as not positive.
  if (!std::isfinite(v)) {
    r.reason = RefusalReason::kNotFinite;
    return r;
  }
  // Back in the shown unit for the message: a fraction of 1.2 reads as 1.2 / 0.01 = 120 %.
  r.got = rf::plainNumber(v / s.unit_SI, 6);
  switch (s.rule) {
    case Rule::kPositive:
      if (v > 0) return std::nullopt;
      r.reason = RefusalReason::kNotPositive;
      break;
    case Rule::kNonNegative:
      if (v >= 0) return std::nullopt;
      r.reason = RefusalReason::kNegative;
      break;
    case Rule::kPercent:
      // 100 % itself is refused: it arrives as 1.0, which is not below 1.
      if (v >= 0 && v < 1) return std::nullopt;
      r.reason = RefusalReason::kPercentRange;
      break;
    case Rule::kCount:
      // The floor test turns down fractions such as 2.5; the limits themselves are accepted.
      if (v == std::floor(v) && v >= s.count_min && v <= s.count_max) return std::nullopt;
      r.reason = RefusalReason::kCountRange;
      r.least = rf::plainNumber(s.count_min, 17);
      r.most = rf::plainNumber(s.count_max, 17);
      break;
  }
  return r;
}

std::optional<std::string> checkFieldValue(TunerField field, double v) {
  if (auto r = refusalOfValue(field, v)) return refusalMessage(*r);
  return std::nullopt;
}

std::string refusalMessage(const FieldRefusal& r) {
  const FieldFacts s = factsOf(r.field);
  const std::string name(s.name);
  // Built up front but used only by the range reasons, whose refusals carry `got`: a C2 of -3e-12
  // F gives " (got -3 pF)". The percent sign follows without a space.
  std::string got = " (got " + r.got;
  if (!s.unit.empty()) got += (s.unit == "%" ? "" : " ") + std::string(s.unit);
  got += ")";
  switch (r.reason) {
    case RefusalReason::kEmpty:
      return name + ": is empty (type e.g. " + std::string(s.example) + ")";
    case RefusalReason::kNotANumber: {
      // Shows the example bare and with its unit, as in "635.61 or 635.61 nH"; a field without a
      // unit gets only the bare one.
      std::string example(s.example);
      if (!s.unit.empty())
        example += " or " + example + (s.unit == "%" ? "" : " ") + std::string(s.unit);
      return name + ": \"" + r.typed + "\" is not a number (type e.g. " + example + ")";
    }
    case RefusalReason::kTooLarge:
      return name + ": \"" + r.typed + "\" is too large";
    case RefusalReason::kNotAUnit: {
      const std::string expected =
          s.unit.empty() ? std::string("no unit") : "a unit like " + std::string(s.unit);
      return name + ": \"" + r.typed + "\" is not a unit of this field (give " + expected + ")";
    }
    case RefusalReason::kNotFinite:
      return name + ": must be a finite number";
    case RefusalReason::kNotPositive:
      return name + ": must be greater than zero" + got;
    case RefusalReason::kNegative:
      return name + ": must not be negative" + got;
    case RefusalReason::kPercentRange:
      return name + ": must be from 0 to below 100 %" + got;
    case RefusalReason::kCountRange:
      return name + ": must be a whole number from " + r.least + " to " + r.most + got;
  }
  return name;
}

// Finds where the number ends, converts it, then reads the rest as a unit. For "635.61 nH" the
// number ends after 6 characters, "nH" gives 1e-9, and the result is 6.3561e-7. Exactly one of
// value and refusal is set.
FieldValue parseField(TunerField field, std::string_view raw) {
  const FieldFacts s = factsOf(field);
  const std::string_view text = trim(raw);
  if (text.empty()) return refused(field, RefusalReason::kEmpty, {});
  // The number: digits, one decimal point (or comma), an exponent.
  std::size_t end = 0;
  if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
  // Takes points and commas freely; too many of them are refused further down, so "1.2.3" is
  // quoted back whole as not a number.
  while (end < text.size() &&
         ((text[end] >= '0' && text[end] <= '9') || text[end] == '.' || text[end] == ','))
    ++end;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t e = end + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    // An exponent counts only if a digit follows. Otherwise the "e" is left for the unit word:
    // "5e" is refused for its unit, not for its number.
    if (e < text.size() && text[e] >= '0' && text[e] <= '9') {
      while (e < text.size() && text[e] >= '0' && text[e] <= '9') ++e;
      end = e;
    }
  }
  std::string number(text.substr(0, end));
  // std::from_chars does not accept a leading plus sign.
  if (!number.empty() && number.front() == '+') number.erase(0, 1);
  const std::size_t comma = number.find(',');
  if (comma != std::string::npos) {
    // A comma is a decimal sign, never a thousands separator: "1,5" is 1.5, while "1,234.5" and
    // "1,2,3" are refused.
    if (number.find('.') != std::string::npos || number.find(',', comma + 1) != std::string::npos)
      return refused(field, RefusalReason::kNotANumber, std::string(text));
    number[comma] = '.';
  }
  double value = 0;
  // from_chars ignores the locale, so the point is the decimal sign on every system.
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (!number.empty() && ec == std::errc::result_out_of_range &&
      ptr == number.data() + number.size())
    return refused(field, RefusalReason::kTooLarge, std::string(text));
  // The pointer test refuses a number converted only in part, such as "1.2.3", where conversion
  // stops at the second point.
  if (number.empty() || ec != std::errc() || ptr != number.data() + number.size())
    return refused(field, RefusalReason::kNotANumber, std::string(text));
  const std::string_view word = trim(text.substr(end));
  const std::optional<double> factor = unitFactor(s, word);
  if (!factor) return refused(field, RefusalReason::kNotAUnit, std::string(word));
  const double v = value * *factor;
  // Scaling can overflow a number that was finite: 1e308 with "k" becomes infinite.
  if (!std::isfinite(v)) return refused(field, RefusalReason::kTooLarge, std::string(text));
  // The range is checked after scaling, so it holds whichever unit was typed.
  if (auto bad = refusalOfValue(field, v)) return {std::nullopt, refusalMessage(*bad), *bad};
  return {v, {}, std::nullopt};
}

}  // namespace antenna::tuner
