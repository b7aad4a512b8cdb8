// The tuner window under a seeded monkey, on either back end: random typing
// of untidy texts into any field, any item of any list, the check, parts
// stepped with the keys, files good and bad opened (coil and tuned antenna
// measurements, designs), designs saved, the language switched and the
// window resized from its smallest to a large screen. Afterwards nothing has
// leaked: with the start's texts and choices back the window shows the
// published exact match again, nothing refused, and every control reachable.
//
// Replay a failure with the seed it printed:
//   MONKEY_SEED=<seed> MONKEY_ACTIONS=<n> ./<cases runner> --gtest_filter=TunerMonkey.*
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "forms/tuner/controls.h"
#include "logic/tuner/window_fields.h"
#include "tests/support/tuner_cases/tuner_driver.h"

namespace tuner_cases {
namespace {

namespace fs = std::filesystem;
namespace ft = antenna::forms::tuner;
namespace model = antenna::tuner;

constexpr unsigned kDefaultSeed = 20261216;
constexpr int kDefaultActions = 150;  // each recompute runs a 1000-trial spread

// A whole number from the environment; the fallback when unset. A value that
// is no whole number fails the run: a replay that quietly ran another seed
// would prove nothing.
unsigned long fromEnvironment(const char* name, unsigned long fallback) {
  const char* raw = std::getenv(name);
  if (raw == nullptr || *raw == '\0') return fallback;
  char* end = nullptr;
  const unsigned long value = std::strtoul(raw, &end, 10);
  if (*end != '\0') ADD_FAILURE() << name << " is not a whole number: " << raw;
  return value;
}

const std::vector<std::string>& untidyTexts() {
  static const std::vector<std::string> texts = {"",
                                                 "0",
                                                 "-0",
                                                 "1e308",
                                                 "1e-308",
                                                 "nan",
                                                 "inf",
                                                 "  12  ",
                                                 "1,5",
                                                 "1.5.5",
                                                 "\xE2\x88\x92"
                                                 "3",
                                                 "12 pF",
                                                 "3 parsecs",
                                                 "\xC2\xBD",
                                                 "0x1A",
                                                 "1e",
                                                 "\t",
                                                 "9999999999999999999999",
                                                 "60.5",
                                                 "2",
                                                 "35",
                                                 "50",
                                                 std::string(5000, '7'),
                                                 "\xFF\xFE",
                                                 "\xE4\xB8\xAD"};
  return texts;
}

int choiceSize(std::string_view control) {
  for (const ft::ChoiceItems& c : ft::kChoiceItems)
    if (c.control == control) return static_cast<int>(c.items.size());
  return 0;
}

TEST(TunerMonkey, RandomActionsLeaveTheWindowSound) {
  const unsigned seed = static_cast<unsigned>(fromEnvironment("MONKEY_SEED", kDefaultSeed));
  const int actions = static_cast<int>(fromEnvironment("MONKEY_ACTIONS", kDefaultActions));
  std::cout << "monkey seed " << seed << ", " << actions << " actions (replay: MONKEY_SEED=" << seed
            << " MONKEY_ACTIONS=" << actions << ")\n";
  std::mt19937 random(seed);
  const auto below = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };

  const std::string folder = scratchFolder();
  const auto write = [&](const char* name, const std::string& text) {
    const std::string path = folder + "/" + name;
    std::ofstream(fs::u8path(path), std::ios::binary) << text;
    return path;
  };
  std::string coil = "# MHz Z RI R 50\n";
  for (int i = 0; i <= 60; ++i) {
    const double f = 10 + 0.1 * i, w = 2 * std::numbers::pi * f * 1e6;
    coil += std::to_string(f) + " 0.4 " + std::to_string(w * 700e-9) + "\n";
  }
  const std::vector<std::string> files = {
      write("coil.s1p", coil),   write("empty.s1p", ""),  write("garbage.csv", "\x01\x02,,\n"),
      write("broken.json", "{"), folder + "/missing.s1p", folder + "/design.json"};

  std::vector<std::string> edits, choices;
  for (const model::EditField& e : model::kWindowEditFields) edits.emplace_back(e.control);
  for (const ft::ControlRow& row : ft::kControls)
    if (row.kind == ft::ControlKind::kChoice) choices.emplace_back(row.name);

  std::unique_ptr<TunerDriver> window = openTunerWindow();
  for (int step = 0; step < actions; ++step) {
    switch (below(10)) {
      case 0:
      case 1:
      case 2:
        window->type(edits[below(edits.size())].c_str(),
                     untidyTexts()[below(untidyTexts().size())]);
        break;
      case 3: {
        const std::string& choice = choices[below(choices.size())];
        window->choose(choice.c_str(), static_cast<int>(below(choiceSize(choice))));
        break;
      }
      case 4:
        window->check("ParallelPairsCheck", below(2) == 1);
        break;
      case 5:
        window->stepWithKeys(below(2) ? "C1" : "C2", static_cast<int>(below(7)) - 3);
        break;
      case 6: {
        const std::string& file = files[below(files.size())];
        if (below(3) == 0)
          window->openTunedMeasurement(file);
        else
          window->openFile(file);
        break;
      }
      case 7:
        window->saveDesign(folder + "/design.json");
        break;
      case 8:
        window->setLanguage(below(2) ? ft::Language::kChinese : ft::Language::kEnglish);
        break;
      default:
        window->resizeClient(800 + static_cast<int>(below(1200)),
                             600 + static_cast<int>(below(500)));
        break;
    }
  }

  // The start back: the typical road's exact match, nothing refused.
  window->setLanguage(ft::Language::kEnglish);
  window->resizeClient(1280, 800);
  const model::WindowEntries start = model::defaultEntries();
  for (const auto& [name, index] : model::choiceSelections(start))
    window->choose(std::string(name).c_str(), index);
  window->check("ParallelPairsCheck", start.pairs);
  for (const auto& [name, text] : start.texts) window->type(std::string(name).c_str(), text);
  for (const std::string& edit : edits) EXPECT_FALSE(window->marked(edit.c_str())) << edit;
  const std::string exact = window->text("ExactPartsReadOut");
  EXPECT_NE(exact.find("Rext 1.2373"), std::string::npos) << exact;
  EXPECT_NE(exact.find("C1 38.62"), std::string::npos) << exact;
  EXPECT_NE(exact.find("C2 178.9"), std::string::npos) << exact;
  for (const ft::ControlRow& row : ft::kControls)
    EXPECT_TRUE(window->reachable(std::string(row.name).c_str())) << row.name;
  window.reset();
  std::error_code ignored;
  fs::remove_all(fs::u8path(folder), ignored);
}

}  // namespace
}  // namespace tuner_cases
