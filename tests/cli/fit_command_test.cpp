// The terminal form, antenna_calc fit FILE, as a person at a shell runs it:
// the table, the plots in the folder given and nowhere else, the request's
// answer with --json, and a message naming the path with status 1 for a file
// that cannot be read, before anything is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc_process.h"
#include "measured_antenna.h"

namespace antenna::testing {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Runs the program with the fit command and checks what a user at a shell would see: output lines,
// error text, exit status and the files left on disk. runFit collects all of that in one FitRun,
// and the tests only compare it with what they expect. Most inputs are a noisy sweep of one known
// coil, written by coilFile into a scratch folder, so the right answer is known beforehand. Folder
// listings, taken before and after where needed, show what was written. Between them the tests pin
// status 0 for success, 1 for a path that cannot be used, 2 for a wrong command line and 3 for
// data that are no coil.
struct FitRun {
  // None of the statuses the tests expect is -1, so a result that was never filled in cannot pass
  // for a success.
  int status = -1;
  std::vector<std::string> out;
  std::string errors;
};

// Output is read to its end before the wait: a program that fills a pipe nobody empties would
// block on its write while the test waited for its exit. The list is taken by value, so putting
// "fit" in front leaves the caller's copy alone; an empty list runs the bare command.
FitRun runFit(std::vector<std::string> args) {
  args.insert(args.begin(), "fit");
  CalcProcess calc(args, {Output::Pipe, /*captureErrors=*/true});
  calc.closeInput();
  FitRun result;
  result.out = calc.readAllLines();
  result.status = calc.wait();
  result.errors = calc.errors();
  return result;
}

// Lists the direct entries, files and folders alike, without going deeper. A set is used because a
// directory iterator gives its entries in no fixed order. A folder that does not exist throws,
// which fails the test.
std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // The UTF-8 bytes are copied one by one, so non-ASCII names compare equal to the literals
    // whatever the platform's own narrow encoding is.
    const std::u8string name = entry.path().filename().u8string();
    names.emplace(name.begin(), name.end());
  }
  return names;
}

// Binary mode keeps line endings as they are on disk. A file that cannot be opened gives empty
// text, so the content checks of the callers fail on it.
std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// In henry, ohm and farad. Its self-resonance is about 115 MHz, far above the 30 MHz where
// coilFile ends its sweep.
const TestCoil kCoil{635.61e-9, 0.31, 3e-12};

// 201 points over 29 MHz lie 0.145 MHz apart. The error is 0.1 % of |Z| and the seed is fixed.
std::string coilFile(const ScratchFolder& folder, const std::string& name = "coil.s1p") {
  const auto samples = sweepOf(
      1e6, 30e6, 201, [](double f) { return coilImpedance(kCoil, f); }, 1e-3, 5);
  return folder.write(name, measurementText(samples, TextFormat::TouchstoneZRIinMHz));
}

// Finds the first line made of two blanks, the label and a blank. The closing blank keeps "L" from
// matching a longer word that begins with L. The pointer is into the caller's vector and holds
// only while that vector is unchanged; with no match it is null.
const std::string* rowStarting(const std::vector<std::string>& lines, const std::string& label) {
  for (const std::string& line : lines)
    if (line.rfind("  " + label + " ", 0) == 0) return &line;
  return nullptr;
}

