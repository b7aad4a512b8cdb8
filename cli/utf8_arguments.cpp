#include "cli/utf8_arguments.h"

#ifdef _WIN32
// windows.h first: shellapi.h needs its types.
#include <windows.h>
// clang-format off
#include <shellapi.h>
// clang-format on
#endif

namespace antenna::cli {

#ifdef _WIN32
namespace {

std::string utf8FromWide(const wchar_t* wide) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string text(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
  text.pop_back();  // the terminating NUL
  return text;
}

}  // namespace

std::vector<std::string> utf8Arguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  if (wide != nullptr && count == argc) {
    for (int i = 0; i < count; ++i) arguments.push_back(utf8FromWide(wide[i]));
  } else {
    // Not expected; the narrow arguments are better than none.
    for (int i = 0; i < argc; ++i) arguments.emplace_back(argv[i]);
  }
  if (wide != nullptr) LocalFree(wide);
  return arguments;
}
#else
std::vector<std::string> utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}
#endif

}  // namespace antenna::cli
