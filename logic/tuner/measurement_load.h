#pragma once
// A measurement file opened from a dialog, dropped on the window, given on the
// command line or named by a design file: read whole or refused with a message
// that starts with its path ("coil.s1p:12:7: ..."), never half read.
#include <optional>
#include <string>
#include <string_view>

#include "logic/tuner/tuner_inputs.h"

namespace antenna::tuner {

struct MeasurementLoad {
  std::optional<MeasurementInput> measurement;  // set exactly when read
  std::string error;
};

// `utf8Path` is opened as given and kept as the measurement's path.
MeasurementLoad loadMeasurement(std::string_view utf8Path, MeasurementKind kind);

}  // namespace antenna::tuner
