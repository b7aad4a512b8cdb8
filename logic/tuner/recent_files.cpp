/*
 * Keeps a list of paths with the latest first, and builds the names of exported files.
 * rememberFile() has forgetFile() drop earlier spellings of a path before it puts the new one in
 * front; both rest on the comparison in sameFile(). Lists come in by value and go back as the
 * result, so no state is held here.
 */
#include "logic/tuner/recent_files.h"

#include <algorithm>
#include <cctype>

namespace antenna::tuner {
namespace {

// Compares byte by byte, with either separator read as '/'. Nothing is resolved on disk, so
// "a/../b" and "b" count as different files.
bool sameFile(std::string_view a, std::string_view b, bool caseBlind) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i] == '\\' ? '/' : a[i];
    char y = b[i] == '\\' ? '/' : b[i];
    if (caseBlind) {
      // ASCII only: a folder named in another script stays as typed.
      x = static_cast<char>(std::tolower(static_cast<unsigned char>(x)));
      y = static_cast<char>(std::tolower(static_cast<unsigned char>(y)));
    }
    if (x != y) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> forgetFile(std::vector<std::string> list, std::string_view path,
                                    bool caseBlind) {
  // Empty entries are dropped too, whatever the path is.
  std::erase_if(list,
                [&](const std::string& p) { return p.empty() || sameFile(p, path, caseBlind); });
  return list;
}

std::vector<std::string> rememberFile(std::vector<std::string> list, std::string_view path,
                                      bool caseBlind, std::size_t cap) {
  if (path.empty()) return list;
  list = forgetFile(std::move(list), path, caseBlind);
  list.insert(list.begin(), std::string(path));
  // The cut comes after the insertion, so it is the oldest entries at the back that go.
  if (list.size() > cap) list.resize(cap);
  return list;
}

std::string exportFileName(std::string_view base, std::string_view what,
                           std::string_view extension) {
  std::string name(base.empty() ? std::string_view("antenna_tuner") : base);
  // The extension is what follows the last dot of the last path element; a
  // leading dot (".bench") names a file, not an extension.
  const std::size_t slash = name.find_last_of("/\\");
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = name.rfind('.');
  // The comparison with start also protects a dot in a folder name: in "/v1.2/coil" the dot is at
  // 3 and start is 6, so nothing is cut.
  if (dot != std::string::npos && dot > start) name.resize(dot);
  if (!what.empty()) name += "-" + std::string(what);
  return name + "." + std::string(extension);
}

std::string_view plotFileTag(TunerPlot plot) {
  switch (plot) {
    case TunerPlot::kSmith:
      return "smith";
    case TunerPlot::kImpedance:
      return "impedance";
    case TunerPlot::kReturnLoss:
      return "return-loss";
    case TunerPlot::kCurrent:
      return "current";
  }
  return "plot";
}

}  // namespace antenna::tuner
