// picturegen: draws the reference pictures and writes each in its catalogue
// format, or composes a contact sheet of the stored pictures.
//
//   picturegen --out resources/pictures                 every picture
//   picturegen --out resources/pictures Image3 Image4   just these
//   picturegen --contact-sheet build/contact-sheet.png [--from resources/pictures]
//   picturegen --placeholders --out DIR [ids...]        grey placeholders only
//
// An id whose drawer is not written yet gets a plainly marked grey
// placeholder, so every file the programs embed exists at all times.
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "qt/controls/picture_decoder.h"
#include "resources/picture_catalogue.h"
#include "tools/picturegen/bmp_writer.h"
#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/jpeg_writer.h"
#include "tools/picturegen/picture_registry.h"

#ifndef PICTUREGEN_DEFAULT_PICTURE_DIR
// A build can define this directory itself. The fallback is relative to the working directory and
// serves only as the default for --from.
#define PICTUREGEN_DEFAULT_PICTURE_DIR "resources/pictures"
#endif

namespace {

using antenna::PictureEntry;
using antenna::PictureFormat;

// The length is passed along because a string_view need not end in a null character.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// generate() writes under this name and contactSheet() reads under it, so the two modes agree on
// where a picture lives.
QString fileName(const PictureEntry& e) { return qs(e.id) + qs(antenna::pictureFileExtension(e.format)); }

const char* formatName(PictureFormat f) {
  switch (f) {
    case PictureFormat::Jpeg420: return "JPEG 4:2:0";
    case PictureFormat::Jpeg422: return "JPEG 4:2:2";
    case PictureFormat::Jpeg444: return "JPEG 4:4:4";
    case PictureFormat::Bmp24: return "BMP 24-bit";
  }
  return "?";
}

QImage placeholder(const PictureEntry& e) {
  QImage img = picturegen::blankPicture(std::string(e.id).c_str(), QColor(0xc8, 0xc8, 0xc8));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x90, 0x90, 0x90), 2));
  // The 2 px pen straddles the outline, so the rectangle is inset to keep the whole frame inside
  // the image.
  p.drawRect(img.rect().adjusted(1, 1, -2, -2));
  p.drawLine(img.rect().topLeft(), img.rect().bottomRight());
  p.drawLine(img.rect().bottomLeft(), img.rect().topRight());
  p.setPen(Qt::black);
  const QString text = QStringLiteral("%1 %2\u00d7%3\nplaceholder")
                           .arg(qs(e.id)).arg(e.width).arg(e.height);
  // Takes the largest size whose text leaves 16 px of the width free. A height of 120 starts at 20
  // px, and from 168 up the start is capped at 28. If nothing fits, 8 px stays set.
  for (int px = std::min(e.height / 6, 28); px >= 8; --px) {
    p.setFont(picturegen::latinSans(px, true));
    if (p.fontMetrics().boundingRect(img.rect(), Qt::AlignCenter, text).width() < e.width - 16) break;
  }
  // Measured with the same rectangle and flags as the drawText call below, so the patch lands
  // exactly behind the text and hides the diagonals there.
  QRect box = p.fontMetrics().boundingRect(img.rect(), Qt::AlignCenter, text).adjusted(-6, -4, 6, 4);
  p.fillRect(box, QColor(0xc8, 0xc8, 0xc8));
  p.drawText(img.rect(), Qt::AlignCenter, text);
  return img;
}

// QSaveFile collects the bytes in a temporary file and replaces the target only on commit. A
// failed open or short write returns before that, leaving an existing picture as it was.
bool writeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
    std::fprintf(stderr, "picturegen: cannot write %s: %s\n", qPrintable(path),
                 qPrintable(f.errorString()));
    return false;
  }
  return true;
}

