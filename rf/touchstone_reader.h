#pragma once
// Reads one-port Touchstone data, versions 1.x and 2.0 (2.1's information
// block is skipped), into impedances:
//   ! a coil at the carrier
//   # MHz S RI R 50
//   13.56 0 0.5        -> f = 13.56e6 Hz, S11 = j0.5, Z = 30 + j40 Ohm
// The option line "# [Hz|kHz|MHz|GHz] [S|Y|Z] [DB|MA|RI] [R n]" takes its
// tokens in any order and case, each defaulting to GHz, S, MA, R 50; a second
// option line is ignored with a warning. DB is 20 log10 |x| with the angle in
// degrees, MA the magnitude with the angle in degrees, RI real and imaginary.
// Version 1.x normalises Z and Y data to R (Z = z R, Y = y / R); 2.0 gives
// them in ohms and siemens. H and G data, and files of more than one port,
// are refused; a two-port's S11 is read only when asked for, as the
// reflection of port 1 with port 2 terminated in its reference
// (Zin = Z11 - Z12 Z21 / (Z22 + R2) for Z data, likewise for Y).
// Frequencies out of order are sorted with a warning; every fault is an error
// naming its line and column, and nothing of a faulty file is returned.
#include <string_view>

#include "rf/measurement.h"

namespace antenna::rf {

struct TouchstoneOptions {
  // Ports the file's name gives (.s1p 1, .s2p 2, .s4p 4), 0 when it gives
  // none. A 1.x file says it nowhere else (without it the count of numbers on
  // the first data line tells); a 2.0 file's [Number of Ports] wins.
  int portsFromName = 0;
  // Read S11 of a two-port file instead of refusing it.
  bool s11FromTwoPort = false;
};

MeasurementResult readTouchstone(std::string_view text, std::string_view name,
                                 const TouchstoneOptions& options = {});

}  // namespace antenna::rf
