/*
 * Draws pseudo-random inputs, runs them through the core's parsing, formatting and formulas, and
 * folds the results and faults into one hash per group. hashResults picks the group, and each hash
 * function starts its own Draw from a fixed seed, so no group's inputs depend on which others ran
 * before. A hash depends on the order of draws and steps as well as on the results, so adding or
 * moving either changes it. Field texts also depend on the core's decimal separator setting, which
 * hashFieldTexts sets before it parses anything.
 */
#include "tests/core/result_hashes/result_groups.h"

#include <cstring>

#include "core/coil.h"
#include "core/decimal_separator.h"
#include "core/ext_exp.h"
#include "core/ext_ln.h"
#include "core/ext_power.h"
#include "core/format_fixed2.h"
#include "core/format_general.h"
#include "core/matching_network.h"
#include "core/parse_field_number.h"
#include "core/round_to_float32.h"
#include "core/summary_checks.h"
#include "tests/core/result_hashes/processor.h"

namespace antenna::testing {

namespace {

// Both counts are part of what the hashes stand for: changing one moves the hashes even when the
// core computes the same.
constexpr int kTexts = 120000;
constexpr int kFormulaRounds = 60000;

// Rows stand in the order of the ResultGroup enumerators, because resultGroup uses the enumerator
// as the index.
const std::array<ResultGroupInfo, 4> kGroups = {{
    {ResultGroup::FieldTexts, "field-texts",
     "field texts parsed, rounded to 32 bits and written in both forms"},
    {ResultGroup::ExactFormulas, "exact-formulas",
     "formulas without ln or e^x: perimeter, Rant, Rext, Cp of a typed Cs, deviation and both Q "
     "of a typed Fr"},
    {ResultGroup::ElementaryFormulas, "elementary-formulas",
     "formulas through ln and e^x: Lant; Rext, Cs and Cp in a row; Fr with its deviation and Q"},
    {ResultGroup::ElementaryFunctions, "elementary-functions",
     "ln, e^x and the square root on their own, over wide ranges"},
}};

// A field text as a user might type it: optional sign, digits around an
// optional point, an optional exponent (mostly small, sometimes far beyond the
// extended range), and now and then a stray character or nothing at all.
std::string fieldText(Draw& d, char separator) {
  std::string s;
  if (d.percent(20)) s += d.percent(50) ? '-' : '+';
  // Up to 9 digits before the separator and 11 after; either part may be empty, which gives texts
  // such as ".5", "12." or a bare exponent.
  const int whole = d.below(10);
  const int fraction = d.percent(60) ? d.below(12) : 0;
  for (int i = 0; i < whole; ++i) s += static_cast<char>('0' + d.below(10));
  if (fraction > 0 || d.percent(10)) s += separator;
  for (int i = 0; i < fraction; ++i) s += static_cast<char>('0' + d.below(10));
  if (d.percent(35)) {
    s += d.percent(50) ? 'e' : 'E';
    if (d.percent(50)) s += d.percent(50) ? '-' : '+';
    const int exponent = d.percent(85) ? d.below(50) : d.below(5200);
    s += std::to_string(exponent);
  }
  if (d.percent(3)) {
    // The other of '.' and ',' is a stray character, so a run with either
    // separator meets the same mistakes.
    const char other = separator == '.' ? ',' : '.';
    const char stray[] = {'x', other, separator, ' ', 'e', '-'};
    s.insert(static_cast<std::size_t>(d.below(static_cast<int>(s.size()) + 1)), 1,
             stray[d.below(6)]);
  }
  return s;
}

// A positive 32-bit quantity within 2^-span .. 2^span of 1, with all 24 bits
// drawn; one in a hundred is zero, to reach the dividing-by-zero faults.
float quantity(Draw& d, int span) {
  if (d.percent(1)) return 0.0f;
  // The biased exponent field: span 6 gives 121 to 133, so values from 2^-6 to just under 2^7. A
  // span of at most 126 keeps the field within 1 to 254, clear of subnormals and infinities.
  const auto exponent = static_cast<std::uint32_t>(127 - span + d.below(2 * span + 1));
  const std::uint32_t bits = (exponent << 23) | static_cast<std::uint32_t>(d.bits() & 0x7FFFFF);
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

CoilShape shape(Draw& d) {
  return d.percent(50) ? CoilShape::Rectangular : CoilShape::Circular;
}

CoilInputs coilInputs(Draw& d) {
  // Braces evaluate their members left to right, so the draws happen in the written order;
  // function arguments would leave that order to the compiler.
  return CoilInputs{quantity(d, 6), quantity(d, 12), quantity(d, 6), quantity(d, 6), shape(d)};
}

// Each step on its own, so that a fault in one still lets the others count.
ResultHash hashExactFormulas() {
  Draw d(0x0050AA35ULL);
  ResultHash h;
  for (int i = 0; i < kFormulaRounds; ++i) {
    const CoilShape outline = shape(d);
    const float a = quantity(d, 10), b = quantity(d, 10), dia = quantity(d, 10);
    h.step([&] { return coilPerimeter(outline, a, b, dia); });
    const CoilInputs in = coilInputs(d);
    h.step([&] { return coilResistance(in); });

    const float lant = quantity(d, 12), rant = quantity(d, 8);
    h.step([&] { return matchingRext(lant, rant); });
    const float cs = quantity(d, 12);
    h.step([&] { return matchingCp(lant, cs); });

    const float fr = quantity(d, 8), re = quantity(d, 8);
    h.step([&] { return resonanceDeviation(fr); });
    h.step([&] { return qEstimate(rant, lant, re, fr); });
    h.step([&] { return qEstimate(rant, lant, re); });
  }
  return h;
}

// Steps that follow one another take the result before them, as the pages do.
ResultHash hashElementaryFormulas() {
  Draw d(0x0050AA36ULL);
  ResultHash h;
  for (int i = 0; i < kFormulaRounds; ++i) {
    const CoilInputs in = coilInputs(d);
    h.step([&] { return coilInductance(in); });

    const float lant = quantity(d, 12), rant = quantity(d, 8);
    // Fresh zeros each round: when a step faults, its assignment does not happen, and the steps
    // after it work on 0 instead of the previous round's value.
    float rext = 0, cs = 0;
    h.step([&] { return rext = matchingRext(lant, rant); });
    h.step([&] { return cs = matchingCs(lant, rant, rext); });
    h.step([&] { return matchingCp(lant, cs); });

    const float cp = quantity(d, 12), re = quantity(d, 8);
    float fr = 0;
    h.step([&] { return fr = resonanceFrequency(lant, cs, cp); });
    h.step([&] { return resonanceDeviation(fr); });
    h.step([&] { return qEstimate(rant, lant, re, fr); });
  }
  return h;
}

// exp up to and beyond its overflow, ln and the square root of either sign.
ResultHash hashElementaryFunctions() {
  Draw d(0x0050AA37ULL);
  ResultHash h;
  for (int i = 0; i < kFormulaRounds; ++i) {
    long double wide;
    const std::uint64_t r = d.bits();
    std::memcpy(&wide, &r, sizeof r);  // the significand, integer bit below
    // The field runs from 16343 to 16423, so sizes go from 2^-40 to just under 2^41. 0x8000 is the
    // sign bit, set in about 30 of 100 numbers.
    const auto exponentBits = static_cast<std::uint16_t>(16383 - 40 + d.below(81) +
                                                         (d.percent(30) ? 0x8000 : 0));
    std::memcpy(reinterpret_cast<char*>(&wide) + 8, &exponentBits, 2);
    reinterpret_cast<unsigned char*>(&wide)[7] |= 0x80;  // a normal number
    h.step([&] { return extLn(wide); });
    h.step([&] { return extPower(wide, 0.5L); });
    // Hundredths from -12000.00 to 12000.00: a draw of 0 gives -12000, 1200001 gives 0.01. The
    // extended range ends near e^11356, so both ends pass it.
    const long double expArgument = (static_cast<long double>(d.below(2400001)) - 1200000) / 100;
    h.step([&] { return extExp(expArgument); });
  }
  return h;
}

}  // namespace

const std::array<ResultGroupInfo, 4>& resultGroups() {
  return kGroups;
}

const ResultGroupInfo& resultGroup(ResultGroup group) {
  return kGroups[static_cast<std::size_t>(group)];
}

ResultHash hashFieldTexts(char separator) {
  setDecimalSeparator(separator);
  Draw d(0x13560000ULL);
  ResultHash h;
  // Turns the separator back into '.', so "3,14" and "3.14" hash alike.
  auto written = [separator](std::string s) {
    for (char& c : s)
      if (c == separator) c = '.';
    return s;
  };
  // A text adds 1 result when parsing faults, 4 when only the rounding to 32 bits does, and 6
  // otherwise, so a fault that appears or goes also changes the count.
  for (int i = 0; i < kTexts; ++i) {
    const std::string text = fieldText(d, separator);
    long double x;
    try {
      x = parseFieldNumber(text);
    } catch (const CalcFault& f) {
      h.fault(f);
      continue;
    }
    h.value(x);
    h.text(written(formatGeneral(x)));
    h.text(written(formatFixed2(x)));
    float q;
    try {
      q = roundToFloat32(x);
    } catch (const CalcFault& f) {
      h.fault(f);
      continue;
    }
    h.value(q);
    h.text(written(formatGeneral(q)));
    h.text(written(formatFixed2(q)));
  }
  // Leaves '.' set, not whatever was set before the call. A CalcFault from parsing or rounding is
  // caught inside the loop and cannot skip this.
  setDecimalSeparator('.');
  return h;
}

ResultHash hashResults(ResultGroup group) {
  switch (group) {
    case ResultGroup::FieldTexts:
      return hashFieldTexts('.');
    case ResultGroup::ExactFormulas:
      return hashExactFormulas();
    case ResultGroup::ElementaryFormulas:
      return hashElementaryFormulas();
    case ResultGroup::ElementaryFunctions:
      return hashElementaryFunctions();
  }
  // Reached only by a value outside the enumerators; nothing has been folded into this hash.
  return {};
}

std::string movedMessage(const ResultGroupInfo& group, std::string_view which,
                         const ResultHash& got, std::uint64_t expected,
                         std::string_view expectedFrom, std::string_view meaning) {
  return "Moved: the " + std::string(which) + " of " + group.key + " (" + group.holds + ")\n" +
         "  computed " + hex(got.hash()) + " over " + std::to_string(got.results()) +
         " values\n  expected " + hex(expected) + ", " + std::string(expectedFrom) +
         "\n  processor: " + processorName() + "\n  " + std::string(meaning);
}

}  // namespace antenna::testing
