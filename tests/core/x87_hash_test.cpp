// Every digit the tool shows must be the same on every platform it is built
// for. This runs a large, fixed, pseudo-random set of field texts and formula
// inputs through the core and folds every result (the 80 bits of each extended
// value, the 32 bits of each quantity, each text written and the kind of each
// fault) into one hash, which must equal the constant below: the hash of the
// native Linux build. The Windows build (MinGW-w64 under wine) runs the same
// test, so a different start-up x87 state, a different long double, a C
// library that leaks into the conversions or a compiler that reorders the
// arithmetic differently all show up here as one changed number.
//
// When a deliberate change of the core changes results, the failure message
// prints the new hash; set kExpected... to it only after the worked examples
// explain the change.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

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
#include "core/x87.h"
#include "tests/core/arithmetic_fixture.h"

namespace antenna {
namespace {

// Hashes of the native Linux build (g++ -O2, glibc); see the note above.
constexpr std::uint64_t kExpectedTextHash = 0x61422ABDB65759CA;
constexpr std::uint64_t kExpectedFormulaHash = 0xB5C98811290E3111;
constexpr int kTexts = 120000;
constexpr int kFormulaRounds = 60000;

// splitmix64: a tiny generator whose sequence is fixed by its code alone, so
// both builds draw exactly the same inputs (std:: distributions are not fixed
// across standard libraries).
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : state_(seed) {}
  std::uint64_t bits() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  int below(int n) { return static_cast<int>(bits() % static_cast<std::uint64_t>(n)); }
  bool percent(int p) { return below(100) < p; }

 private:
  std::uint64_t state_;
};

// FNV-1a over the results, plus a count so a silently skipped result shows.
class ResultHash {
 public:
  void bytes(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) hash_ = (hash_ ^ p[i]) * 0x100000001B3ULL;
  }
  void tag(char t) { bytes(&t, 1); }
  void value(long double x) {
    tag('x');
    bytes(&x, 10);  // the padding bytes carry nothing
    ++results_;
  }
  void value(float x) {
    tag('f');
    bytes(&x, sizeof x);
    ++results_;
  }
  void text(const std::string& s) {
    tag('t');
    bytes(s.data(), s.size());
    tag('\n');
    ++results_;
  }
  void fault(const CalcFault& f) {
    tag('!');
    const auto kind = static_cast<unsigned char>(f.kind());
    bytes(&kind, 1);
    ++results_;
  }
  // Runs one step: its value (extended or 32-bit) or its fault.
  template <class F>
  void step(F&& f) {
    try {
      value(f());
    } catch (const CalcFault& fault) {
      this->fault(fault);
    }
  }
  std::uint64_t hash() const { return hash_; }
  long results() const { return results_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ULL;
  long results_ = 0;
};

std::string hex(std::uint64_t h) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "0x%016llX", static_cast<unsigned long long>(h));
  return buf;
}

// A field text as a user might type it: optional sign, digits around an
// optional point, an optional exponent (mostly small, sometimes far beyond the
// extended range), and now and then a stray character or nothing at all.
std::string fieldText(Draw& d, char separator) {
  std::string s;
  if (d.percent(20)) s += d.percent(50) ? '-' : '+';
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
  const auto exponent = static_cast<std::uint32_t>(127 - span + d.below(2 * span + 1));
  const std::uint32_t bits = (exponent << 23) | static_cast<std::uint32_t>(d.bits() & 0x7FFFFF);
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// The hashed set of field texts: parsing, the 32-bit quantity, and the texts
// both formatters write for each.
ResultHash hashFieldTexts(char separator) {
  setDecimalSeparator(separator);
  Draw d(0x13560000ULL);
  ResultHash h;
  // Written texts are hashed with '.', so both separators give one hash.
  auto written = [separator](std::string s) {
    for (char& c : s)
      if (c == separator) c = '.';
    return s;
  };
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
  setDecimalSeparator('.');
  return h;
}

// The hashed formulas over drawn quantities, each step on its own so that a
// fault in one still lets the others count.
ResultHash hashFormulas() {
  Draw d(0x0050AA35ULL);
  ResultHash h;
  for (int i = 0; i < kFormulaRounds; ++i) {
    const CoilShape shape = d.percent(50) ? CoilShape::Rectangular : CoilShape::Circular;
    const float a = quantity(d, 10), b = quantity(d, 10), dia = quantity(d, 10);
    h.step([&] { return coilPerimeter(shape, a, b, dia); });
    const CoilInputs in{quantity(d, 6), quantity(d, 12), quantity(d, 6), quantity(d, 6), shape};
    h.step([&] { return coilResistance(in); });
    h.step([&] { return coilInductance(in); });

    const float lant = quantity(d, 12), rant = quantity(d, 8);
    float rext = 0, cs = 0;
    h.step([&] { return rext = matchingRext(lant, rant); });
    h.step([&] { return cs = matchingCs(lant, rant, rext); });
    h.step([&] { return matchingCp(lant, cs); });

    const float cp = quantity(d, 12);
    float fr = 0;
    h.step([&] { return fr = resonanceFrequency(lant, cs, cp); });
    h.step([&] { return resonanceDeviation(fr); });
    const float re = quantity(d, 8);
    h.step([&] { return qEstimate(rant, lant, re, fr); });
    h.step([&] { return qEstimate(rant, lant, re); });

    // The elementary functions on their own, over wider ranges: exp up to
    // and beyond its overflow, ln and the square root of either sign.
    long double wide;
    const std::uint64_t r = d.bits();
    std::memcpy(&wide, &r, sizeof r);  // the significand, integer bit below
    const auto exponentBits = static_cast<std::uint16_t>(16383 - 40 + d.below(81) +
                                                         (d.percent(30) ? 0x8000 : 0));
    std::memcpy(reinterpret_cast<char*>(&wide) + 8, &exponentBits, 2);
    reinterpret_cast<unsigned char*>(&wide)[7] |= 0x80;  // a normal number
    h.step([&] { return extLn(wide); });
    h.step([&] { return extPower(wide, 0.5L); });
    const long double expArgument = (static_cast<long double>(d.below(2400001)) - 1200000) / 100;
    h.step([&] { return extExp(expArgument); });
  }
  return h;
}

// Windows starts every new thread at 53-bit precision (0x027F); ours sets the
// full extended environment whatever it finds, which this checks by starting
// each case from that state.
class X87HashTest : public testing::ArithmeticTest {
 protected:
  void SetUp() override {
    x87::setControlWord(0x027F);
    ArithmeticTest::SetUp();
  }
};

TEST_F(X87HashTest, FieldTextsParseAndFormatAsOnLinux) {
  const ResultHash point = hashFieldTexts('.');
  EXPECT_EQ(hex(point.hash()), hex(kExpectedTextHash)) << point.results() << " results";
}

// The same texts typed with a comma under a "," setting: the separator may
// change nothing but itself.
TEST_F(X87HashTest, CommaSeparatorChangesNothingButItself) {
  const ResultHash comma = hashFieldTexts(',');
  EXPECT_EQ(hex(comma.hash()), hex(kExpectedTextHash)) << comma.results() << " results";
}

TEST_F(X87HashTest, FormulasComputeAsOnLinux) {
  const ResultHash h = hashFormulas();
  EXPECT_EQ(hex(h.hash()), hex(kExpectedFormulaHash)) << h.results() << " results";
}

}  // namespace
}  // namespace antenna
