// The design file: what is saved opens as the very same inputs, and every
// untidy file is refused with its message, leaving the inputs in hand as they were.
#include "logic/tuner/design_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "logic/tuner/measurement_load.h"

namespace antenna::tuner {
namespace {

namespace fs = std::filesystem;

// Writes design files into a scratch folder made for each test and reads them back through
// loadDesign. The round trip fills inputs with awkward values, saves them and compares the
// reopened struct as a whole. The refusal table starts from the text of a good design, alters one
// key or replaces the whole text, and checks the error. Both lean on SetUp having written
// bench/coil.s1p first, since the measurement is loaded from it before the design text is made,
// and the design refers to it by path.
class DesignFile : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tuner_design_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A parameterised test's name holds a slash, as in IsRefusedAndNothingApplied/broken_json, so
    // dir_ can be several levels deep; create_directories makes each missing level.
    fs::create_directories(dir_ / "bench");
    // The unnamed stream is destroyed at the semicolon, which flushes and closes the file before a
    // test body reads it.
    std::ofstream(dir_ / "bench" / "coil.s1p") << "# MHz Z RI R 50\n10 0.3 40\n13.56 0.31 54.2\n"
                                                  "17 0.33 68\n";
  }
  void TearDown() override { fs::remove_all(dir_); }
  // In the form a reopened design gives its measurement's path back: normal,
  // with the system's separators ("bench\\coil.s1p" on Windows).
  std::string path(const char* name) const { return (dir_ / name).lexically_normal().string(); }
  fs::path dir_;
};

TEST_F(DesignFile, RoundTripsExactly) {
  TunerInputs in;
  in.coil_source = CoilSource::kGeometry;
  // 0.1 + 0.2 is 0.30000000000000004: written with 15 digits it would read back as 0.3, another
  // double, and the final comparison would fail.
  in.typed = {1.0 / 3 * 1e-6, 0.1 + 0.2, 2.04e-12};  // numbers without a short decimal form
  in.topology = TunerTopology::kBehindEmc;
  // The next double above 20, so losing even the last bit shows.
  in.Za_ohm = 20.000000000000004;
  in.Q_preset = "reference pages ISO/IEC 15693";
  in.series = rf::ESeries::E96;
  in.parts_use = PartsUse::kSingles;
  in.capacitor_tolerance_rel = 0.02;
  in.fitted_SI[1] = 38.6e-12;
  // 2^53 - 1: a reader that passes whole numbers through a double still gets it back intact.
  in.spread_seed = 9007199254740991ULL;
  in.sweep = {12e6, 15e6, 301};
  MeasurementLoad m = loadMeasurement(path("bench/coil.s1p"), MeasurementKind::kTunedAntenna);
  ASSERT_TRUE(m.measurement) << m.error;
  in.measurement = m.measurement;

  ASSERT_FALSE(saveDesign(in, path("design.json")));
  const std::string text = designText(in, path("design.json"));
  // The measurement's path is written relative to the design's own folder and with forward
  // slashes, so the folder can move as a whole.
  EXPECT_NE(text.find("\"path\": \"bench/coil.s1p\""), std::string::npos) << text;
  const DesignLoad back = loadDesign(path("design.json"));
  ASSERT_TRUE(back.inputs) << back.error;
  EXPECT_TRUE(*back.inputs == in);
}

struct BadDesign {
  // Becomes the test's name through the lambda below, so it must be unique and hold just letters,
  // digits and underscores.
  const char* name;
  const char* json_pointer;  // the key to change in a good file; "" replaces the whole text
  const char* value;         // JSON, or the whole text
  const char* message_part;
};

class BadDesignFile : public DesignFile, public testing::WithParamInterface<BadDesign> {};

