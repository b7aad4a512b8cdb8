#pragma once
// A measurement file's text, read by the path a person gave, with every reason
// it cannot be read said in words that start with that path:
//   readMeasurementFile("coil.s1p")    -> the file's bytes
//   readMeasurementFile("gone.s1p")    -> RequestError "gone.s1p: no such file"
//   readMeasurementFile("out")         -> RequestError "out: is a folder, not a file"
// The size is looked at before a byte is read, so a file over the reader's cap
// (rf::kMaxMeasurementBytes, 64 MiB) costs nothing; a device or a pipe is
// refused rather than read until it ends. Whether the bytes are text is the
// reader's to say, at the line and column of the first that is not.
//
// Paths are UTF-8 on every system. On Windows they reach the file through the
// wide path std::filesystem builds from UTF-8, so a folder named in Chinese
// opens as it does on Linux.
#include <filesystem>
#include <string>
#include <string_view>

namespace antenna::cli {

std::filesystem::path pathFromUtf8(std::string_view utf8);
std::string utf8FromPath(const std::filesystem::path& path);

// Throws RequestError naming the path.
std::string readMeasurementFile(std::string_view utf8Path);

// Writes `text` to the file at `path` (replacing one that is there), or throws
// RequestError naming it. Used for the plots of the terminal form.
void writeTextFile(const std::filesystem::path& path, std::string_view text);

}  // namespace antenna::cli
