#pragma once
// Qt's own words, the file dialog's labels and buttons and an edit's context
// menu, in the window's language: the toolkit's Chinese table while the window
// speaks Chinese. Without the table installed they stay English, as the
// toolkit ships them.
//   ToolkitWords words;
//   words.follow(Language::kChinese);  // QFileDialog's "Look in:" in Chinese
//   words.follow(Language::kEnglish);  // "Look in:" again
#include <QTranslator>

#include "forms/tuner/language.h"

namespace antenna::qt {

class ToolkitWords {
 public:
  void follow(forms::tuner::Language language);

 private:
  QTranslator chinese_;
  bool loaded_ = false;
  bool installed_ = false;
};

}  // namespace antenna::qt