TEST(CliFitCommand, PrintsTheFitAsAnAlignedTable) {
  ScratchFolder folder("fit-table");
  const std::string path = coilFile(folder);
  const FitRun r = runFit({path});
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.errors, "");
  ASSERT_FALSE(r.out.empty());
  EXPECT_EQ(r.out[0], path + " (touchstone 1, Z, 201 points)");

  // Each number with its uncertainty, the "+/-" in one column.
  struct Expected {
    const char* label;
    // In the unit of the row, not in SI units: 635.61 for an inductance printed in nH.
    double truth;
    const char* unit;
  };
  const Expected numbers[] = {
      {"L", 635.61, "nH"},
      {"R at 13.56 MHz", 0.31, "ohm"},
      {"Cant", 3, "pF"},
      {"self-resonance", 1 / (2 * std::numbers::pi * std::sqrt(kCoil.L_H * kCoil.C_F)) / 1e6,
       "MHz"},
  };
  // npos stands for "no row seen yet": the first row sets the column and the later ones must match
  // it.
  std::size_t column = std::string::npos;
  for (const Expected& e : numbers) {
    SCOPED_TRACE(e.label);
    const std::string* line = rowStarting(r.out, e.label);
    ASSERT_NE(line, nullptr);
    const std::size_t pm = line->find(" +/- ");
    ASSERT_NE(pm, std::string::npos) << *line;
    if (column == std::string::npos) column = pm;
    EXPECT_EQ(pm, column) << *line;
    // The separator with its blanks is five characters long, so the text from there on starts with
    // the uncertainty, followed by the unit.
    std::istringstream fields(line->substr(pm + 5));
    std::string unit;
    double sigma = 0;
    fields >> sigma >> unit;
    EXPECT_EQ(unit, e.unit);
    // Parsing starts after the two blanks and the label; otherwise the 13.56 in "R at 13.56 MHz"
    // could be taken for the value. It stops at the blank before "+/-".
    const double value = std::stod(line->substr(2 + std::string(e.label).size()));
    EXPECT_GT(sigma, 0);
    // The allowance is four times the uncertainty the row itself states, so a row that claims too
    // much precision fails.
    EXPECT_NEAR(value, e.truth, 4 * sigma + 1e-9 * e.truth) << *line;
  }
  for (const char* label : {"residual", "band", "points"})
    EXPECT_NE(rowStarting(r.out, label), nullptr) << label;
  EXPECT_NE(rowStarting(r.out, "band")->find("1 to 30 MHz"), std::string::npos);
  EXPECT_NE(rowStarting(r.out, "points")->find("201 used, 0 dropped"), std::string::npos);
}

TEST(CliFitCommand, JsonIsTheRequestsAnswerAndOptionsAreItsKeys) {
  ScratchFolder folder("fit-json");
  const std::string path = coilFile(folder);
  const FitRun plain = runFit({path, "--json"});
  // Options stand on both sides of the path, and a value comes once as the next argument and once
  // after "=", so both spellings and any mix of order are exercised.
  const FitRun options = runFit({"--band", "2,20", path, "--skin", "--delay-ps=0", "--json"});
  ASSERT_EQ(plain.status, 0);
  ASSERT_EQ(options.status, 0);
  ASSERT_EQ(plain.out.size(), 1u);
  ASSERT_EQ(options.out.size(), 1u);
  const auto answers = answersTo(json({{"request", "fit"}, {"path", path}}).dump() + "\n" +
                                 json({{"request", "fit"},
                                       {"path", path},
                                       {"band_MHz", {2, 20}},
                                       {"skin", true},
                                       {"delay_ps", 0}})
                                     .dump() +
                                 "\n");
  ASSERT_EQ(answers.size(), 2u);
  // Compared as parsed JSON, so spacing and the order of keys do not matter.
  EXPECT_EQ(json::parse(plain.out[0]), answers[0]);
  EXPECT_EQ(json::parse(options.out[0]), answers[1]);
  // The band used: the lowest and highest points inside the band asked for.
  EXPECT_NEAR(answers[1]["band_MHz"][0].get<double>(), 2, 0.145);
  // The tolerance is one step of the sweep. With points at 1 + 0.145 k MHz, the band from 2 to 20
  // keeps k = 7 (2.015 MHz) to k = 131 (19.995 MHz).
  EXPECT_NEAR(answers[1]["band_MHz"][1].get<double>(), 20, 0.145);
  EXPECT_GT(answers[1]["points"]["outside_band"].get<int>(), 0);
  EXPECT_TRUE(answers[1].contains("skin"));
}

