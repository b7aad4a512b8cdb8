// The tuner window's cases, one table for both back ends: the typical road to
// standard E24 parts; a measurement generated from a known coil fits that
// coil; bad measurements and designs are refused by name and leave every
// field as it was; garbage in any field is marked and computes nothing
// wrong; a design saved opens as it was; a part steps through its series
// with the arrow keys; the exports are files; every control stays reachable
// from 800 × 600 to a large screen; the title follows the language.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "forms/tuner/controls.h"
#include "logic/tuner/recompute.h"
#include "logic/tuner/window_fields.h"
#include "rf/coil_model.h"
#include "rf/network.h"
#include "tests/support/tuner_cases/tuner_driver.h"

namespace tuner_cases {
namespace {

namespace fs = std::filesystem;
namespace ft = antenna::forms::tuner;

// The number after "<symbol> " in a read-out's list ("Rext 1.2373 Ω, C1 …").
double numberAfter(const std::string& text, const std::string& symbol) {
  std::smatch m;
  const std::regex number("(?:^|, )" + symbol + " ([0-9]+(?:\\.[0-9]+)?(?:e[-+]?[0-9]+)?)");
  return std::regex_search(text, m, number) ? std::stod(m[1]) : NAN;
}

// A one-port Touchstone file of the coil's S11 against 50 Ω, as a VNA writes it.
std::string touchstoneOf(const antenna::rf::CoilModel& coil) {
  std::string text = "! generated from a known coil\n# MHz S RI R 50\n";
  char line[96];
  for (int i = 0; i <= 200; ++i) {
    const double f_MHz = 1 + 29.0 * i / 200;
    const std::complex<double> Z = antenna::rf::coilImpedance(coil, f_MHz * 1e6);
    const std::complex<double> S = (Z - 50.0) / (Z + 50.0);
    std::snprintf(line, sizeof line, "%.10g %.17g %.17g\n", f_MHz, S.real(), S.imag());
    text += line;
  }
  return text;
}

// The tuned antenna as a VNA at the chip's port sees it: the board of the
// window's start (the model's defaults) with a coil of `L_factor` times the
// designed inductance, 12 to 15 MHz in 10 kHz steps.
std::string tunedTouchstone(double L_factor) {
  const antenna::tuner::TunerResults start =
      antenna::tuner::recompute(antenna::tuner::TunerInputs{});
  antenna::rf::Network board = start.network;
  board.coil.L_H *= L_factor;
  std::string text = "! the board with its coil off by a known factor\n# MHz Z RI R 50\n";
  char line[96];
  for (int i = 0; i <= 300; ++i) {
    const double f_MHz = 12 + 0.01 * i;
    const std::complex<double> Z = antenna::rf::inputImpedance(board, f_MHz * 1e6);
    std::snprintf(line, sizeof line, "%.10g %.17g %.17g\n", f_MHz, Z.real(), Z.imag());
    text += line;
  }
  return text;
}

class TunerCases : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = scratchFolder();
    window_ = openTunerWindow();
  }
  void TearDown() override {
    window_.reset();
    std::error_code ignored;
    fs::remove_all(fs::u8path(folder_), ignored);
  }
  std::string write(const std::string& name, const std::string& content) const {
    const std::string path = folder_ + "/" + name;
    std::ofstream(fs::u8path(path), std::ios::binary) << content;
    return path;
  }
  std::string path(const std::string& name) const { return folder_ + "/" + name; }

  std::string folder_;
  std::unique_ptr<TunerDriver> window_;
};

