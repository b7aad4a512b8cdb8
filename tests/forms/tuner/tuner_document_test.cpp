// The document behind both tuner windows: every file command either completes
// or leaves it exactly as it was; what a window shows of a design reads back
// as the same design; the parts' read-out is found by text position.
#include "forms/tuner/tuner_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <tuple>

#include "logic/tuner/recompute.h"
#include "logic/tuner/window_fields.h"

namespace antenna::forms::tuner {
namespace {

namespace fs = std::filesystem;
using model::TunerInputs;

class Document : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tuner_document_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    write("coil.s1p", "# MHz Z RI R 50\n10 0.3 40\n13.56 0.31 54.2\n17 0.33 68\n");
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).lexically_normal().string(); }
  void write(const char* name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  // As a window does after each change: the reading computed and kept.
  void compute(TunerDocument& doc) const {
    auto in = std::make_shared<TunerInputs>(doc.base());
    doc.computed(in, std::make_shared<model::TunerResults>(model::recompute(*in)));
  }
  fs::path dir_;
};

TEST_F(Document, RefusedFilesLeaveItAsItWas) {
  write("broken.json", "{\"format\": \"antenna_tuner design\", \"version\": 99}");
  write("empty.s1p", "");
  TunerDocument doc;
  ASSERT_EQ(doc.openMeasurement(path("coil.s1p")), "");
  const TunerInputs before = doc.base();
  const std::string beforePath = doc.path();

  struct Refused {
    const char* what;
    std::string error;
  };
  const Refused cases[] = {
      {"a design of a later version", doc.openDesign(path("broken.json"))},
      {"a design that is not there", doc.openDesign(path("missing.json"))},
      {"an empty measurement", doc.openMeasurement(path("empty.s1p"))},
      {"a measurement that is not there", doc.openMeasurement(path("missing.s1p"))},
  };
  for (const Refused& c : cases) {
    EXPECT_NE(c.error, "") << c.what;
    EXPECT_TRUE(doc.base() == before) << c.what;
    EXPECT_EQ(doc.path(), beforePath) << c.what;
    EXPECT_TRUE(doc.isModified()) << c.what;  // the measurement opened is still unsaved
  }
}