TEST(CliFitCommand, SvgGoesIntoTheFolderGivenAndNowhereElse) {
  ScratchFolder folder("fit-svg");
  const std::string path = coilFile(folder);
  // Taken before the first run, so that the comparison at the end shows anything added to the
  // working folder.
  const std::set<std::string> here = namesIn(fs::current_path());
  const fs::path out = folder.path() / "plots";
  // Made when missing, then written again over the first plots.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    const FitRun r = runFit({path, "--svg", folder.utf8(out)});
    ASSERT_EQ(r.status, 0) << r.errors;
    // The sets must be equal, so a temporary file left behind fails as surely as a missing plot.
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"coil.s1p", "plots"}));
    EXPECT_EQ(namesIn(out), (std::set<std::string>{"smith.svg", "impedance.svg"}));
    for (const char* name : {"smith.svg", "impedance.svg"}) {
      const std::string svg = fileText(out / name);
      EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg", 0), 0u) << name;
      EXPECT_NE(svg.find("</svg>"), std::string::npos) << name;
      EXPECT_NE(svg.find("fitted coil"), std::string::npos) << name;
      bool listed = false;
      for (const std::string& line : r.out)
        listed = listed || line == "  " + folder.utf8(out / name);
      EXPECT_TRUE(listed) << name << " not listed under plots";
    }
  }
  EXPECT_EQ(namesIn(fs::current_path()), here) << "something was written in the working folder";
}

TEST(CliFitCommand, PathsInAnyScriptWork) {
  ScratchFolder folder("fit-utf8");
  fs::create_directory(folder.path() / ScratchFolder::utf8Path("\xe6\xb5\x8b\xe9\x87\x8f"));
  // The file name also holds a blank, so the path must reach the program as one argument.
  const std::string path = coilFile(
      folder, "\xe6\xb5\x8b\xe9\x87\x8f/\xe7\xba\xbf\xe5\x9c\x88 1.s1p");  // 测量/线圈 1.s1p
  const fs::path out = folder.path() / ScratchFolder::utf8Path("\xe5\x9b\xbe");  // 图
  const FitRun r = runFit({path, "--svg", folder.utf8(out), "--json"});
  ASSERT_EQ(r.status, 0) << r.errors;
  ASSERT_EQ(r.out.size(), 1u);
  const json answer = json::parse(r.out[0]);
  // The path must come back byte for byte, which a lossy conversion on the way would break.
  EXPECT_EQ(answer["measurement"]["name"], path);
  EXPECT_EQ(answer["files"].size(), 2u);
  EXPECT_EQ(namesIn(out), (std::set<std::string>{"smith.svg", "impedance.svg"}));
}

struct Unreadable {
  const char* what;
  std::string path;
  // The text without the "antenna_calc: " prefix; with --json the same text is the whole value of
  // "error".
  std::string message;
};

