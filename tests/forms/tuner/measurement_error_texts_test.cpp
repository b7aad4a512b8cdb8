// Untidy measurement files opened as the window opens them: the English text
// is the reader's message word for word, the Chinese one says the same with
// every number and quoted token of it, in Chinese words.
#include "forms/tuner/measurement_error_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "forms/tuner/tuner_document.h"
#include "logic/tuner/measurement_load.h"

namespace antenna::forms::tuner {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using antenna::rf::MeasurementError;
using antenna::rf::MeasurementFault;

// One row of the table below. The name is part of the case, as its extension is what the file is
// opened under: the same two-port line stands in coil.s1p and in amp.s2p. The what only labels
// failures through SCOPED_TRACE.
struct UntidyFile {
  const char* what;
  const char* name;
  // A std::string and not a pointer, since two rows hold NUL bytes: with the s suffix on the
  // literal its full length is kept, where a plain C string would end at the first NUL.
  std::string text;
};

// Each row must be refused when loaded as a coil. A row that loads after all fails in
// expectWordedInBoth, so a new untidy file needs only a row here. The names repeat because the
// test writes, loads and checks one row before it writes the next.
const std::vector<UntidyFile> kUntidyFiles = {
    {"empty file", "coil.s1p", ""},
    {"unknown option", "coil.s1p", "# MHz S XY\n"},
    {"unknown frequency unit", "coil.s1p", "# THz Z RI\n13.56 0.02 1.2\n"},
    {"unknown parameter", "coil.s1p", "# MHz T RI\n13.56 0.02 1.2\n"},
    {"hybrid parameters", "coil.s1p", "# MHz H RI\n13.56 1 0\n"},
    {"unit given twice", "coil.s1p", "# MHz S RI kHz\n"},
    {"R without its value", "coil.s1p", "# MHz S RI R\n13.56 0 0\n"},
    {"R of zero", "coil.s1p", "# MHz S RI R 0\n13.56 0 0\n"},
    {"option line after data", "coil.s1p", "13.56 0 0\n# MHz S RI\n"},
    {"a number that is not one", "coil.s1p", "# MHz Z RI\n13.56 0.02 1,2\n"},
    {"inf", "coil.s1p", "# MHz S RI\n13.56 inf 0\n"},
    {"beyond a double", "coil.s1p", "# MHz S RI\n13.56 1e999 0\n"},
    {"cut short", "coil.s1p", "# MHz Z RI\n13.56 0.02\n"},
    {"a two-port line in a one-port file", "coil.s1p",
     "# MHz S RI\n13.56 0.5 0 0.1 0 0.1 0 0.2 0\n"},
    {"two-port by its name", "amp.s2p", "# MHz S RI\n13.56 0.5 0 0.1 0 0.1 0 0.2 0\n"},
    {"four ports by the name", "four.s4p", "# MHz S RI\n13.56 0 0\n"},
    {"comments only", "coil.s1p", "! nothing\n# MHz S RI\n"},
    {"NUL byte", "coil.s1p", "# MHz S RI\n13.56 0\0 0\n"s},
    {"UTF-16", "coil.s1p", "\xFF\xFE#\0 \0M\0"s},
    {"line too long", "coil.s1p", "! " + std::string(70000, 'x') + "\n13.56 0 0\n"},
    {"frequency repeated", "coil.s1p", "# MHz Z RI\n13.56 0.02 1.2\n14 0.02 1.3\n13.56 0.03 1.2\n"},
    {"open circuit", "coil.s1p", "# MHz S MA\n13.56 1 0\n"},
    {"negative frequency", "coil.s1p", "# MHz S RI\n-13.56 0 0\n"},
    {"unknown version", "coil.s1p", "[Version] 3.0\n"},
    {"keyword in a 1.x file", "coil.s1p", "# MHz S RI\n[Number of Ports] 1\n"},
    {"unknown keyword", "coil.s1p", "[Version] 2.0\n[Number of Ports] 1\n[Colour] red\n"},
    {"port count not a number", "coil.s1p", "[Version] 2.0\n[Number of Ports] two\n"},
    {"keyword again", "coil.s1p", "[Version] 2.0\n[Number of Ports] 1\n[Number of Ports] 1\n"},
    {"reference before the ports", "coil.s1p", "[Version] 2.0\n[Reference] 50\n"},
    {"fewer points than counted", "coil.s1p",
     "[Version] 2.0\n# MHz Z RI\n[Number of Ports] 1\n[Number of Frequencies] 3\n"
     "[Network Data]\n13.56 1 60\n14 1 62\n[End]\n"},
    {"more points than counted", "coil.s1p",
     "[Version] 2.0\n# MHz Z RI\n[Number of Ports] 1\n[Number of Frequencies] 1\n"
     "[Network Data]\n13.56 1 60\n14 1 62\n[End]\n"},
    {"information not closed", "coil.s1p",
     "[Version] 2.0\n# MHz Z RI\n[Number of Ports] 1\n[Number of Frequencies] 1\n"
     "[Network Data]\n13.56 1 60\n[Begin Information]\n"},
    {"too many frequencies", "coil.s1p",
     "[Version] 2.0\n[Number of Ports] 1\n[Number of Frequencies] 1000001\n"},
    {"no network data", "coil.s1p", "[Version] 2.0\n[Number of Ports] 1\n"},
    {"table: unknown unit", "sweep.csv", "Frequency (THz),R,X\n1,2,3\n"},
    {"table: unknown phase unit", "sweep.csv", "Frequency (Hz),|Z|,Phase (grad)\n1,2,3\n"},
    {"table: not an impedance", "sweep.csv", "Frequency (Hz),Cp,D\n1,2,3\n"},
    {"table: missing value", "sweep.csv", "Freq,R,X\n1,2\n"},
    {"table: empty field", "sweep.csv", "1,,3\n"},
    {"table: text after the data", "sweep.csv", "1,2,3\nend of data\n"},
    {"table: four columns without a header", "sweep.csv", "1,2,3,4\n"},
};

// A Chinese text may keep these as they are: units, formats and Touchstone's
// own words.
const std::set<std::string> kKeptWords = {"Hz",    "kHz",  "MHz",   "GHz",  "MiB",  "UTF",
                                          "ASCII", "ohm",  "mohm",  "kohm", "Mohm", "deg",
                                          "rad",   "Full", "Lower", "Upper"};

// Collects one capture group of every match, left to right and with repeats kept, which the number
// count below relies on. Group 0 is the whole match.
std::vector<std::string> matches(const std::string& text, const std::regex& pattern, int group) {
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
       it != std::sregex_iterator(); ++it)
    out.push_back((*it)[group].str());
  return out;
}