TEST_P(BadDesignFile, IsRefusedAndNothingApplied) {
  const BadDesign& c = GetParam();
  TunerInputs good;
  good.measurement = loadMeasurement(path("bench/coil.s1p"), MeasurementKind::kCoil).measurement;
  std::string text = designText(good, path("d.json"));
  if (std::string(c.json_pointer).empty()) {
    text = c.value;
  } else {
    nlohmann::json doc = nlohmann::json::parse(text);
    const nlohmann::json value = nlohmann::json::parse(c.value);
    const nlohmann::json::json_pointer at(c.json_pointer);
    // The marker is compared as raw JSON text, quotes included. For "/Za_ohm" the parent pointer
    // is the root and back() is "Za_ohm", so that member is erased; otherwise the assignment
    // replaces the key or, as for "/coil/typed/L_nH", adds it.
    if (value.is_discarded() || std::string(c.value) == "\"<remove>\"")
      doc[at.parent_pointer()].erase(at.back());
    else
      doc[at] = value;
    text = doc.dump();
  }
  std::ofstream(dir_ / "d.json") << text;
  const TunerInputs inHand = good;
  TunerInputs window = good;
  const DesignLoad load = loadDesign(path("d.json"));
  // Acts as a caller would: the inputs in hand are replaced when the load delivers some, and
  // otherwise stay.
  if (load.inputs) window = *load.inputs;
  EXPECT_FALSE(load.inputs);
  EXPECT_NE(load.error.find(c.message_part), std::string::npos) << load.error;
  // rfind with position 0 tests for a prefix: the error must begin with the design file's own
  // path, even when the fault lies in the measurement it names.
  EXPECT_EQ(load.error.rfind(path("d.json"), 0), 0u) << load.error;
  EXPECT_TRUE(window == inHand);
}

// The file holds SI units and fractions, so a tolerance of 1 means 100 %, just outside the
// permitted range.
INSTANTIATE_TEST_SUITE_P(
    Untidy, BadDesignFile,
    testing::Values(
        BadDesign{"broken_json", "", "{\"format\": \"antenna_tuner design\", ", "not a JSON text"},
        BadDesign{"not_an_object", "", "[1, 2]", "must hold a JSON object"},
        BadDesign{"other_format", "/format", "\"something else\"", "not a design of this program"},
        BadDesign{"unknown_version", "/version", "2", "version 2; this program reads version 1"},
        BadDesign{"version_as_text", "/version", "\"1\"", "\"version\" must be a whole number"},
        BadDesign{"missing_key", "/Za_ohm", "\"<remove>\"", "\"Za_ohm\" is missing"},
        BadDesign{"unknown_key", "/coil/typed/L_nH", "635", "\"coil.typed.L_nH\" is not a key"},
        BadDesign{"wrong_type", "/coil/typed/L_H", "\"635 nH\"",
                  "\"coil.typed.L_H\" must be a number"},
        BadDesign{"negative_L", "/coil/typed/L_H", "-1e-6", "L: must be greater than zero"},
        BadDesign{"tolerance_100", "/coil_tolerance/L_fraction", "1", "below 100 %"},
        BadDesign{"sweep_backwards", "/sweep/to_Hz", "1e6", "\"sweep to\" must lie above"},
        BadDesign{"points_fraction", "/sweep/points", "70.5", "sweep points: must be a whole"},
        BadDesign{"unknown_topology", "/topology", "\"triangle\"", "is not one of its choices"},
        BadDesign{"unknown_series", "/parts/series", "\"E25\"", "is not one of E3"},
        BadDesign{"unknown_preset", "/Q/preset", "\"ISO 9999\"", "not a known protocol preset"},
        BadDesign{"missing_measurement", "/measurement/path", "\"gone.s1p\"",
                  "gone.s1p: no such file"},
        BadDesign{"measurement_a_folder", "/measurement/path", "\"bench\"", "is a folder"},
        BadDesign{"deep_nesting", "", "[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]",
                  "nested deeper"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesignFile, MissingDesignFileIsNamed) {
  const DesignLoad load = loadDesign(path("nothing.json"));
  EXPECT_FALSE(load.inputs);
  EXPECT_NE(load.error.find("no such file"), std::string::npos);
}

}  // namespace
}  // namespace antenna::tuner
