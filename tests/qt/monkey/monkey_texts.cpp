#include "monkey_texts.h"

#include <QList>
#include <array>
#include <cmath>

namespace monkey {

namespace {

template <typename T, size_t N>
const T& pick(std::mt19937& rng, const std::array<T, N>& items) {
  return items[std::uniform_int_distribution<size_t>(0, N - 1)(rng)];
}

int between(std::mt19937& rng, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(rng);
}

// Numbers a user types when the field is meant to hold one, including the
// edges of the 32-bit float range and forms the grammar may or may not take.
const std::array<const char*, 26> kValidTexts = {
    "0",     "1",        "2",      "0.13",   "60.5",         "54.5",   "115",
    "75",    "-1",       "-0",     "1e3",    "2.5E-2",       "+4",     "  7",
    ".5",    "5.",       "1e-300", "3.4028235e38", "1e-45",  "0.0001", "230",
    "635.61", "38.16",   "178.80", "13.56",  "1.24",
};

// Typing errors and things that look like numbers in other notations.
const std::array<const char*, 30> kInvalidTexts = {
    "abc",    "1,5",    "1..2",     "e5",       "--1",     "0x1A",  "NaN",  "inf",
    "-INF",   "1e",     "1e+",      "2 turns",  "<b>1</b>", "%s",   "%n%n", "'",
    "\"",     "\\",     "1 2",      "Edit7",    "Label34", "1e5e5", "+-3",  "..",
    "1.2.3",  "0b101",  "1_000",    "12mm",     "=1+1",    "${x}",
};

// Numbers outside the 32-bit float range or even the extended range, and
// texts far longer than any number needs.
const std::array<const char*, 14> kHugeValueTexts = {
    "1e39",      "-1e39",      "3.4028236e38", "6e4931",  "1e4932",   "1.2e4932", "1e5000",
    "-1e-5000",  "1e-4950",    "-6e4931",      "1e-46",   "4e38",     "1e+9999999999",
    "0.00000000000000000000000000000000000000000000000000000000000000000000000000001",
};

// Digits, signs and letters from other scripts, and characters outside the
// 16-bit range (typed as one character each, as an input method sends them).
const std::array<const char*, 22> kNonAsciiTexts = {
    "１２３",  "１.５",     "矩形",      "圆型",     "先计算别的参数", "é1",    "Ω",
    "μH",      "😀",        "𝟏𝟐",        "٣٫٥",       "\u00A0" "1",       "1\u2009000", "\u22121",
    "½",       "2²",        "Ⅻ",        "1\u200B2", "\u202E" "21",     "ⅰ",     "Ａｂｃ",
    "零点五",
};

// What a Mixed text is made of.
const QString kMixedAlphabet = QString::fromUtf8("0123456789.,+-eE abcxyz%'\"\\<>¥Ω１矩😀");

QString randomNumberText(std::mt19937& rng) {
  const double mantissa = std::uniform_real_distribution<double>(-1000.0, 1000.0)(rng);
  const int exponent = between(rng, -12, 12);
  const double value = mantissa * std::pow(10.0, exponent);
  const char format = pick(rng, std::array<char, 3>{'g', 'e', 'f'});
  const int digits = between(rng, 0, 17);
  return QString::number(value, format == 'f' && std::fabs(value) > 1e15 ? 'g' : format, digits);
}

QString charactersFrom(std::mt19937& rng, int length) {
  // Whole characters, never half of a surrogate pair.
  static const QList<uint> points = kMixedAlphabet.toUcs4();
  QString text;
  text.reserve(length);
  for (int i = 0; i < length; ++i) {
    const char32_t point = points.at(between(rng, 0, int(points.size()) - 1));
    text += QString::fromUcs4(&point, 1);
  }
  return text;
}

QString hugeText(std::mt19937& rng) {
  const int length = between(rng, 200, 3000);
  if (between(rng, 0, 1) == 0) return QString(length, QLatin1Char('9'));
  return charactersFrom(rng, length);
}

QString mixedText(std::mt19937& rng) { return charactersFrom(rng, between(rng, 1, 12)); }

}  // namespace

const char* textKindName(TextKind kind) {
  switch (kind) {
    case TextKind::Valid: return "valid";
    case TextKind::Invalid: return "invalid";
    case TextKind::Empty: return "empty";
    case TextKind::HugeValue: return "huge value";
    case TextKind::HugeText: return "huge text";
    case TextKind::NonAscii: return "non-ASCII";
    case TextKind::Mixed: return "mixed";
  }
  return "?";
}

TextKind randomTextKind(std::mt19937& rng) {
  // valid, invalid, empty, huge value, huge text, non-ASCII, mixed
  static const std::array<int, 7> kWeights = {40, 16, 8, 10, 2, 12, 12};
  std::discrete_distribution<int> kinds(kWeights.begin(), kWeights.end());
  return static_cast<TextKind>(kinds(rng));
}

QString randomText(std::mt19937& rng, TextKind kind) {
  switch (kind) {
    case TextKind::Valid:
      if (between(rng, 0, 2) == 0) return randomNumberText(rng);
      return QString::fromUtf8(pick(rng, kValidTexts));
    case TextKind::Invalid: return QString::fromUtf8(pick(rng, kInvalidTexts));
    case TextKind::Empty: return QString();
    case TextKind::HugeValue: {
      if (between(rng, 0, 3) == 0) return QString(400, QLatin1Char('9'));
      return QString::fromUtf8(pick(rng, kHugeValueTexts));
    }
    case TextKind::HugeText: return hugeText(rng);
    case TextKind::NonAscii: return QString::fromUtf8(pick(rng, kNonAsciiTexts));
    case TextKind::Mixed: return mixedText(rng);
  }
  return QString();
}

QString logText(const QString& text, int limit) {
  QString shown;
  for (const QChar c : text.left(limit)) {
    shown += c.isPrint() || c.isSurrogate() ? QString(c)
                                            : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16,
                                                                          QLatin1Char('0'));
  }
  if (shown.size() > 0 && shown.back().isHighSurrogate()) shown.chop(1);
  QString quoted = QLatin1Char('"') + shown + (text.size() > limit ? QStringLiteral("…\"") : QStringLiteral("\""));
  if (text.size() > limit) quoted += QStringLiteral(" (%1 chars)").arg(text.size());
  return quoted;
}

}  // namespace monkey
