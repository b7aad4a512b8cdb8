// The bundled fonts carry every Chinese character the windows show, and the
// captions render with them on a machine that has no CJK font of its own.
//
// main() narrows the font configuration to DejaVu before the application
// starts, so a system-wide CJK font cannot hide a missing bundled glyph.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>
#include <cstdlib>
#include <map>
#include <set>

#include "qt/controls/bundled_fonts.h"

using antenna::qt::kBundledSansFamily;
using antenna::qt::kBundledSerifFamily;

namespace {

// The ranges tools/subset-fonts.sh collects: CJK radicals to unified
// ideographs, compatibility ideographs, vertical and full-width forms.
bool isCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF);
}

QString sourceRoot() {
  // Given by the build: __FILE__ may be relative when a compiler cache or a
  // file prefix map rewrites paths.
  return QStringLiteral(ANTENNA_SOURCE_DIR);
}

// Every CJK character in the window sources, with one file that uses it.
std::map<char32_t, QString> cjkCharactersInSources() {
  std::map<char32_t, QString> found;
  for (const char* dir : {"logic", "forms", "qt", "win32"}) {
    QDirIterator it(sourceRoot() + '/' + dir, {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      QFile file(path);
      if (!file.open(QIODevice::ReadOnly)) continue;
      for (char32_t c : QString::fromUtf8(file.readAll()).toUcs4())
        if (isCjk(c)) found.emplace(c, QDir(sourceRoot()).relativeFilePath(path));
    }
  }
  return found;
}

QRawFont bundledRawFont(const QString& resource, int pixels) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QRawFont(file.readAll(), pixels);
}

// The families that actually draw `text` in `font`, after fallback. A
// character no family has comes out as glyph 0 (the empty box), counted in
// `missing`.
std::set<QString> familiesDrawing(const QString& text, const QFont& font, int* missing = nullptr) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  std::set<QString> families;
  int none = 0;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    families.insert(run.rawFont().familyName());
    for (quint32 glyph : run.glyphIndexes()) none += glyph == 0;
  }
  if (missing) *missing = none;
  return families;
}

int inkPixels(const QString& text, const QFont& font) {
  QImage image(400, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
  }
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 128;
  return ink;
}

}  // namespace

class BundledFontsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { antenna::qt::loadBundledFonts(); }

  // Guards the premise of the rendering cases below.
  void noSystemCjkFontIsVisible() {
    for (const QString& family : QFontDatabase::families()) {
      if (family == kBundledSansFamily || family == kBundledSerifFamily) continue;
      QVERIFY2(!QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese),
               qPrintable(family + " is a system CJK font"));
    }
  }

  void bothFamiliesAreRegistered() {
    QVERIFY(QFontDatabase::hasFamily(kBundledSansFamily));
    QVERIFY(QFontDatabase::hasFamily(kBundledSerifFamily));
  }

  void loadingTwiceRegistersNothingNew() {
    const QStringList before = QFontDatabase::families();
    antenna::qt::loadBundledFonts();
    QCOMPARE(QFontDatabase::families(), before);
  }

  // A caption added later without re-running tools/subset-fonts.sh fails here.
  void everyCjkCharacterInTheSourcesIsBundled() {
    const auto characters = cjkCharactersInSources();
    QVERIFY2(!characters.empty(), "no CJK character found: wrong source root?");
    for (const char* resource :
         {":/fonts/AntennaUiSansSC-Regular.otf", ":/fonts/AntennaUiSerifSC-Bold.otf"}) {
      const QRawFont font = bundledRawFont(QString::fromLatin1(resource), 16);
      QVERIFY2(font.isValid(), resource);
      for (const auto& [c, file] : characters) {
        QVERIFY2(font.supportsCharacter(uint(c)),
                 qPrintable(QStringLiteral("%1 lacks %2 (U+%3, used in %4); run make fonts")
                                .arg(QString::fromLatin1(resource),
                                     QString::fromUcs4(&c, 1))
                                .arg(uint(c), 4, 16, QLatin1Char('0'))
                                .arg(file)));
      }
    }
  }

  void windowFontMetrics() {
    const QFont font = antenna::qt::windowFont();
    QCOMPARE(font.pixelSize(), 11);
    QVERIFY(!font.bold());
    QVERIFY(font.families().contains(kBundledSansFamily));
    // The Latin face first: digits and letters keep their usual look.
    QCOMPARE(QFontInfo(font).family(), font.families().first());
  }

  void titleBannerFontMetrics() {
    const QFont font = antenna::qt::titleBannerFont();
    QCOMPARE(font.pixelSize(), 16);
    QVERIFY(font.bold());
    QCOMPARE(QFontInfo(font).family(), kBundledSerifFamily);
    QVERIFY(QFontInfo(font).bold());
  }

  void chineseCaptionsDrawWithTheBundledSans_data() {
    QTest::addColumn<QString>("caption");
    QTest::newRow("fixed prompt") << QStringLiteral("先计算别的参数");
    QTest::newRow("mixed with digits") << QStringLiteral("计算 50Ω 参数");
    QTest::newRow("full-width punctuation") << QStringLiteral("（参数）：");
  }
  void chineseCaptionsDrawWithTheBundledSans() {
    QFETCH(QString, caption);
    const QFont font = antenna::qt::windowFont();
    int missing = -1;
    const auto families = familiesDrawing(caption, font, &missing);
    QCOMPARE(missing, 0);
    QVERIFY2(families.count(kBundledSansFamily) == 1, "the bundled sans draws no part of it");
    for (const QString& family : families)
      QVERIFY2(family == kBundledSansFamily || family == font.families().first(),
               qPrintable(family + " was picked as fallback"));
    QVERIFY(inkPixels(caption, font) > 50);
  }

  // Only a regular Chinese face was bundled, and the header link's Chinese
  // came out in a smeared synthetic bold beside the real bold Latin.
  void boldCaptionsDrawFromBoldFaces() {
    QFont font = antenna::qt::windowFont();
    font.setPixelSize(13);
    font.setBold(true);
    QTextLayout layout(QStringLiteral("天线设计工具开源项目 example.org"), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::set<QString> families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
      families.insert(run.rawFont().familyName());
      QCOMPARE(run.rawFont().styleName(), QStringLiteral("Bold"));
    }
    QCOMPARE(families, (std::set<QString>{font.families().first(), kBundledSansFamily}));
  }

  void titleBannerDrawsChineseAndLatinFromOneFace() {
    const QString title = QStringLiteral("天线设计工具 V1.0");
    int missing = -1;
    const auto families = familiesDrawing(title, antenna::qt::titleBannerFont(), &missing);
    QCOMPARE(missing, 0);
    QCOMPARE(families, std::set<QString>{kBundledSerifFamily});
    QVERIFY(inkPixels(title, antenna::qt::titleBannerFont()) > 100);
  }
};

int main(int argc, char** argv) {
  // Only DejaVu is visible to the font configuration of this process.
  QTemporaryDir config;
  if (!config.isValid()) return 2;
  QFile conf(config.filePath(QStringLiteral("fonts.conf")));
  if (!conf.open(QIODevice::WriteOnly)) return 2;
  conf.write(QStringLiteral(
                 "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                 "<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir>"
                 "<cachedir>%1</cachedir></fontconfig>\n")
                 .arg(config.filePath(QStringLiteral("cache")))
                 .toUtf8());
  conf.close();
  qputenv("FONTCONFIG_FILE", conf.fileName().toLocal8Bit());

  QApplication app(argc, argv);
  BundledFontsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "bundled_fonts_test.moc"
