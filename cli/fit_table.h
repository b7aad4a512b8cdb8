#pragma once
// The "fit" request's answer as the short table the terminal form prints for
// a person: the coil's numbers, each with its uncertainty, in aligned columns,
// then the residual, the band, the points and the warnings.
//   coil.s1p (touchstone 1, S, 201 points)
//     L                 635.61 +/- 0.12    nH
//     R at 13.56 MHz    0.3100 +/- 0.0021  ohm
//     Cant               3.002 +/- 0.004   pF
//     self-resonance    115.23 +/- 0.10    MHz
//     residual            0.14 %
//     band                   1 to 30 MHz
//     points               201 used, 0 dropped, 0 outside the band
//   warnings:
//     - ...
// ASCII only ("+/-", "ohm"), so any console shows it as it is.
#include <nlohmann/json.hpp>
#include <string>

namespace antenna::cli {

std::string fitTable(const nlohmann::ordered_json& answer);

}  // namespace antenna::cli