// The reference pages' typical road (rf/exact_match.h): the exact match
// Rext 1.2373 Ω, C1 38.623 pF, C2 178.954 pF; as E24 single parts the
// nearest values, Rext 1.2 Ω, C1 39 pF, C2 180 pF, and every result shown.
TEST_F(TunerCases, TypicalRoadToE24SingleParts) {
  window_->choose("PartSeriesChoice", 2);  // E24
  window_->check("ParallelPairsCheck", false);
  const std::string exact = window_->text("ExactPartsReadOut");
  EXPECT_NEAR(numberAfter(exact, "Rext"), 1.2373, 1e-4) << exact;
  EXPECT_NEAR(numberAfter(exact, "C1"), 38.623, 2e-3) << exact;
  EXPECT_NEAR(numberAfter(exact, "C2"), 178.954, 0.01) << exact;
  const std::string parts = window_->text("StandardPartsReadOut");
  EXPECT_EQ(numberAfter(parts, "Rext"), 1.2) << parts;
  EXPECT_EQ(numberAfter(parts, "C1"), 39) << parts;
  EXPECT_EQ(numberAfter(parts, "C2"), 180) << parts;
  for (const char* result :
       {"PartErrorReadOut", "ResonanceReadOut", "ResultQualityReadOut", "InputImpedanceReadOut",
        "ReturnLossReadOut", "TuningWindowReadOut", "ProtocolReadOut", "YieldReadOut"})
    EXPECT_NE(window_->text(result), "") << result;
  EXPECT_EQ(window_->text("ReasonsReadOut"), "");
}

// A measurement of L = 1000 nH, R = 1 Ω, C = 5 pF becomes the coil, and its
// fit reads those values back.
TEST_F(TunerCases, GeneratedMeasurementFitsItsCoil) {
  const std::string coil = write("coil.s1p", touchstoneOf({1000e-9, 1.0, 5e-12}));
  ASSERT_EQ(window_->openFile(coil), "");
  EXPECT_EQ(window_->shown().at("CoilSourceChoice"), "2");  // the measurement's fit
  EXPECT_NE(window_->text("MeasurementFileReadOut").find("coil.s1p"), std::string::npos);
  const std::string fit = window_->text("FitReadOut");
  EXPECT_NEAR(numberAfter(fit, "L"), 1000, 1) << fit;
  EXPECT_NEAR(numberAfter(fit, "R"), 1, 1e-2) << fit;
  EXPECT_NEAR(numberAfter(fit, "C"), 5, 5e-2) << fit;
  EXPECT_NE(window_->text("ExactPartsReadOut"), "");
}

// The tuned antenna measured with a coil 4 % above the design's resonates
// low: the window judges the measurement and advises which capacitor to change.
TEST_F(TunerCases, TunedAntennaMeasurementIsJudgedAndAdvised) {
  ASSERT_EQ(window_->openTunedMeasurement(write("tuned.s1p", tunedTouchstone(1.04))), "");
  EXPECT_NE(window_->text("MeasurementFileReadOut").find("tuned.s1p"), std::string::npos);
  const std::string advice = window_->text("AdviceReadOut");
  EXPECT_NE(advice.find("C2"), std::string::npos) << advice;
  EXPECT_NE(advice.find("pF"), std::string::npos) << advice;
  EXPECT_EQ(window_->text("FitReadOut"), "");
  EXPECT_EQ(window_->text("ReasonsReadOut"), "");
  EXPECT_NE(window_->openTunedMeasurement(path("missing.s1p")).find("missing.s1p"),
            std::string::npos);
  EXPECT_EQ(window_->text("AdviceReadOut"), advice);
}

// A tuned antenna's measurement takes the place of the coil's: the coil
// fitted to that stays the coil, as typed values.
TEST_F(TunerCases, FittedCoilStaysWhenTheTunedAntennaIsMeasured) {
  ASSERT_EQ(window_->openFile(write("coil.s1p", touchstoneOf({1000e-9, 1.0, 5e-12}))), "");
  ASSERT_EQ(window_->openTunedMeasurement(write("tuned.s1p", tunedTouchstone(1.0))), "");
  EXPECT_EQ(window_->shown().at("CoilSourceChoice"), "1");  // typed
  EXPECT_NEAR(std::stod(window_->text("CoilInductanceEdit")), 1000, 1);
  EXPECT_NEAR(std::stod(window_->text("CoilResistanceEdit")), 1, 1e-2);
  EXPECT_NEAR(std::stod(window_->text("CoilCapacitanceEdit")), 5, 5e-2);
  EXPECT_NE(window_->text("ExactPartsReadOut"), "");
}