// The English reason's numbers and quoted tokens are all in the Chinese one,
// which has no English words but those kept.
void expectSaysTheSame(const std::string& english, const std::string& chinese) {
  // A decimal such as 13.56 is one token and so is a hexadecimal 0x1F. Signs, commas and exponents
  // split: 1,2 gives 1 and 2, and 1e999 gives 1 and 999. Both languages are split alike, so the
  // pieces still compare.
  static const std::regex number("[0-9]+(\\.[0-9]+)?(x[0-9A-F]+)?");
  // An opening quote counts only at the start or after a space or bracket, so the apostrophe in a
  // word like "file's" opens nothing. The lookahead leaves the character after the closing quote
  // unread, so that a space there can also lead in the next quoted token. Group 2 is the text
  // between the quotes.
  static const std::regex quotedEnglish("(^|[\\s(])'([^']*)'(?=[\\s:,;)]|$)");
  static const std::regex quotedChinese("\u201C[^\u201D]*\u201D");
  static const std::regex keyword("\\[[^\\]]*\\]");
  static const std::regex word("[A-Za-z]+");
  // A multiset, so that each English number uses up one Chinese one. For "2:12: '1,2' is not a
  // number" the English gives 2, 12, 1, 2, and the Chinese text must show 2 twice; a plain set
  // would accept one 2 for both. Extra numbers in the Chinese text are let through.
  std::multiset<std::string> numbers;
  for (const std::string& n : matches(chinese, number, 0)) numbers.insert(n);
  for (const std::string& n : matches(english, number, 0)) {
    const auto found = numbers.find(n);
    EXPECT_NE(found, numbers.end()) << n << " missing from " << chinese;
    // Erases by iterator to take away a single copy; erasing by value would drop all equal
    // numbers. The check is needed because EXPECT_NE carries on after a failure, and end() must
    // not be erased.
    if (found != numbers.end()) numbers.erase(found);
  }
  for (const std::string& q : matches(english, quotedEnglish, 2))
    EXPECT_NE(chinese.find("\u201C" + q + "\u201D"), std::string::npos)
        << q << " missing from " << chinese;
  // Tokens quoted from the file and bracketed keywords may be English, so they go before the words
  // are checked. A space replaces them so that the letters on either side do not join into one
  // word.
  std::string words = std::regex_replace(chinese, quotedChinese, " ");
  words = std::regex_replace(words, keyword, " ");
  for (const std::string& w : matches(words, word, 0)) {
    // Words of one or two letters, such as R, X or RI, pass without a look at kKeptWords.
    if (w.size() >= 3) {
      EXPECT_TRUE(kKeptWords.contains(w)) << w << " in " << chinese;
    }
  }
}

