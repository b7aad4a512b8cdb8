#pragma once
// What the measurement readers accept at most. Beyond these a file is refused
// with a message naming the limit, before anything large is allocated.
#include <cstddef>

namespace antenna::rf {

// A 1,000,000-point two-port file at 9 numbers of 16 characters a line is
// about 150 MB; a one-port file of that many points is under 64 MiB, and no
// sweep of a coil comes near either.
inline constexpr std::size_t kMaxMeasurementBytes = std::size_t{64} << 20;
inline constexpr std::size_t kMaxMeasurementPoints = 1'000'000;
// No instrument writes a line near this long, comments included; a longer one
// means the file is not line-oriented text at all.
inline constexpr std::size_t kMaxMeasurementLineBytes = 65'536;

}  // namespace antenna::rf