// A bad id, an uncreatable directory or missing fonts stop the run before any picture is written.
// Later failures skip just the picture concerned, and the result is then false.
bool generate(const QString& outDir, const QStringList& wanted, bool placeholdersOnly) {
  // Holds pointers to the catalogue's own entries, not copies.
  std::vector<const PictureEntry*> entries;
  if (wanted.isEmpty()) {
    for (const auto& e : antenna::pictureCatalogue()) entries.push_back(&e);
  } else {
    for (const QString& id : wanted) {
      const PictureEntry* e = antenna::findPicture(id.toStdString());
      if (!e) {
        std::fprintf(stderr, "picturegen: %s is not a picture id\n", qPrintable(id));
        return false;
      }
      entries.push_back(e);
    }
  }
  if (!QDir().mkpath(outDir)) {
    std::fprintf(stderr, "picturegen: cannot create %s\n", qPrintable(outDir));
    return false;
  }

  // With an empty map each lookup below misses, so --placeholders needs no branch of its own in
  // the loop.
  static const std::map<std::string, picturegen::Drawer> kNone;
  const auto& drawers = placeholdersOnly ? kNone : picturegen::registeredPictures();
  bool drawsText = false;
  // The CJK fonts are demanded only if a requested picture has a drawer, so a run of placeholders
  // alone works without them.
  for (const PictureEntry* e : entries) drawsText |= drawers.count(std::string(e->id)) > 0;
  if (drawsText && !QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC"))) {
    std::fprintf(stderr,
                 "picturegen: the Noto CJK fonts are missing (scripts/install-deps.sh pictures)\n");
    return false;
  }

  bool ok = true;
  for (const PictureEntry* e : entries) {
    const auto drawer = drawers.find(std::string(e->id));
    const bool drawn = drawer != drawers.end();
    const QImage img = drawn ? drawer->second() : placeholder(*e);
    // Checked before encoding, because the encoders take the size from the image and would not
    // notice a mismatch with the catalogue.
    if (img.width() != e->width || img.height() != e->height) {
      std::fprintf(stderr, "picturegen: %s drawn at %d x %d, the catalogue says %d x %d\n",
                   std::string(e->id).c_str(), img.width(), img.height(), e->width, e->height);
      ok = false;
      continue;
    }
    QByteArray bytes;
    try {
      bytes = e->format == PictureFormat::Bmp24 ? picturegen::encodeBmp24(img)
                                                : picturegen::encodeJpeg(img, e->format);
      // Read it back the way the programs will, so a file they cannot show
      // is never written.
      antenna::qt::decodePicture(e->id, bytes);
    } catch (const std::exception& ex) {
      // Encoding and read-back failures both end here, ahead of writeFile, so a file from an
      // earlier run is not replaced.
      std::fprintf(stderr, "picturegen: %s\n", ex.what());
      ok = false;
      continue;
    }
    const QString path = QDir(outDir).filePath(fileName(*e));
    if (!writeFile(path, bytes)) {
      ok = false;
      continue;
    }
    std::printf("%-8s %-11s %4d x %-4d %7lld bytes  %s%s\n", std::string(e->id).c_str(),
                formatName(e->format), e->width, e->height, static_cast<long long>(bytes.size()),
                std::string(e->description).c_str(), drawn ? "" : "  (placeholder)");
  }
  return ok;
}

