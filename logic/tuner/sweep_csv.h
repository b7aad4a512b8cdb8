#pragma once
// The sweep as a CSV table any spreadsheet opens: a header naming each column
// with its unit, then one row per frequency, numbers with 17 significant
// digits so the file reads back to the very doubles of the sweep.
//   f_MHz,Z_re_ohm,Z_im_ohm,Z_abs_ohm,phase_deg,return_loss_dB,I_abs_mA_per_V
//   10,0.123...,...
#include <string>

#include "rf/sweep.h"

namespace antenna::tuner {

inline constexpr const char* kSweepCsvHeader =
    "f_MHz,Z_re_ohm,Z_im_ohm,Z_abs_ohm,phase_deg,return_loss_dB,I_abs_mA_per_V";

// Lines end in "\n"; a value that is not finite (the return loss of an exact
// match) is written "inf" or "nan".
std::string sweepCsv(const rf::SweepResult& sweep);

}  // namespace antenna::tuner
