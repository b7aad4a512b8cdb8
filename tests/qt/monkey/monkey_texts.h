#pragma once
// Random texts for the monkey to type into a field, drawn from the kinds a
// careless or curious user produces:
//
//   Valid     "60.5", "-0", "2.5E-2", ".5", "3.4028235e38", a random number
//   Invalid   "1,5", "1..2", "2 turns", "NaN", "0x1A", "%s", "<b>1</b>"
//   Empty     ""
//   HugeValue "1e39", "6e4931", "1e5000", four hundred nines
//   HugeText  up to a few thousand characters of digits, letters and signs
//   NonAscii  "１２３", "矩形", "−1" (a real minus), "😀", "٣٫٥", "1 000"
//   Mixed     a short run of characters from all of the above
//
// The same generator state gives the same texts, so a seed replays a run.
#include <QString>
#include <random>

namespace monkey {

enum class TextKind { Valid, Invalid, Empty, HugeValue, HugeText, NonAscii, Mixed };

const char* textKindName(TextKind kind);

// A kind drawn with the weights the monkey uses (valid numbers most often,
// huge texts rarely, since typing them is what costs time).
TextKind randomTextKind(std::mt19937& rng);

QString randomText(std::mt19937& rng, TextKind kind);

// A short printable rendering for the action log: control characters and
// anything past `limit` characters are elided, the length is given.
//   logText("abc") -> "\"abc\""
//   logText(<3000 nines>) -> "\"99999…\" (3000 chars)"
QString logText(const QString& text, int limit = 40);

}  // namespace monkey
