#pragma once
// One reading of an LCR meter in its series mode, Ls and Rs at the test
// frequency, as a measurement of one point: Z = Rs + j 2 pi f Ls.
//   measurementFromLcrReading(13.56e6, 1e-6, 0.5) -> Z = 0.5 + j85.199 Ohm
// A negative Ls (the meter's reading of a capacitive part) or Rs is kept, as
// a file's would be; a frequency that is not above 0, or a value that is not
// finite, is an error naming the value.
#include <string_view>

#include "rf/measurement.h"

namespace antenna::rf {

MeasurementResult measurementFromLcrReading(double f_Hz, double Ls_H, double Rs_ohm,
                                            std::string_view name = "LCR reading");

}  // namespace antenna::rf
