#pragma once
// A measurement file opened from a dialog, dropped on the window, given on the
// command line or named by a design file: read whole or refused with a message
// that starts with its path ("coil.s1p:12:7: ..."), never half read.
#include <optional>
#include <string>
#include <string_view>

#include "logic/tuner/tuner_inputs.h"
#include "rf/measurement.h"

namespace antenna::tuner {

struct MeasurementLoad {
  std::optional<MeasurementInput> measurement;  // set exactly when read
  std::string error;                            // in English, when not
  // The same as data, the file's or the reader's, for a window that words it
  // in its own language: error is fault.message().
  rf::MeasurementError fault;
};

// `utf8Path` is opened as given and kept as the measurement's path.
MeasurementLoad loadMeasurement(std::string_view utf8Path, MeasurementKind kind);

}  // namespace antenna::tuner
