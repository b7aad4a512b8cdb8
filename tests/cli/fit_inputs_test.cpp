// Untidy and bad inputs of the fit and judge requests: each row is a request
// and the one error line it must get, naming the file (with the reader's line
// and column) or the key and the rule. The next request is answered as usual.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calc_process.h"
#include "measured_antenna.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace antenna::testing {
namespace {

using nlohmann::json;

// Feeds fit and judge requests to the program as lines of JSON and compares the answers, mostly
// for input that is wrong or untidy. badInputs writes the files it needs and pairs each request
// with its exact error text; the first test sends all of them in one input, with a harmless
// request after each. The others cover a file without read permission, odd but readable files that
// must still give the right coil, and a file of seed lines. Paths in the requests point into a
// scratch folder, so that folder has to stay alive until the answers are in.
struct BadInput {
  // Shown in the trace when a row fails; it is not sent.
  const char* what;
  json request;
  std::string error;  // the whole error text
};

// Adds the request's kind to the other keys, so {"path": p} becomes {"path": p, "request": "fit"}.
// The argument must be an object; a row without keys passes json::object().
json fit(json keys) {
  keys["request"] = "fit";
  return keys;
}

// The same for a tuned antenna, whose rows also carry the matching network.
json judge(json keys) {
  keys["request"] = "judge";
  return keys;
}

// Two points, in units of the 50 ohm reference: 0.08 is 4 ohm at 1 MHz and 0.16 is 8 ohm at 2 MHz,
// as about 640 nH would give. It reads without a fault, so the error in a row that uses it comes
// from elsewhere. It ends far below 13.56 MHz, which the last judge row depends on.
const char* const kCoilText = "# MHz Z RI R 50\n1 0.001 0.08\n2 0.001 0.16\n";

// Writes the files into the folder and builds the rows from their real paths, as the same path has
// to appear in the request and in the error text.
std::vector<BadInput> badInputs(const ScratchFolder& folder) {
  // Only the name is made; no file is ever written there.
  const std::string missing = folder.utf8(folder.path() / "gone.s1p");
  const std::string dir = folder.utf8(folder.path());
  // A picture saved with the wrong name: its fourth byte is a control byte on
  // line 2 (after the "\r\n" of its signature).
  const std::string picture =
      folder.write("picture.s1p", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  // The file is first created empty, because resize_file throws on a path that does not exist. The
  // stream lives in a block of its own, so it is closed before the size is changed.
  const std::string huge = folder.utf8(folder.path() / "huge.s1p");
  { std::ofstream(std::filesystem::path(huge)); }
  std::filesystem::resize_file(std::filesystem::path(huge), (std::uintmax_t{64} << 20) + 1);
  const std::string good = folder.write("coil.s1p", kCoilText);
  // A little-endian byte order mark and then "# MHz" with two bytes to each character: 2 + 5 * 2 =
  // 12. The length is given because a plain literal would end at its first zero byte.
  const std::string utf16 = folder.write("wide.s1p", std::string("\xFF\xFE#\0 \0M\0H\0z\0", 12));

  // Columns count from 1: in "13.56 1 x" the x is the ninth character, and the value missing from
  // "2e6,1" is reported at column 6, just past the end. Text sent in the request is called by its
  // key, "touchstone" or "csv", unless "name" gives another. Faults in nested keys are named by
  // their dotted path. The judge rows also fix an order: a missing or wrong key is reported even
  // though the sweep misses the carrier, and only the row with valid keys gets the message about
  // the sweep.
  return {
      // Files
      {"no such file", fit({{"path", missing}}), missing + ": no such file"},
      {"a folder", fit({{"path", dir}}), dir + ": is a folder, not a file"},
      {"a binary file", fit({{"path", picture}}),
       picture + ":2:1: byte 0x1A is not text: this is not a measurement file"},
      {"one byte over the 64 MiB cap", fit({{"path", huge}}),
       huge + ": 67108865 bytes is more than the 64 MiB (67108864 bytes) a measurement file "
              "may hold"},
      {"UTF-16 text", fit({{"path", utf16}}),
       utf16 + ":1:1: the file is UTF-16 text: save it as UTF-8 or plain ASCII"},
      {"empty path", fit({{"path", ""}}), "\"path\" must not be empty"},
      // The reader's faults at their line and column, under the name given
      {"a word among the numbers", fit({{"touchstone", "# MHz Z RI R 50\n13.56 1 x\n"}}),
       "touchstone:2:9: 'x' is not a number"},
      {"unknown unit, named text",
       fit({{"touchstone", "# THz Z RI\n13.56 1 2\n"}, {"name", "bench.s1p"}}),
       "bench.s1p:1:3: unknown frequency unit 'THz': Hz, kHz, MHz or GHz"},
      {"a frequency twice", fit({{"touchstone", "# MHz Z RI\n13.56 1 2\n13.56 1 2\n"}}),
       "touchstone:3:1: the frequency of line 2 again: each frequency is measured once"},
      {"a two-port not asked for", fit({{"touchstone", "# MHz Z RI\n13.56 1 2 3 4 5 6 7 8\n"}}),
       "touchstone:2:1: not one-port: a two-port file; its S11 is read only when asked for "
       "(port 2 then terminated in its reference)"},
      {"a table row short of a value", fit({{"csv", "f,R,X\n1e6,1,2\n2e6,1\n"}}),
       "csv:3:6: missing value: 2 of the 3 columns"},
      {"the same fault in a file",
       fit({{"path", folder.write("short.csv", "f,R,X\n1e6,1,2\n2e6,1\n")}}),
       folder.utf8(folder.path() / "short.csv") + ":3:6: missing value: 2 of the 3 columns"},
      // Keys
      {"no measurement", fit(json::object()),
       "the measurement is missing: give one of \"touchstone\", \"csv\", \"path\", \"lcr\""},
      {"two measurements", fit({{"path", good}, {"csv", "x"}}),
       "\"path\" cannot come with \"csv\": a request carries one measurement"},
      {"a name for a file", fit({{"path", good}, {"name", "x.s1p"}}),
       "\"name\" names a measurement given as text; a file is named by its path"},
      {"an empty name", fit({{"touchstone", kCoilText}, {"name", ""}}),
       "\"name\" must not be empty"},
      {"band upside down", fit({{"path", good}, {"band_MHz", {5, 1}}}),
       "\"band_MHz\" must be [f1, f2] with 0 <= f1 < f2 (got [5,1])"},
      {"band of one number", fit({{"path", good}, {"band_MHz", {5}}}),
       "\"band_MHz\" must be an array of 2 numbers"},
      {"skin as a word", fit({{"path", good}, {"skin", "yes"}}), "\"skin\" must be true or false"},
      {"two port extensions",
       fit({{"path", good},
            {"delay_ps", 1},
            {"cable", {{"length_m", 1}, {"velocity_factor", 0.66}}}}),
       "\"cable\" cannot come with \"delay_ps\": give the port extension once"},
      {"faster than light",
       fit({{"path", good}, {"cable", {{"length_m", 1}, {"velocity_factor", 1.5}}}}),
       "\"cable.velocity_factor\" must not be above 1 (got 1.5)"},
      {"cable without length", fit({{"path", good}, {"cable", {{"velocity_factor", 0.66}}}}),
       "\"cable.length_m\" is missing"},
      {"delay as text", fit({{"path", good}, {"delay_ps", "250"}}),
       "\"delay_ps\" must be a number"},
      {"unknown plot", fit({{"path", good}, {"plots", {"polar"}}}),
       "\"plots\" must list \"smith\" and/or \"impedance\" (got \"polar\")"},
      {"a plot twice", fit({{"path", good}, {"plots", {"smith", "smith"}}}),
       "\"plots\" names \"smith\" twice"},
      {"parts without a match", fit({{"path", good}, {"parts", {{"series", "E24"}}}}),
       "\"parts\" needs \"match\": standard values are chosen for a match"},
      {"unknown topology", fit({{"path", good}, {"match", {{"topology", "pi"}}}}),
       "\"match.topology\" must be one of \"single-ended\", \"differential\", \"balun\" (got "
       "\"pi\")"},
      {"unknown series",
       fit({{"path", good}, {"match", json::object()}, {"parts", {{"series", "E25"}}}}),
       "\"parts.series\" must be one of \"E3\", \"E6\", \"E12\", \"E24\", \"E48\", \"E96\", "
       "\"E192\" (got \"E25\")"},
      {"a balun ratio without a balun", fit({{"path", good}, {"match", {{"balun_ratio", 2}}}}),
       "\"match.balun_ratio\" applies only to \"topology\": \"balun\""},
      {"negative Q", fit({{"path", good}, {"match", {{"Q", -35}}}}),
       "\"match.Q\" must be greater than 0 (got -35)"},
      {"unknown key", fit({{"path", good}, {"colour", "red"}}), "unknown key \"colour\""},
      {"unknown key in the match", fit({{"path", good}, {"match", {{"q", 35}}}}),
       "unknown key \"match.q\""},
      {"LCR reading without R", fit({{"lcr", {{"f_MHz", 13.56}, {"L_nH", 1500}}}}),
       "\"lcr.R_ohm\" is missing"},
      {"LCR reading at 0 Hz", fit({{"lcr", {{"f_MHz", 0}, {"L_nH", 1500}, {"R_ohm", 1}}}}),
       "\"lcr.f_MHz\" must be greater than 0 (got 0)"},
      {"LCR reading with a port extension",
       fit({{"lcr", {{"f_MHz", 13.56}, {"L_nH", 1500}, {"R_ohm", 1}}}, {"delay_ps", 30}}),
       "\"delay_ps\" does not apply to an LCR reading (the meter compensates its own leads)"},
      {"LCR reading with a band",
       fit({{"lcr", {{"f_MHz", 13.56}, {"L_nH", 1500}, {"R_ohm", 1}}}, {"band_MHz", {1, 2}}}),
       "\"band_MHz\" needs a sweep; an LCR reading is one point"},
      // Judge
      {"judge without the network", judge({{"path", good}}), "\"network\" is missing"},
      {"judge without Rext", judge({{"path", good}, {"network", {{"C1_pF", 20}, {"C2_pF", 30}}}}),
       "\"network.Rext_ohm\" is missing"},
      {"judge with a coil in the network",
       judge({{"path", good},
              {"network",
               {{"Rext_ohm", 1}, {"C1_pF", 20}, {"C2_pF", 30}, {"coil", json::object()}}}}),
       "unknown key \"network.coil\""},
      {"judge of an LCR reading",
       judge({{"lcr", {{"f_MHz", 13.56}, {"L_nH", 1500}, {"R_ohm", 1}}},
              {"network", {{"Rext_ohm", 1}, {"C1_pF", 20}, {"C2_pF", 30}}}}),
       "\"lcr\" is one reading of a coil; a tuned antenna is judged from a sweep"},
      {"a window of a right angle",
       judge({{"path", good},
              {"network", {{"Rext_ohm", 1}, {"C1_pF", 20}, {"C2_pF", 30}}},
              {"window", {{"phase_deg", 90}}}}),
       "\"window.phase_deg\" must be below 90 (got 90)"},
      {"a sweep that misses the carrier",
       judge({{"path", good}, {"network", {{"Rext_ohm", 1}, {"C1_pF", 20}, {"C2_pF", 30}}}}),
       good + ": the sweep, 1 to 2 MHz, does not reach 13.56 MHz, where the window is judged"},
  };
}

TEST(CliFitInputs, EachBadInputGetsItsErrorAndTheNextLineIsAnswered) {
  ScratchFolder folder("fit-inputs");
  const std::vector<BadInput> rows = badInputs(folder);
  std::string input;
  // The second line is a valid request of another kind. It shows that a bad line neither ends the
  // program nor spoils the answer after it.
  for (const BadInput& row : rows) input += row.request.dump() + "\n{\"text\": \"7\"}\n";
  const auto answers = answersTo(input);
  // Must hold before the loop, which finds the answer to row i at 2i and that of the harmless
  // request at 2i + 1. One answer too many or too few would shift all the later ones.
  ASSERT_EQ(answers.size(), 2 * rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].what);
    // The whole object is compared, so an error that came with part of a result would fail too.
    EXPECT_EQ(answers[2 * i], json({{"error", rows[i].error}}));
    EXPECT_EQ(answers[2 * i + 1]["extended"]["general"], "7");
  }
}

