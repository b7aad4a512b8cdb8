#pragma once
// Reads an impedance table as impedance analysers export it: one point a
// line, the frequency and the impedance, separated by commas, semicolons,
// tabs or spaces, with an optional header that names the columns and their
// units:
//   Frequency (MHz);R (ohm);X (ohm)
//   13,56;1,2;60,1          -> f = 13.56e6 Hz, Z = 1.2 + j60.1 Ohm
// Without a header the three columns are the frequency in Hz, R and X in
// ohms. A header may name R and X (Re, Im, Rs, Xs, Z', Z''), |Z| and the
// phase (in degrees, or rad), or Ls and Rs (Z = Rs + j 2 pi f Ls), in any
// order and among other columns, with units Hz/kHz/MHz/GHz, mohm/ohm/kohm/
// Mohm, deg/rad and pH..H. With ';' or tab as the separator a decimal comma
// is read as a point. Lines starting with '#' or '!' are comments; text lines
// before the data are a preamble whose last line of three or more fields is
// the header. Frequencies out of order are sorted with a warning; a fault is
// an error naming its line and column, and nothing of a faulty file is used.
#include <string_view>

#include "rf/measurement.h"

namespace antenna::rf {

MeasurementResult readImpedanceTable(std::string_view text, std::string_view name);

}  // namespace antenna::rf