TEST(CliFitCommand, AFileThatCannotBeReadIsNamedAndNothingIsWritten) {
  ScratchFolder folder("fit-bad");
  const std::string missing = folder.utf8(folder.path() / "gone.s1p");
  const std::string picture =
      folder.write("picture.s1p", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  const std::string huge = folder.write("huge.s1p", "");
  // One byte over the cap: 64 * 2^20 = 67108864, plus 1. Resizing sets the length without the test
  // having to write the content.
  fs::resize_file(fs::path(huge), (std::uintmax_t{64} << 20) + 1);
  const std::string broken = folder.write("broken.s1p", "# MHz Z RI R 50\n1 0.1 0.2\n2 0.1 x\n");
  const std::string subfolder = folder.utf8(folder.path() / "sub");
  fs::create_directory(fs::path(subfolder));
  const std::vector<Unreadable> cases = {
      {"no such file", missing, missing + ": no such file"},
      {"a folder", subfolder, subfolder + ": is a folder, not a file"},
      {"a binary file", picture,
       picture + ":2:1: byte 0x1A is not text: this is not a measurement file"},
      {"over the cap", huge,
       huge + ": 67108865 bytes is more than the 64 MiB (67108864 bytes) a measurement file may "
              "hold"},
      {"a reader fault", broken, broken + ":3:7: 'x' is not a number"},
  };
  // Taken after all the bad inputs exist and before any run, so only what the program makes can
  // change it.
  const std::set<std::string> before = namesIn(folder.path());
  const std::string out = folder.utf8(folder.path() / "plots");
  for (const Unreadable& c : cases) {
    SCOPED_TRACE(c.what);
    const FitRun r = runFit({c.path, "--svg", out});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(r.errors, "antenna_calc: " + c.message + "\n");
    // With --json the error goes to standard output as one JSON line, where a script reading
    // answers will find it.
    const FitRun j = runFit({c.path, "--json"});
    EXPECT_EQ(j.status, 1);
    ASSERT_EQ(j.out.size(), 1u);
    EXPECT_EQ(json::parse(j.out[0]), json({{"error", c.message}}));
    EXPECT_EQ(namesIn(folder.path()), before) << "the plot folder was made all the same";
  }
}

TEST(CliFitCommand, APlotFolderThatIsAFileIsRefusedBeforeAnythingRuns) {
  ScratchFolder folder("fit-taken");
  const std::string path = coilFile(folder);
  const std::string taken = folder.write("taken", "my notes");
  const FitRun r = runFit({path, "--svg", taken});
  // Status 1 and not 2: the command line is well formed, and it is the path on disk that does not
  // fit.
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.empty());
  EXPECT_EQ(r.errors, "antenna_calc: " + taken + ": is a file, not a folder for the plots\n");
  EXPECT_EQ(fileText(fs::path(taken)), "my notes");
  EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"coil.s1p", "taken"}));
}

TEST(CliFitCommand, WrongCommandLinesGetStatusTwo) {
  ScratchFolder folder("fit-usage");
  const std::string path = coilFile(folder);
  // In turn: no file, two files, a band upside down, a band of one number, a delay that is no
  // number, an option without its value, a flag given a value, and an unknown option.
  const std::vector<std::vector<std::string>> lines = {
      {},
      {path, path},
      {path, "--band", "5,1"},
      {path, "--band", "5"},
      {path, "--delay-ps", "soon"},
      {path, "--svg"},
      {path, "--json=yes"},
      {path, "--frobnicate"},
  };
  for (const auto& args : lines) {
    std::string shown;
    for (const std::string& a : args) shown += " " + a;
    SCOPED_TRACE(shown);
    const FitRun r = runFit(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
    // Only the start of the message is held, so the wording of each fault may change.
    EXPECT_EQ(r.errors.rfind("antenna_calc: fit: ", 0), 0u) << r.errors;
  }
  const FitRun help = runFit({"--help"});
  EXPECT_EQ(help.status, 0);
  std::string all;
  for (const std::string& line : help.out) all += line + "\n";
  for (const char* needle : {"antenna_calc fit FILE", "\"request\": \"fit\"",
                             "\"request\": \"judge\"", "--svg DIR", "not_a_coil"})
    EXPECT_NE(all.find(needle), std::string::npos) << needle;
}

TEST(CliFitCommand, DataThatAreNoCoilGetStatusThreeAndTheReason) {
  ScratchFolder folder("fit-capacitor");
  // 0.5 ohm in series with 100 pF: the reactance runs from about -1592 ohm at 1 MHz to -53 ohm at
  // 30 MHz and is negative all the way, as no coil's is below its self-resonance.
  const auto samples = sweepOf(
      1e6, 30e6, 101, [](double f) { return Complex(0.5, -1 / (omega(f) * 100e-12)); }, 1e-3, 3);
  const std::string path =
      folder.write("capacitor.s1p", measurementText(samples, TextFormat::TouchstoneZRIinMHz));
  const FitRun r = runFit({path});
  EXPECT_EQ(r.status, 3);
  ASSERT_GE(r.out.size(), 2u);
  EXPECT_EQ(r.out[1].rfind("  not a coil: ", 0), 0u) << r.out[1];
  // A refused fit must not print an inductance that could be taken for a result.
  EXPECT_EQ(rowStarting(r.out, "L"), nullptr);
}

}  // namespace
}  // namespace antenna::testing
