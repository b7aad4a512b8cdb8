#pragma once
// A file's text, read or written by the path a person gave, with every reason
// it cannot be said in words that start with that path:
//   readTextFile("coil.s1p")  -> the file's bytes
//   readTextFile("gone.s1p")  -> error "gone.s1p: no such file"
//   readTextFile("out")       -> error "out: is a folder, not a file"
// The size is looked at before a byte is read, so a file over the cap costs
// nothing; a device or a pipe is refused rather than read until it ends.
//
// Paths are UTF-8 on every system. On Windows they reach the file through the
// wide path std::filesystem builds from UTF-8, so a folder named in Chinese
// opens as it does on Linux.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "rf/measurement.h"
#include "rf/measurement_limits.h"

namespace antenna::rf {

std::filesystem::path pathFromUtf8(std::string_view utf8);
std::string utf8FromPath(const std::filesystem::path& path);

struct TextFileRead {
  std::optional<std::string> text;  // set exactly when read
  std::string error;                // naming the path, when not
  // The same as data (a whole file's error: no line), for a window that
  // words it in its own language; error is fault.message().
  MeasurementError fault;
};

// `kind` words the cap's message: "... bytes) a measurement file may hold"
// (in the English error only: the fault's figures are the sizes).
TextFileRead readTextFile(std::string_view utf8Path, std::size_t maxBytes = kMaxMeasurementBytes,
                          std::string_view kind = "a measurement file");

// Writes `text` to the file (replacing one that is there); the reason naming
// the path when it cannot.
std::optional<std::string> writeTextFile(const std::filesystem::path& path, std::string_view text);

}  // namespace antenna::rf
