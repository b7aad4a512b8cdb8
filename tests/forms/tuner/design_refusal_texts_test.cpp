// A refused design file worded in the window's language: each untidy file is
// opened through the document, as a window opens it, in Chinese and English.
// The Chinese sentence names the same file, key and numbers as the model's
// English one and keeps no English words outside the quoted keys and texts.
#include "forms/tuner/design_refusal_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "forms/tuner/tuner_document.h"
#include "logic/tuner/design_file.h"
#include "tests/forms/tuner/sentence_parts.h"

namespace antenna::forms::tuner {
namespace {

namespace fs = std::filesystem;
namespace model = antenna::tuner;
using testing_words::englishWordsIn;
using testing_words::numbersIn;

struct UntidyDesign {
  const char* what;
  const char* from;   // replaced in the good design's text
  const char* to;
  const char* chinese;  // after "<file>：", whole; none: see below
  bool englishAsTheModel;  // the window's English is the model's sentence
};

class DesignRefusalTexts : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("design_refusal_texts_" +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(dir_);
    std::ofstream(dir_ / "empty.s1p");
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(DesignRefusalTexts, EachFaultInBothLanguages) {
  const std::string good = model::designText(model::TunerInputs{}, (dir_ / "d.json").string());
  const UntidyDesign cases[] = {
      {"cut short", "", "{\"format\": ", "不是 JSON 文本（已损坏或不完整）", true},
      {"a later version", "\"version\": 1", "\"version\": 2",
       "此设计文件的版本为 2，本程序读取版本 1（是否由更新的版本写入？）", true},
      {"a key removed", "\"Za_ohm\"", "\"Za_ohm_gone\"", "缺少“Za_ohm”", true},
      {"a topology no one knows", "\"single-ended\"", "\"triangle\"",
       "“topology”：“triangle”不是可选值之一", true},
      {"a number as text", "\"turns\": 2.0", "\"turns\": \"2\"", "“coil.geometry.turns”必须是数字",
       true},
      {"a negative inductance", "\"L_H\": 6.3561e-07", "\"L_H\": -6.3561e-07",
       "“coil.typed.L_H”：线圈电感 L (nH)：必须大于零（输入的是 -635.61 nH）", false},
      {"a measurement file that is empty", "\"measurement\": null",
       "\"measurement\": {\"path\": \"empty.s1p\", \"kind\": \"coil\"}", nullptr, true},
      {"a sweep from 17 down to 10 MHz", "\"to_Hz\": 17000000.0", "\"to_Hz\": 1e7",
       "扫频：终点必须高于起点（输入的是 10 至 10 MHz）", true},
  };
  for (const UntidyDesign& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = good;
    if (std::string(c.from).empty()) {
      text = c.to;
    } else {
      const auto at = text.find(c.from);
      ASSERT_NE(at, std::string::npos) << c.from << " in " << text;
      text.replace(at, std::string(c.from).size(), c.to);
    }
    const std::string path = (dir_ / "d.json").string();
    std::ofstream(path, std::ios::binary) << text;
    const model::DesignLoad load = model::loadDesign(path);
    ASSERT_FALSE(load.inputs);
    ASSERT_TRUE(load.refusal) << load.error;

    TunerDocument doc;
    doc.setLanguage(Language::kChinese);
    const std::string chinese = doc.openDesign(path);
    if (c.chinese) {
      EXPECT_EQ(chinese, path + "：" + c.chinese);
    } else {
      // The measurement's own words follow, in the window's language too.
      EXPECT_EQ(chinese.rfind(path + "：其中引用的测量文件无法读取：", 0), 0u) << chinese;
    }
    // The files' paths are the system's, not words.
    std::string words = chinese;
    for (std::size_t at; (at = words.find(dir_.string())) != std::string::npos;) {
      // The folder as a whole ("C:\\..." on Windows), then the file's name.
      std::size_t end = at + dir_.string().size();
      while (end < words.size() && static_cast<unsigned char>(words[end]) < 0x80 &&
             words[end] != ':')
        ++end;
      words.erase(at, end - at);
    }
    EXPECT_EQ(englishWordsIn(words), std::vector<std::string>{}) << chinese;
    const std::vector<std::string> inChinese = numbersIn(chinese);
    for (const std::string& number : numbersIn(load.error))
      EXPECT_NE(std::find(inChinese.begin(), inChinese.end(), number), inChinese.end())
          << number << " of \"" << load.error << "\" is missing";
    doc.setLanguage(Language::kEnglish);
    const std::string english = doc.openDesign(path);
    if (c.englishAsTheModel) {
      EXPECT_EQ(english, load.error);
    }
    EXPECT_EQ(english.rfind(path + ": ", 0), 0u) << english;
  }
}

// A design that is not there: the system's own words, naming the file.
TEST_F(DesignRefusalTexts, AMissingFileKeepsTheSystemsWords) {
  const std::string path = (dir_ / "nothing.json").string();
  TunerDocument doc;
  doc.setLanguage(Language::kChinese);
  const std::string error = doc.openDesign(path);
  EXPECT_EQ(error, model::loadDesign(path).error);
  EXPECT_NE(error.find(path), std::string::npos) << error;
}

}  // namespace
}  // namespace antenna::forms::tuner
