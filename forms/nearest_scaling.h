#pragma once
// Nearest-pixel scaling, the same in both back ends: destination column x of a
// box `length` px wide shows source column floor((x + 0.5) * sourceLength / length),
// rows alike, so a picture shrinks by dropping and grows by repeating whole
// rows and columns, and no pixel is ever a blend.
//   nearestSourceIndex(0, 4, 2) -> 1,  nearestSourceIndex(1, 4, 2) -> 3   ([a b c d] -> [b d])
//   nearestSourceIndex(0..4, 2, 5) -> 0 0 1 1 1                           ([a b] -> [a a b b b])
#include <cstdint>

namespace antenna::forms {

constexpr int nearestSourceIndex(std::int64_t x, std::int64_t sourceLength, std::int64_t length) {
  return static_cast<int>((2 * x + 1) * sourceLength / (2 * length));
}

}  // namespace antenna::forms
