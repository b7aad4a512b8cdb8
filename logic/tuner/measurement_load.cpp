/*
 * Reads the file's text, then parses it, and stops at the first step that fails.
 */
#include "logic/tuner/measurement_load.h"

#include "rf/measurement_reader.h"
#include "rf/text_file.h"

namespace antenna::tuner {

MeasurementLoad loadMeasurement(std::string_view utf8Path, MeasurementKind kind) {
  const rf::TextFileRead file = rf::readTextFile(utf8Path);
  if (!file.text) return {std::nullopt, file.error, file.fault};
  rf::MeasurementResult read = rf::readMeasurement(*file.text, utf8Path);
  // Braces evaluate left to right, so the message is taken before the error is moved.
  if (!read.ok()) return {std::nullopt, read.error.message(), std::move(read.error)};
  return {MeasurementInput{std::string(utf8Path), kind, std::move(*read.measurement)}, {}, {}};
}

}  // namespace antenna::tuner
