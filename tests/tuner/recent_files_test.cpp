// The recently used files and the exported files' names, shared by both windows.
#include "logic/tuner/recent_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace antenna::tuner {
namespace {

using List = std::vector<std::string>;

// Drives the recent-files list and the export names through tables of input and expected output.
// The list functions take a list and return a new one, so each row stands alone and no state
// passes between them. Paths are compared as text, with separators evened out and case ignored on
// request.
struct RememberCase {
  const char* what;
  List before;
  const char* path;
  // True where upper and lower case name the same file.
  bool caseBlind;
  std::size_t cap;
  List after;
};

// Lists run newest first, and the older spelling of a reopened file gives way to the new one. The
// old entry must go before the list is cut: with cap 3, reopening b in a, b, c gives b, a, c,
// whereas cutting b, a, b, c first would lose c.
const RememberCase kRememberCases[] = {
    {"first file", {}, "a.s1p", false, 8, {"a.s1p"}},
    {"newest first", {"a.s1p"}, "b.json", false, 8, {"b.json", "a.s1p"}},
    {"opened again moves to the front, listed once",
     {"a", "b", "c"},
     "c",
     false,
     8,
     {"c", "a", "b"}},
    {"already first stays alone at the front", {"a", "b"}, "a", false, 8, {"a", "b"}},
    {"the oldest falls off at the cap", {"a", "b", "c"}, "d", false, 3, {"d", "a", "b"}},
    {"moving within a full list drops nothing", {"a", "b", "c"}, "b", false, 3, {"b", "a", "c"}},
    {"a list longer than the cap (older settings) is cut",
     {"a", "b", "c", "d"},
     "e",
     false,
     2,
     {"e", "a"}},
    {"Windows separators name the same file",
     {"C:\\bench\\coil.s1p"},
     "C:/bench/coil.s1p",
     false,
     8,
     {"C:/bench/coil.s1p"}},
    {"case differs: two files where case counts",
     {"/b/Coil.s1p"},
     "/b/coil.s1p",
     false,
     8,
     {"/b/coil.s1p", "/b/Coil.s1p"}},
    {"case differs: one file where it does not",
     {"C:\\B\\Coil.S1P"},
     "c:\\b\\coil.s1p",
     true,
     8,
     {"c:\\b\\coil.s1p"}},
    {"an empty path is not remembered", {"a"}, "", false, 8, {"a"}},
    {"empty entries from a damaged setting are dropped", {"", "a", ""}, "b", false, 8, {"b", "a"}},
    {"duplicates from a damaged setting collapse", {"a", "x", "a"}, "a", false, 8, {"a", "x"}},
    {"non-ASCII names compared byte for byte",
     {"/测量/线圈.s1p"},
     "/测量/线圈.s1p",
     true,
     8,
     {"/测量/线圈.s1p"}},
};

TEST(RecentFiles, RememberTable) {
  for (const RememberCase& c : kRememberCases)
    EXPECT_EQ(rememberFile(c.before, c.path, c.caseBlind, c.cap), c.after) << c.what;
}

TEST(RecentFiles, ForgetRemovesEverySpellingOfThatFileOnly) {
  // Separator and case both differ here, yet the first two entries are one file when case is
  // ignored.
  EXPECT_EQ(forgetFile({"C:\\a\\x.json", "c:/A/X.json", "y.json"}, "C:/a/x.json", true),
            List{"y.json"});
  // With case counting, X.json is another file and stays.
  EXPECT_EQ(forgetFile({"/a/X.json", "/a/x.json"}, "/a/x.json", false), List{"/a/X.json"});
  EXPECT_EQ(forgetFile({"a"}, "b"), List{"a"});
}

struct NameCase {
  const char* base;
  const char* what;
  const char* extension;
  const char* name;
};

// What follows the last dot of the file name is replaced by the new extension, so a.b.json becomes
// a.b.html. A non-empty "what" is joined with a hyphen. An empty base falls back to antenna_tuner.
const NameCase kNameCases[] = {
    {"/bench/coil 3.json", "smith", "svg", "/bench/coil 3-smith.svg"},
    {"/bench/coil.s1p", "", "csv", "/bench/coil.csv"},
    {"report", "", "html", "report.html"},
    {"/bench.v2/coil", "current", "png", "/bench.v2/coil-current.png"},  // dot in a folder
    {"C:\\bench.v2\\coil", "current", "png", "C:\\bench.v2\\coil-current.png"},
    {"/bench/.hidden", "", "csv", "/bench/.hidden.csv"},  // a leading dot is the name
    {"/bench/a.b.json", "", "html", "/bench/a.b.html"},
    {"", "smith", "svg", "antenna_tuner-smith.svg"},
};

TEST(RecentFiles, ExportNameTable) {
  for (const NameCase& c : kNameCases)
    EXPECT_EQ(exportFileName(c.base, c.what, c.extension), c.name) << c.base;
}

// Two plots sharing a tag would get the same file name when exported from one design, and the
// second would land on the first.
TEST(RecentFiles, EveryPlotHasItsOwnTag) {
  const TunerPlot plots[] = {TunerPlot::kSmith, TunerPlot::kImpedance, TunerPlot::kReturnLoss,
                             TunerPlot::kCurrent};
  for (TunerPlot a : plots)
    for (TunerPlot b : plots)
      if (a != b) {
        EXPECT_NE(plotFileTag(a), plotFileTag(b));
      }
}

}  // namespace
}  // namespace antenna::tuner