class UntidyFiles : public testing::Test {
 protected:
  // The test's name in the directory keeps the tests of this fixture apart when they run side by
  // side. A directory left by a stopped run is no error to create_directories.
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("measurement_error_texts_" +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Binary mode keeps the bytes as given; text mode on Windows would write \r\n for \n. The stream
  // is a temporary, closed at the end of its statement, so the file is complete before its path is
  // returned. Writing the same name again replaces the content.
  std::string write(const char* name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return path(name);
  }
  // Only builds the name, so it also serves for a file that must not exist. Callers compare this
  // same string with the start of the messages.
  std::string path(const char* name) const { return (dir_ / name).lexically_normal().string(); }
  fs::path dir_;
};

// Each file's error in both languages; the place is the path and its line
// and column, which both texts start with.
void expectWordedInBoth(const antenna::tuner::MeasurementLoad& load, const std::string& path) {
  // Leaves this helper only, so the caller's loop goes on with its next file.
  ASSERT_FALSE(load.measurement);
  EXPECT_NE(load.fault.fault, MeasurementFault::kUnworded) << load.error;
  EXPECT_EQ(measurementErrorText(load.fault, Language::kEnglish), load.error);
  const std::string chinese = measurementErrorText(load.fault, Language::kChinese);
  // Asserted because the next line cuts off the path by its length, which makes sense only if the
  // text starts with it.
  ASSERT_EQ(chinese.rfind(path, 0), 0u) << chinese;
  // The path is cut off as its directory's letters and digits would count as English words and
  // numbers. Line and column stay in and are compared.
  expectSaysTheSame(load.error.substr(path.size()), chinese.substr(path.size()));
}

TEST_F(UntidyFiles, AreRefusedInEitherLanguageWithTheReadersFigures) {
  for (const UntidyFile& file : kUntidyFiles) {
    SCOPED_TRACE(file.what);
    const std::string path = write(file.name, file.text);
    const auto load = antenna::tuner::loadMeasurement(path, antenna::tuner::MeasurementKind::kCoil);
    expectWordedInBoth(load, path);
  }
}

TEST_F(UntidyFiles, AFileThatIsNotThereIsAFolderOrIsTooLargeIsWordedToo) {
  // Sparse: the reader refuses it by its size before reading a byte.
  const std::string huge = write("huge.s1p", "");
  // 65 << 20 is 68,157,440 bytes, or 65 MiB.
  fs::resize_file(huge, std::uintmax_t{65} << 20);
  for (const std::string& path : {path("gone.s1p"), dir_.string(), huge}) {
    SCOPED_TRACE(path);
    expectWordedInBoth(
        antenna::tuner::loadMeasurement(path, antenna::tuner::MeasurementKind::kCoil), path);
  }
}

TEST_F(UntidyFiles, ThePlaceIsWordedAsLineAndColumn) {
  const std::string path = write("coil.s1p", "# MHz Z RI\n13.56 0.02 1,2\n");
  const auto load = antenna::tuner::loadMeasurement(path, antenna::tuner::MeasurementKind::kCoil);
  EXPECT_EQ(measurementErrorText(load.fault, Language::kChinese),
            path + " 第 2 行第 12 列：“1,2”不是数字");
  EXPECT_EQ(measurementErrorText(load.fault, Language::kEnglish),
            path + ":2:12: '1,2' is not a number");
}

TEST_F(UntidyFiles, TheDocumentAnswersInItsLanguage) {
  const std::string path = write("coil.s1p", "");
  TunerDocument doc;
  doc.setLanguage(Language::kChinese);
  // An empty file has no line to point at, so the reason follows the path directly.
  EXPECT_EQ(doc.openMeasurement(path), path + "：文件是空的");
  EXPECT_EQ(doc.openTunedMeasurement(path), path + "：文件是空的");
  doc.setLanguage(Language::kEnglish);
  EXPECT_EQ(doc.openMeasurement(path), path + ": the file is empty");
  // After the refused files the document still has no path.
  EXPECT_TRUE(doc.path().empty());
}

// Every code has its row, and the Chinese row quotes each value the English
// one does: a value left out would vanish from the window without a trace.
TEST(MeasurementErrorTexts, EveryCodeQuotesTheSameValuesInBothLanguages) {
  const std::vector<std::string> markers = {"@1@", "@2@", "@3@"};
  // The loop ends at kValuesBeyond, so a code with a higher value would go untested.
  for (int code = 1; code <= static_cast<int>(MeasurementFault::kValuesBeyond); ++code) {
    SCOPED_TRACE(code);
    // The reason "what" is a probe: a code without a row falls back to it, and the text then
    // contains the word. All three markers are given whatever the code uses.
    const MeasurementError error{"f", 0, 0, "what", static_cast<MeasurementFault>(code), markers};
    const std::string english = measurementErrorText(error, Language::kEnglish);
    const std::string chinese = measurementErrorText(error, Language::kChinese);
    EXPECT_EQ(english.find("what"), std::string::npos) << "no row: " << english;
    EXPECT_EQ(chinese.find("what"), std::string::npos) << "no row: " << chinese;
    // Compares presence, since a code may leave a marker unused in both languages, but not in one
    // alone.
    for (const std::string& marker : markers)
      EXPECT_EQ(english.find(marker) == std::string::npos,
                chinese.find(marker) == std::string::npos)
          << english << " / " << chinese;
  }
}

TEST(MeasurementErrorTexts, AnUnwordedErrorKeepsItsEnglishReason) {
  const MeasurementError error{"LCR reading",
                               0,
                               0,
                               "the test frequency must be above 0 Hz",
                               MeasurementFault::kUnworded,
                               {}};
  EXPECT_EQ(measurementErrorText(error, Language::kChinese),
            "LCR reading：the test frequency must be above 0 Hz");
  EXPECT_EQ(measurementErrorText(error, Language::kEnglish), error.message());
  const MeasurementError cast{"x.s1p", 3, 0, "odd", static_cast<MeasurementFault>(-1), {}};
  EXPECT_EQ(measurementErrorText(cast, Language::kChinese), "x.s1p 第 3 行：odd");
}

}  // namespace
}  // namespace antenna::forms::tuner