TEST_F(Document, SaveRefusesWhileAFieldIsRefusedAndWritesNothing) {
  TunerDocument doc;
  compute(doc);
  doc.markModified();
  const std::string error = doc.saveDesign(path("design.json"), "N: not a number: \"x\"");
  EXPECT_NE(error.find("design.json"), std::string::npos) << error;
  EXPECT_NE(error.find("not a number"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(dir_ / "design.json"));
  EXPECT_TRUE(doc.isModified());
  EXPECT_EQ(doc.path(), "");
}

TEST_F(Document, SavedDesignOpensAsWhatWasComputed) {
  TunerDocument doc;
  ASSERT_EQ(doc.openMeasurement(path("coil.s1p")), "");
  compute(doc);
  ASSERT_EQ(doc.saveDesign(path("design.json"), ""), "");
  EXPECT_FALSE(doc.isModified());

  TunerDocument other;
  ASSERT_EQ(other.openDesign(path("design.json")), "");
  EXPECT_TRUE(other.base() == doc.inputs());
  EXPECT_FALSE(other.isModified());
  EXPECT_EQ(other.path(), path("design.json"));
}

TEST_F(Document, ExportsRefuseWhatCannotBeWritten) {
  TunerDocument doc;
  compute(doc);
  const std::string nowhere = path("no such folder/sweep.csv");
  EXPECT_NE(doc.exportSweep(nowhere), "");
  EXPECT_NE(doc.exportReport(nowhere, "untitled"), "");
  ASSERT_EQ(doc.exportReport(path("report.html"), "untitled <b>"), "");
  std::ifstream report(dir_ / "report.html");
  const std::string html((std::istreambuf_iterator<char>(report)), {});
  EXPECT_NE(html.find("untitled &lt;b&gt;"), std::string::npos);  // the title escaped, not markup
}

// What a window shows of a design, read back, shows the same: every field and
// choice goes both ways, whatever the shape. (A field's text is the value in
// its unit, so "635.61" nH reads back as 635.61 × 1e-9 H, which may differ
// from the design's number in the last bit.)
TEST(EntriesOf, ReadBackAsTheSameInputs) {
  TunerInputs rectangle;
  rectangle.coil_source = model::CoilSource::kGeometry;
  rectangle.topology = model::TunerTopology::kBehindEmc;
  rectangle.series = rf::ESeries::E96;
  rectangle.parts_use = model::PartsUse::kSingles;
  TunerInputs circle = rectangle;
  circle.geometry.outline = rf::CoilOutline::Circular;
  circle.topology = model::TunerTopology::kBalun;
  circle.parts_use = model::PartsUse::kPairs;
  for (const TunerInputs& in : {TunerInputs{}, rectangle, circle}) {
    // An edit the entries leave out keeps what the window had: the start's text.
    model::WindowEntries window = entriesOf(in);
    for (const auto& [name, text] : model::defaultEntries().texts) window.texts.emplace(name, text);
    const model::WindowReading back = model::readWindow(window, in);
    for (const model::EditMark& mark : back.marks) EXPECT_FALSE(mark.refusal) << mark.control;
    const model::WindowEntries shown = entriesOf(in), again = entriesOf(back.inputs);
    EXPECT_EQ(again.texts, shown.texts);
    EXPECT_EQ(std::tie(again.source, again.shape, again.topology, again.preset, again.series,
                       again.pairs),
              std::tie(shown.source, shown.shape, shown.topology, shown.preset, shown.series,
                       shown.pairs));
    EXPECT_EQ(back.inputs.geometry.outline, in.geometry.outline);
    EXPECT_EQ(back.inputs.parts_use, in.parts_use);
  }
}

TEST(PartAtTextPosition, FindsTheItemAroundThePosition) {
  // "Ω" and "‖" take several bytes: positions are bytes.
  const std::string text = "Rext 1.2 \u03A9, C1 39 \u2016 1 pF, C2 180 pF";
  const std::size_t c1 = text.find("C1"), c2 = text.find("C2");
  struct Case {
    std::size_t at;
    std::optional<model::TunerPart> part;
  };
  const Case cases[] = {
      {0, model::TunerPart::kRext},
      {c1 - 2, model::TunerPart::kRext},
      {c1, model::TunerPart::kC1},
      {c2 - 2, model::TunerPart::kC1},
      {c2, model::TunerPart::kC2},
      {text.size(), model::TunerPart::kC2},
      {text.size() + 10, model::TunerPart::kC2},
  };
  for (const Case& c : cases) EXPECT_EQ(partAtTextPosition(text, c.at), c.part) << c.at;
  EXPECT_EQ(partAtTextPosition("", 0), std::nullopt);
  EXPECT_EQ(partAtTextPosition("no parts", 3), std::nullopt);
}

TEST(FileNames, DesignsExportsAndTitles) {
  for (const char* design : {"a.json", "/x/A.JSON", ".json"}) EXPECT_TRUE(isDesignPath(design));
  for (const char* other : {"a.s1p", "json", "", "a.json.csv"}) EXPECT_FALSE(isDesignPath(other));

  EXPECT_EQ(designSuggestion("/bench/coil.s1p"), "/bench/coil.json");
  EXPECT_EQ(designSuggestion("/bench/d.json"), "/bench/d.json");
  const ExportSuggestion sweep = exportSuggestion(TextId::kMenuExportSweep, "/bench/coil.s1p");
  EXPECT_EQ(sweep.filter, TextId::kSweepFilesFilter);
  EXPECT_EQ(sweep.path, "/bench/coil-sweep.csv");
  EXPECT_EQ(exportSuggestion(TextId::kMenuExportReport, "/b/d.json").path, "/b/d-report.html");

  for (Language l : {Language::kChinese, Language::kEnglish}) {
    const std::string title = commandTitle(TextId::kMenuOpenMeasurement, l);
    EXPECT_FALSE(title.empty());
    EXPECT_EQ(title.find("\u2026"), std::string::npos) << title;
    EXPECT_NE(title.back(), ' ');
  }
}

}  // namespace
}  // namespace antenna::forms::tuner
