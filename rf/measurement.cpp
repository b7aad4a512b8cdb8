/*
 * Builds the message from left to right; a column is written only after a line.
 */
#include "rf/measurement.h"

namespace antenna::rf {

std::string MeasurementError::message() const {
  std::string out = name;
  if (line > 0) {
    out += ':' + std::to_string(line);
    if (column > 0) out += ':' + std::to_string(column);
  }
  out += ": ";
  out += what;
  return out;
}

}  // namespace antenna::rf