// Each bad file is refused with a sentence naming it, and every field,
// choice and read-out is as it was.
TEST_F(TunerCases, BadFilesAreRefusedAndChangeNothing) {
  const std::string coil = write("coil.s1p", touchstoneOf({1000e-9, 1.0, 5e-12}));
  ASSERT_EQ(window_->openFile(coil), "");
  ASSERT_EQ(window_->saveDesign(path("gone.json")), "");
  fs::remove(fs::u8path(coil));
  struct Bad {
    const char* file;
    const char* content;  // nullptr: no such file is written
    const char* named;    // what the refusal names
  };
  const Bad cases[] = {
      {"empty.s1p", "", "empty.s1p"},
      {"words.s1p", "this is not a measurement\n", "words.s1p"},
      {"no points.s1p", "# MHz Z RI R 50\n! nothing measured\n", "no points.s1p"},
      {"nan.csv", "f_Hz,re,im\n13.56e6,nan,1\n", "nan.csv"},
      {"missing.s1p", nullptr, "missing.s1p"},
      {"broken.json", "{\"format\": \"antenna_tuner design\", \"version\": 1, ", "broken.json"},
      {"later.json", "{\"format\": \"antenna_tuner design\", \"version\": 99}", "later.json"},
      {"other.json", "{\"format\": \"something else\", \"version\": 1}", "other.json"},
      {"gone.json", nullptr, "coil.s1p"},  // saved above; its measurement is gone
      {"missing.json", nullptr, "missing.json"},
  };
  const auto before = window_->shown();
  for (const Bad& bad : cases) {
    const std::string file = bad.content ? write(bad.file, bad.content) : path(bad.file);
    const std::string error = window_->openFile(file);
    EXPECT_NE(error.find(bad.named), std::string::npos) << bad.file << ": " << error;
    EXPECT_EQ(window_->shown(), before) << bad.file;
  }
}

// Garbage in any field marks that field with the model's sentence and
// changes no other result; its text back clears the mark.
TEST_F(TunerCases, GarbageInEveryFieldIsMarked) {
  const std::string exact = window_->text("ExactPartsReadOut");
  const std::string garbage[] = {"abc", "1e999", "-1", "\xC2\xBD", std::string(400, '9'), ""};
  for (const antenna::tuner::EditField& f : antenna::tuner::kWindowEditFields) {
    const std::string name(f.control);
    const std::string good = window_->text(name.c_str());
    for (const std::string& g : garbage) {
      if (g.empty() && good.empty())
        continue;  // a field that may be left empty (the series' grade)
      window_->type(name.c_str(), g);
      EXPECT_TRUE(window_->marked(name.c_str())) << name << " <- \"" << g.substr(0, 12) << "\"";
      EXPECT_NE(window_->text("ReasonsReadOut"), "") << name;
    }
    window_->type(name.c_str(), good);
    EXPECT_FALSE(window_->marked(name.c_str())) << name;
    EXPECT_EQ(window_->text("ExactPartsReadOut"), exact) << name;
  }
  EXPECT_EQ(window_->text("ReasonsReadOut"), "");
}

// A huge paste is refused by a sentence that quotes its start and length: a
// box can show it, and the window answers at once (quoting all of it made a
// Windows edit wrap for minutes).
TEST_F(TunerCases, HugePasteIsRefusedInAShortSentence) {
  window_->type("CoilTurnsEdit", std::string(100000, '9') + "x");
  EXPECT_TRUE(window_->marked("CoilTurnsEdit"));
  const std::string reasons = window_->text("ReasonsReadOut");
  EXPECT_LT(reasons.size(), 400u) << reasons.substr(0, 400);
  EXPECT_NE(reasons.find("characters"), std::string::npos) << reasons;
  window_->type("CoilTurnsEdit", "2");
  EXPECT_EQ(window_->text("ReasonsReadOut"), "");
}

// A design saved from a changed window opens in a fresh one as the same window.
TEST_F(TunerCases, SavedDesignOpensAsItWasSaved) {
  window_->choose("CoilSourceChoice", 0);  // geometry
  window_->type("CoilTurnsEdit", "3");
  window_->choose("TopologyChoice", 2);    // behind the EMC filter
  window_->choose("PartSeriesChoice", 4);  // E96
  window_->check("ParallelPairsCheck", false);
  const std::string design = path("bench design.json");
  ASSERT_EQ(window_->saveDesign(design), "");
  const auto saved = window_->shown();

  std::unique_ptr<TunerDriver> other = openTunerWindow();
  ASSERT_EQ(other->openFile(design), "");
  EXPECT_EQ(other->shown(), saved);
}