#ifndef _WIN32
// Root reads any file whatever its mode, so the case needs an ordinary user.
TEST(CliFitInputs, UnreadableFileIsNamedWithTheReason) {
  if (geteuid() == 0) GTEST_SKIP() << "running as root: every file is readable";
  ScratchFolder folder("fit-unreadable");
  const std::string path = folder.write("locked.s1p", kCoilText);
  // Permissions are taken away only after the content is written, since an ordinary user could not
  // open the file for writing afterwards.
  std::filesystem::permissions(std::filesystem::path(path), std::filesystem::perms::none);
  const json answer = answerTo(fit({{"path", path}}).dump());
  // The reason at the end is the system's own text for the failed open, so this row also shows
  // that the cause is passed on and not replaced by a general message.
  EXPECT_EQ(answer, json({{"error", path + ": cannot be opened: Permission denied"}}));
}
#endif

// What an analyser's file may look like and still be read: the table of the
// reader's untidy cases lives with the reader; here a few of them come in
// through a path, as a user's file would.
TEST(CliFitInputs, UntidyFilesAreReadThroughAPath) {
  ScratchFolder folder("fit-untidy");
  std::string body;
  for (int i = 0; i < 41; ++i) {
    // 41 points in steps of 29 / 40 = 0.725 MHz, from 1 MHz at i = 0 to 30 MHz at i = 40.
    const double f = 1e6 + 29e6 * i / 40.0;
    const Complex Z = coilImpedance({1e-6, 0.5, 4e-12}, f);
    // The values are divided by 50 because the option lines below say R 50 and the reader
    // multiplies by it again. No noise is added, which is what allows the narrow tolerances
    // further down. The tab, the blanks, the comment after the data and the CRLF are the untidy
    // part.
    body += "  " + shortest(f / 1e6) + "\t" + shortest(Z.real() / 50) + " " +
            shortest(Z.imag() / 50) + " ! point " + std::to_string(i) + "\r\n";
  }
  struct Untidy {
    const char* what;
    std::string name, text;
    const char* warningMentions;  // "" for none
  };
  // In the second file the later option line has to be ignored with a warning: taken at its word,
  // it would turn the same numbers into S-parameters in GHz and give another coil. The third drops
  // the last two characters, the final "\r\n", and has its extension in capitals.
  const std::vector<Untidy> files = {
      {"blanks before #, lower case, CRLF, tabs, comments after data", "a.s1p",
       "! \xe6\xb5\x8b\xe9\x87\x8f (non-ASCII comment)\r\n   # mhz z ri r 50\r\n" + body, ""},
      {"option line twice", "b.s1p", "# MHz Z RI R 50\n# GHz S MA\n" + body, "option line"},
      {"no final newline", "c.S1P", "# MHz Z RI R 50\n" + body.substr(0, body.size() - 2), ""},
  };
  std::string input;
  for (const Untidy& f : files)
    input += fit({{"path", folder.write(f.name, f.text)}}).dump() + "\n";
  const auto answers = answersTo(input);
  ASSERT_EQ(answers.size(), files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(std::string(files[i].what) + ": " + answers[i].dump().substr(0, 400));
    ASSERT_TRUE(answers[i].contains("coil"));
    // The coil put in was 1 uH and 0.5 ohm, so each file must give 1000 nH however untidy it is.
    EXPECT_NEAR(answers[i]["coil"]["L_nH"].get<double>(), 1000, 1e-4);
    EXPECT_NEAR(answers[i]["coil"]["R_ohm"].get<double>(), 0.5, 1e-6);
    const std::string warnings = answers[i]["warnings"].dump();
    // A file that should pass quietly must have an empty list of warnings, not merely lack a
    // certain one. For the others it is enough that the expected words appear somewhere in the
    // list.
    if (*files[i].warningMentions == '\0')
      EXPECT_EQ(answers[i]["warnings"], json::array());
    else
      EXPECT_NE(warnings.find(files[i].warningMentions), std::string::npos);
  }
}

