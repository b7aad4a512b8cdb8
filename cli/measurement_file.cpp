#include "cli/measurement_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#include "cli/request_error.h"
#include "rf/measurement_limits.h"

namespace antenna::cli {
namespace {

constexpr double kMiB = 1024.0 * 1024.0;

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

File openFile(const std::filesystem::path& path, bool forWriting) {
#ifdef _WIN32
  return File(_wfopen(path.c_str(), forWriting ? L"wb" : L"rb"));
#else
  return File(std::fopen(path.c_str(), forWriting ? "wb" : "rb"));
#endif
}

std::string systemReason(int error) {
  return error != 0 ? std::string(std::strerror(error)) : std::string("unknown reason");
}

std::string mebibytes(double bytes) {
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, bytes / kMiB, std::chars_format::general, 6);
  return std::string(text, end.ptr);
}

}  // namespace

std::filesystem::path pathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string readMeasurementFile(std::string_view utf8Path) {
  const std::string name(utf8Path);
  const std::filesystem::path path = pathFromUtf8(utf8Path);
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found)
    throw RequestError(name + ": no such file");
  if (ec) throw RequestError(name + ": cannot be read: " + ec.message());
  if (status.type() == std::filesystem::file_type::directory)
    throw RequestError(name + ": is a folder, not a file");
  if (status.type() != std::filesystem::file_type::regular)
    throw RequestError(name + ": is not a regular file (a device, a pipe or a socket)");
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) throw RequestError(name + ": cannot be read: " + ec.message());
  auto tooLarge = [&](std::uintmax_t bytes) {
    return RequestError(name + ": " + std::to_string(bytes) + " bytes is more than the " +
                        mebibytes(static_cast<double>(rf::kMaxMeasurementBytes)) + " MiB (" +
                        std::to_string(rf::kMaxMeasurementBytes) +
                        " bytes) a measurement file may hold");
  };
  if (size > rf::kMaxMeasurementBytes) throw tooLarge(size);

  errno = 0;
  File file = openFile(path, false);
  if (!file) throw RequestError(name + ": cannot be opened: " + systemReason(errno));
  // Read to the cap and one byte beyond, so a file that grew since its size was
  // looked at is still refused rather than read without end.
  std::string text;
  text.resize(static_cast<std::size_t>(size) + 1);
  std::size_t got = 0;
  for (;;) {
    if (got == text.size()) {
      if (text.size() > rf::kMaxMeasurementBytes) throw tooLarge(got);
      text.resize(std::min(2 * text.size(), rf::kMaxMeasurementBytes + 1));
    }
    errno = 0;
    const std::size_t n = std::fread(text.data() + got, 1, text.size() - got, file.get());
    got += n;
    if (n == 0) break;
  }
  if (std::ferror(file.get()))
    throw RequestError(name + ": cannot be read: " + systemReason(errno));
  if (got > rf::kMaxMeasurementBytes) throw tooLarge(got);
  text.resize(got);
  return text;
}

void writeTextFile(const std::filesystem::path& path, std::string_view text) {
  const std::string name = utf8FromPath(path);
  errno = 0;
  File file = openFile(path, true);
  if (!file) throw RequestError(name + ": cannot be written: " + systemReason(errno));
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
  const int reason = errno;
  if (!written || std::fclose(file.release()) != 0)
    throw RequestError(name + ": cannot be written: " + systemReason(written ? errno : reason));
}

}  // namespace antenna::cli
