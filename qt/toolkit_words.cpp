#include "qt/toolkit_words.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace antenna::qt {

void ToolkitWords::follow(forms::tuner::Language language) {
  const bool chinese = language == forms::tuner::Language::kChinese;
  // Loaded on the first switch to Chinese only: an English window reads no file.
  if (chinese && !loaded_)
    loaded_ = chinese_.load(QStringLiteral("qtbase_zh_CN"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (chinese && loaded_ && !installed_)
    installed_ = QCoreApplication::installTranslator(&chinese_);
  else if (!chinese && installed_)
    installed_ = !QCoreApplication::removeTranslator(&chinese_);
}

}  // namespace antenna::qt