// The fuzzer's seed lines for these requests: each is answered with one line,
// an answer or an error, never an internal failure.
TEST(CliFitInputs, EverySeedLineGetsOneAnswer) {
  // Binary mode hands carriage returns and other odd bytes to the program just as they are in the
  // file.
  std::ifstream seeds(UNTIDY_FIT_REQUESTS_PATH, std::ios::binary);
  // Without this check a file that cannot be opened would give no lines and no answers, and the
  // counts below would agree on zero.
  ASSERT_TRUE(seeds) << UNTIDY_FIT_REQUESTS_PATH;
  std::string input, line;
  std::size_t count = 0;
  while (std::getline(seeds, line)) {
    // getline drops the newline, so it is put back; a last line without one is then ended like the
    // rest.
    input += line + "\n";
    // Empty lines are counted as well, so they too must be answered.
    ++count;
  }
  const auto answers = answersTo(input);
  ASSERT_EQ(answers.size(), count);
  for (const json& answer : answers) {
    const std::string text = answer.dump();
    EXPECT_EQ(text.find("internal failure"), std::string::npos) << text.substr(0, 300);
    // These four keys are the accepted outcomes: an error, a fitted coil, data that are no coil,
    // or a judgement. An answer with none of them fails even if it is valid JSON.
    EXPECT_TRUE(answer.contains("error") || answer.contains("coil") ||
                answer.contains("not_a_coil") || answer.contains("verdict"))
        << text.substr(0, 300);
  }
}

}  // namespace
}  // namespace antenna::testing
