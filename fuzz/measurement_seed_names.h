#pragma once
// The file names the measurement fuzzer reads its inputs under. An input's
// first byte picks one (its low three bits) and whether a two-port's S11 is
// asked for (bit 3); the name decides the format as a user's file name would.
// The seeds start with a printable byte: '0' + index, plus 8 for S11.
#include <array>
#include <string_view>

namespace antenna::fuzz {

inline constexpr std::array<std::string_view, 8> kMeasurementFuzzNames = {
    "data", "coil.s1p", "amp.s2p", "sweep.csv", "sweep.txt", "four.s4p", "COIL.S1P", "meter.dat"};

}  // namespace antenna::fuzz