// A design is not saved while a field is refused: the file would hold a
// number the user did not type.
TEST_F(TunerCases, RefusedFieldKeepsTheDesignUnsaved) {
  window_->type("CoilTurnsEdit", "many");
  const std::string error = window_->saveDesign(path("design.json"));
  EXPECT_NE(error.find("design.json"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(fs::u8path(path("design.json"))));
}

// Typical road, E24 singles: C1 39 pF; Up gives 43 pF, Down twice 36 pF.
TEST_F(TunerCases, ArrowKeysStepAPartThroughItsSeries) {
  window_->choose("PartSeriesChoice", 2);
  window_->check("ParallelPairsCheck", false);
  const auto c1 = [&] { return numberAfter(window_->text("StandardPartsReadOut"), "C1"); };
  const auto c2 = [&] { return numberAfter(window_->text("StandardPartsReadOut"), "C2"); };
  ASSERT_EQ(c1(), 39);
  window_->stepWithKeys("C1", 1);
  EXPECT_EQ(c1(), 43);
  window_->stepWithKeys("C1", -2);
  EXPECT_EQ(c1(), 36);
  EXPECT_EQ(c2(), 180);  // the others stay
  window_->stepWithKeys("C2", 1);
  EXPECT_EQ(c2(), 200);
}

TEST_F(TunerCases, ExportsWriteTheirFiles) {
  ASSERT_EQ(window_->exportPlots(path("plots")), "");
  for (const char* tag : {"smith", "impedance", "return-loss", "current"})
    for (const char* extension : {"svg", "png"}) {
      const fs::path file = fs::u8path(path(std::string("plots-") + tag + "." + extension));
      EXPECT_TRUE(fs::exists(file) && fs::file_size(file) > 500) << file;
    }
  ASSERT_EQ(window_->exportSweep(path("sweep.csv")), "");
  std::ifstream sweep(fs::u8path(path("sweep.csv")));
  int lines = 0;
  for (std::string line; std::getline(sweep, line);) ++lines;
  EXPECT_EQ(lines, 702);  // the header and the 701 points
  ASSERT_EQ(window_->exportReport(path("report.html")), "");
  EXPECT_GT(fs::file_size(fs::u8path(path("report.html"))), 2000u);
  EXPECT_NE(window_->exportSweep(path("no such folder/sweep.csv")), "");
}

// From 800 × 600 to a large screen every control can be seen; at the large
// size without scrolling, inside the window and without size zero.
TEST_F(TunerCases, EveryControlReachableFrom800x600ToALargeScreen) {
  for (const auto& [width, height] : {std::pair{800, 600}, {1024, 768}, {1920, 1080}}) {
    window_->resizeClient(width, height);
    const Box area = window_->scrollableArea();
    for (const ft::ControlRow& row : ft::kControls) {
      const std::string name(row.name);
      const Box b = window_->controlBox(name.c_str());
      EXPECT_TRUE(window_->reachable(name.c_str())) << name << " at " << width << "x" << height;
      EXPECT_GT(b.width, 0) << name;
      EXPECT_GT(b.height, 0) << name;
      EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.width <= area.width &&
                  b.y + b.height <= area.height)
          << name << " at " << width << "x" << height;
    }
    if (width == 1920) {
      EXPECT_EQ(area.width, width);
      EXPECT_EQ(area.height, height);
    }
  }
}

TEST_F(TunerCases, TitleFollowsTheLanguage) {
  EXPECT_EQ(window_->title(), "13.56 MHz Antenna Tuning Workbench");
  const std::string english = window_->text("ExactPartsReadOut");
  window_->setLanguage(ft::Language::kChinese);
  EXPECT_EQ(window_->title(), "13.56MHz \u5929\u7EBF\u8C03\u8C10\u5DE5\u4F5C\u53F0");
  // The same match, whatever the words around it.
  const std::string chinese = window_->text("ExactPartsReadOut");
  EXPECT_EQ(numberAfter(chinese, "C1"), numberAfter(english, "C1")) << chinese;
}

}  // namespace
}  // namespace tuner_cases
