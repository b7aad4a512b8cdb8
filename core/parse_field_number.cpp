#include "core/parse_field_number.h"

#include <cstddef>
#include <cstdint>

#include "core/calc_fault.h"
#include "core/decimal_separator.h"
#include "core/quiet_extended_scope.h"
#include "core/scale_by_power_of_ten.h"
#include "core/x87.h"

namespace antenna {

namespace {

// Exponent digits stop being read once the exponent reaches this; the
// remaining digits then fail the text as unread characters ("1e5000").
constexpr int kExponentStop = 500;

// Powers this small give zero whatever the digits; clamping keeps the
// exponent arithmetic of absurdly long fraction texts within int.
constexpr std::int64_t kSmallestPower = -5120;

// Reads the text byte by byte. Only ASCII digits count as digits, whatever
// the byte's meaning in the desktop's code page.
class FieldCursor {
 public:
  explicit FieldCursor(std::string_view text) : text_(text) {}

  bool atEnd() const { return pos_ == text_.size(); }
  bool at(char c) const { return !atEnd() && text_[pos_] == c; }
  bool atDigit() const { return !atEnd() && text_[pos_] >= '0' && text_[pos_] <= '9'; }
  int digit() const { return text_[pos_] - '0'; }
  void step() { ++pos_; }
  void skipSpaces() {
    while (at(' ')) step();
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Every digit goes through one rounded multiplication and one rounded
// addition, in this order, so long digit strings round exactly as typed.
void readDigitsInto(FieldCursor& cursor, long double& acc, std::int64_t& count) {
  while (cursor.atDigit()) {
    acc = acc * 10.0L;
    acc = acc + static_cast<long double>(cursor.digit());
    cursor.step();
    ++count;
  }
}

}  // namespace

long double parseFieldNumber(std::string_view text) {
  const char separator = decimalSeparator();
  FieldCursor cursor(text);

  cursor.skipSpaces();
  bool negative = false;
  if (cursor.at('+') || cursor.at('-')) {
    negative = cursor.at('-');
    cursor.step();
  }

  QuietExtendedScope scope;
  long double acc = 0.0L;
  // The accumulation must not be hoisted above the scope's clearing of the
  // events; pinning the start value ties every later step to this point.
  x87::pin(acc);

  std::int64_t integerDigits = 0;
  readDigitsInto(cursor, acc, integerDigits);
  std::int64_t fractionDigits = 0;
  bool sawSeparator = false;
  if (cursor.at(separator)) {
    cursor.step();
    sawSeparator = true;
    readDigitsInto(cursor, acc, fractionDigits);
  }
  if (integerDigits == 0 && !sawSeparator) throw CalcFault::convertError(text);

  int exponent = 0;
  if (cursor.at('E') || cursor.at('e')) {
    cursor.step();
    bool exponentNegative = false;
    if (cursor.at('+') || cursor.at('-')) {
      exponentNegative = cursor.at('-');
      cursor.step();
    }
    while (cursor.atDigit()) {
      exponent = exponent * 10 + cursor.digit();
      cursor.step();
      if (exponent >= kExponentStop) break;
    }
    if (exponentNegative) exponent = -exponent;
  }

  cursor.skipSpaces();
  if (!cursor.atEnd()) throw CalcFault::convertError(text);

  std::int64_t power = static_cast<std::int64_t>(exponent) - fractionDigits;
  if (power < kSmallestPower) power = kSmallestPower;
  long double x = scaleByPowerOfTen(acc, static_cast<int>(power));
  if (negative) x = -x;
  x87::pin(x);

  // Overflow is the only event the steps above can raise that matters; it
  // makes the text invalid. The scope then puts the caller's flags back, so
  // nothing of it survives.
  if ((scope.events() & x87::kFaulting) != 0) throw CalcFault::convertError(text);
  return x;
}

}  // namespace antenna
