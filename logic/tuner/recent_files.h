#pragma once
// The File menu's recently used files and the names of exported files, kept
// here so both windows list and name them alike. Paths are UTF-8 strings as
// the window got them; the newest comes first.
//   rememberFile({"b.s1p", "a.json"}, "a.json")          -> {"a.json", "b.s1p"}
//   exportFileName("/bench/coil 3.json", "smith", "svg")  -> "/bench/coil 3-smith.svg"
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "logic/tuner/html_report.h"

namespace antenna::tuner {

// Enough to find last week's files without the menu running off the screen.
inline constexpr std::size_t kMaxRecentFiles = 8;

// `path` moved (or put) to the front, listed once, at most `cap` entries. The
// same file named twice differs only in its folder separators ("a\b" and
// "a/b" on Windows) or, on Windows, in letter case: `caseBlind` says which.
// An empty path leaves the list as it is.
std::vector<std::string> rememberFile(std::vector<std::string> list, std::string_view path,
                                      bool caseBlind = false, std::size_t cap = kMaxRecentFiles);

// `path` taken out (a file that could not be opened any more).
std::vector<std::string> forgetFile(std::vector<std::string> list, std::string_view path,
                                    bool caseBlind = false);

// A file named after `base` (a design's or measurement's path, or what the
// user typed in a save dialog) for one export: its extension replaced by
// "-what.extension". `what` empty: only the extension changes. An empty base
// gives "antenna_tuner...".
std::string exportFileName(std::string_view base, std::string_view what,
                           std::string_view extension);

// The short name each plot's exported files carry: "smith", "impedance",
// "return-loss", "current".
std::string_view plotFileTag(TunerPlot plot);

}  // namespace antenna::tuner
