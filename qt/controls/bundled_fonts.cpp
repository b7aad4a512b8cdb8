#include "qt/controls/bundled_fonts.h"

#include <QFontDatabase>
#include <QStringList>

// Outside any namespace: the macro declares a function of the global one.
static void initBundledFontResources() { Q_INIT_RESOURCE(bundled_fonts); }

namespace antenna::qt {

namespace {

constexpr int kWindowFontPixels = 11;
constexpr int kTitleBannerPixels = 16;

const char* const kBundledFontFiles[] = {
    ":/fonts/AntennaUiSans-Regular.ttf",
    ":/fonts/AntennaUiSans-Bold.ttf",
    ":/fonts/AntennaUiSansSC-Regular.otf",
    ":/fonts/AntennaUiSansSC-Bold.otf",
    ":/fonts/AntennaUiSerifSC-Bold.otf",
};

// The classic window font first; on desktops that lack it, the bundled sans
// fitted to its metrics (tools/subset-fonts.sh says how), so captions keep
// to the widths the layout tables were drawn for.
QString latinWindowFamily() {
  static const QString family = [] {
    const QString classic = QStringLiteral("MS Sans Serif");
    if (QFontDatabase::hasFamily(classic)) return classic;
    return kBundledLatinFamily;
  }();
  return family;
}

}  // namespace

void loadBundledFonts() {
  static const bool loaded = [] {
    // A static library's resources are only linked in when something names them.
    initBundledFontResources();
    for (const char* file : kBundledFontFiles)
      QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    return true;
  }();
  (void)loaded;
}

QFont windowFont() {
  QFont font;
  font.setFamilies({latinWindowFamily(), kBundledSansFamily});
  font.setPixelSize(kWindowFontPixels);
  font.setWeight(QFont::Normal);
  return font;
}

QFont titleBannerFont() {
  QFont font;
  font.setFamilies({kBundledSerifFamily});
  font.setPixelSize(kTitleBannerPixels);
  font.setBold(true);
  return font;
}

}  // namespace antenna::qt