// All 25 stored pictures at their own size, each under a caption with its id,
// format, size and byte count, packed row by row in catalogue order.
bool contactSheet(const QString& outFile, const QString& fromDir) {
  constexpr int kSheetWidth = 1700, kGap = 12, kCaption = 18;
  struct Tile {
    const PictureEntry* entry;
    QImage image;
    QString caption;
    // Top-left corner of the image itself; the caption sits in the strip above it. Set by the
    // layout pass.
    QPoint at;
  };
  std::vector<Tile> tiles;
  bool ok = true;
  for (const auto& e : antenna::pictureCatalogue()) {
    Tile t{&e, {}, {}, {}};
    QFile f(QDir(fromDir).filePath(fileName(e)));
    QByteArray bytes;
    // If the file does not open, bytes stays empty, the caption reports 0 bytes, and the isOpen
    // test below sends it down the same path as a decoding failure.
    if (f.open(QIODevice::ReadOnly)) bytes = f.readAll();
    t.caption = QStringLiteral("%1  %2  %3\u00d7%4  %5 bytes")
                    .arg(qs(e.id), QString::fromLatin1(formatName(e.format)))
                    .arg(e.width).arg(e.height).arg(bytes.size());
    try {
      if (!f.isOpen())
        throw antenna::qt::PictureDecodeError(e.id, "file missing: " + f.fileName().toStdString());
      t.image = antenna::qt::decodePicture(e.id, bytes);
    } catch (const std::exception& ex) {
      std::fprintf(stderr, "picturegen: %s\n", ex.what());
      // The red block has the catalogue size, so the layout holds. The sheet is still saved, but
      // the function returns false.
      t.image = QImage(e.width, e.height, QImage::Format_RGB32);
      t.image.fill(Qt::red);
      t.caption += QStringLiteral("  UNREADABLE");
      ok = false;
    }
    tiles.push_back(t);
  }

  int x = kGap, y = kGap, rowHeight = 0;
  for (Tile& t : tiles) {
    // Starts a new row when the image would pass the right margin: at x = 1100 a 600 px image
    // needs 1712 of 1700. The x > kGap test keeps an image too wide for any row from leaving an
    // empty row before it.
    if (x + t.image.width() + kGap > kSheetWidth && x > kGap) {
      x = kGap;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    t.at = QPoint(x, y + kCaption);
    // Reserves at least 300 px so that a narrow picture's caption has room: a 100 px image at x =
    // 12 puts the next one at 324.
    x += std::max(t.image.width(), 300) + kGap;
    rowHeight = std::max(rowHeight, t.image.height() + kCaption);
  }
  // The height is known only after layout, which is why the tiles are gathered and placed before
  // anything is painted.
  QImage sheet(kSheetWidth, y + rowHeight + kGap, QImage::Format_RGB32);
  sheet.fill(QColor(0x40, 0x40, 0x48));
  QPainter p(&sheet);
  p.setFont(picturegen::latinSans(12, true));
  p.setPen(Qt::white);
  for (const Tile& t : tiles) {
    // The point is the text baseline, 5 px above the image and so within the 18 px caption strip.
    p.drawText(QPoint(t.at.x(), t.at.y() - 5), t.caption);
    p.drawImage(t.at, t.image);
  }
  p.end();
  // The result is not checked here; if the directory cannot be made, the save below fails and
  // reports it.
  QDir().mkpath(QFileInfo(outFile).absolutePath());
  if (!sheet.save(outFile, "PNG")) {
    std::fprintf(stderr, "picturegen: cannot write %s\n", qPrintable(outFile));
    return false;
  }
  std::printf("contact sheet: %s (%d x %d)\n", qPrintable(outFile), sheet.width(), sheet.height());
  return ok;
}

// Returns 2 so that main can tell a wrong command line from a failed run, which exits with 1.
int usage() {
  std::fprintf(stderr,
               "usage: picturegen [--placeholders] --out DIR [ids...]\n"
               "       picturegen --contact-sheet FILE.png [--from DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Drawing needs fonts but no display; the offscreen platform has both
  // covered and keeps the output independent of any desktop settings.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The platform plugin is chosen in this constructor, so the variable has to be set first.
  QGuiApplication app(argc, argv);

  QStringList args = app.arguments().mid(1);
  QString outDir, sheetFile, fromDir = QStringLiteral(PICTUREGEN_DEFAULT_PICTURE_DIR);
  QStringList ids;
  bool placeholdersOnly = false;
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    // An option in last place has no value, fails this test and reaches the "--" branch, which
    // prints the usage. A repeated option keeps its last value.
    if ((a == "--out" || a == "--contact-sheet" || a == "--from") && i + 1 < args.size()) {
      (a == "--out" ? outDir : a == "--from" ? fromDir : sheetFile) = args[++i];
    } else if (a == "--placeholders") {
      placeholdersOnly = true;
    } else if (a.startsWith("--")) {
      return usage();
    } else {
      ids << a;
    }
  }
  // Equal emptiness means that both modes or neither were asked for; exactly one is required.
  if (outDir.isEmpty() == sheetFile.isEmpty()) return usage();
  if (!sheetFile.isEmpty()) {
    // The sheet covers the whole catalogue from stored files, so ids and --placeholders have no
    // meaning with it.
    if (!ids.isEmpty() || placeholdersOnly) return usage();
    return contactSheet(sheetFile, fromDir) ? 0 : 1;
  }
  return generate(outDir, ids, placeholdersOnly) ? 0 : 1;
}
