/*
 * Forwards path conversion and text file access to the rf functions, and turns the errors they
 * return as values into RequestError exceptions.
 */
#include "cli/measurement_file.h"

#include "cli/request_error.h"
#include "rf/text_file.h"

namespace antenna::cli {

std::filesystem::path pathFromUtf8(std::string_view utf8) {
  return rf::pathFromUtf8(utf8);
}

std::string utf8FromPath(const std::filesystem::path& path) {
  return rf::utf8FromPath(path);
}

std::string readMeasurementFile(std::string_view utf8Path) {
  rf::TextFileRead read = rf::readTextFile(utf8Path);
  if (!read.text) throw RequestError(read.error);
  // The text is moved out of the local result, which spares a copy of a file that may be many
  // megabytes.
  return std::move(*read.text);
}

void writeTextFile(const std::filesystem::path& path, std::string_view text) {
  if (auto error = rf::writeTextFile(path, text)) throw RequestError(*error);
}

}  // namespace antenna::cli
