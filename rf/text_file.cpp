/*
 * Turns a path into a file's bytes, or bytes into a file, and words the reason when it cannot.
 * readTextFile asks the file system about the path first and opens the file only when it exists,
 * is regular and fits the cap; it counts again while reading, because the size may have changed
 * since. writeTextFile treats closing as part of writing. Both open through openFile in binary
 * mode, so line ends pass unchanged, and both zero errno before the calls it has to explain.
 */
#include "rf/text_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>
#include <vector>

namespace antenna::rf {
namespace {

constexpr double kMiB = 1024.0 * 1024.0;

// unique_ptr runs this only for a non-null pointer, so a failed open never reaches fclose. The
// result is dropped here; writeTextFile closes by hand because it needs it.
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

// Zero means the C library set no errno for the failure; strerror(0) would then describe a
// success.
std::string systemReason(int error) {
  return error != 0 ? std::string(std::strerror(error)) : std::string("unknown reason");
}

// Six significant digits without trailing zeros: 67108864 gives "64", 1000000 gives "0.953674".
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

TextFileRead readTextFile(std::string_view utf8Path, std::size_t maxBytes, std::string_view kind) {
  const std::string name(utf8Path);
  const auto fail = [&name](MeasurementFault fault, std::vector<std::string> figures,
                            std::string why) {
    MeasurementError error{name, 0, 0, std::move(why), fault, std::move(figures)};
    // Worded while `error` is still whole; the return below moves it away.
    std::string message = error.message();
    return TextFileRead{std::nullopt, std::move(message), std::move(error)};
  };
  const std::filesystem::path path = pathFromUtf8(utf8Path);
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  const auto cannotRead = [&](std::string reason) {
    return fail(MeasurementFault::kCannotRead, {reason}, "cannot be read: " + reason);
  };
  // Tested before `ec`, which may be set for a missing path too and would give the less exact
  // reason.
  if (status.type() == std::filesystem::file_type::not_found)
    return fail(MeasurementFault::kNoSuchFile, {}, "no such file");
  if (ec) return cannotRead(ec.message());
  if (status.type() == std::filesystem::file_type::directory)
    return fail(MeasurementFault::kIsFolder, {}, "is a folder, not a file");
  if (status.type() != std::filesystem::file_type::regular)
    return fail(MeasurementFault::kNotRegularFile, {},
                "is not a regular file (a device, a pipe or a socket)");
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return cannotRead(ec.message());
  auto tooLarge = [&](std::uintmax_t bytes) {
    const std::string cap_MiB = mebibytes(static_cast<double>(maxBytes));
    return fail(MeasurementFault::kFileOverCap,
                {std::to_string(bytes), cap_MiB, std::to_string(maxBytes)},
                std::to_string(bytes) + " bytes is more than the " + cap_MiB + " MiB (" +
                    std::to_string(maxBytes) + " bytes) " + std::string(kind) + " may hold");
  };
  if (size > maxBytes) return tooLarge(size);

  errno = 0;
  File file = openFile(path, false);
  if (!file) {
    const std::string reason = systemReason(errno);
    return fail(MeasurementFault::kCannotOpen, {reason}, "cannot be opened: " + reason);
  }
  // Read to the cap and one byte beyond, so a file that grew since its size was
  // looked at is still refused rather than read without end.
  std::string text;
  // The spare byte lets a file of unchanged size reach its end without the buffer growing.
  text.resize(static_cast<std::size_t>(size) + 1);
  std::size_t got = 0;
  for (;;) {
    if (got == text.size()) {
      if (text.size() > maxBytes) return tooLarge(got);
      // Doubles up to one byte past the cap: with a cap of 100 and a first size of 30 the buffer
      // goes 31, 62, 101, and a full 101 is refused.
      text.resize(std::min(2 * text.size(), maxBytes + 1));
    }
    errno = 0;
    const std::size_t n = std::fread(text.data() + got, 1, text.size() - got, file.get());
    got += n;
    if (n == 0) break;
  }
  // fread gives 0 both at the end and on failure; only ferror tells them apart.
  if (std::ferror(file.get())) return cannotRead(systemReason(errno));
  if (got > maxBytes) return tooLarge(got);
  text.resize(got);
  return {std::move(text), {}, {}};
}

std::optional<std::string> writeTextFile(const std::filesystem::path& path, std::string_view text) {
  const std::string name = utf8FromPath(path);
  errno = 0;
  File file = openFile(path, true);
  if (!file) return name + ": cannot be written: " + systemReason(errno);
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
  // Kept at once, since later calls may change errno.
  const int reason = errno;
  // Buffered bytes may reach the disk only at fclose, so a full disk can show first here.
  // release() keeps the deleter from closing a second time; after a failed write the deleter does
  // close the file.
  if (!written || std::fclose(file.release()) != 0)
    return name + ": cannot be written: " + systemReason(written ? errno : reason);
  return std::nullopt;
}

}  // namespace antenna::rf
