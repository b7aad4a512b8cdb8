/*
 * Supplies the starting points for drawing: a filled canvas sized from the picture catalogue, and
 * fonts that all go through one helper so they share hinting and antialiasing.
 */
#include "tools/picturegen/drawing/canvas.h"

#include <cstdio>
#include <cstdlib>

#include "resources/picture_catalogue.h"

namespace picturegen {

QImage blankPicture(const char* id, QColor background) {
  const antenna::PictureEntry* entry = antenna::findPicture(id);
  // An unknown id ends the program, so callers never get a null image to check for.
  if (!entry) {
    std::fprintf(stderr, "picturegen: unknown picture id %s\n", id);
    std::abort();
  }
  QImage img(entry->width, entry->height, QImage::Format_RGB32);
  // A new QImage holds uninitialised pixels until filled.
  img.fill(background);
  return img;
}

static QFont pixelFont(const char* family, int pixelSize, bool bold, bool italic = false) {
  QFont f(family);
  // Pixels, not points, keep the text size independent of the screen's DPI.
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  f.setItalic(italic);
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

QFont latinSans(int pixelSize, bool bold) { return pixelFont("DejaVu Sans", pixelSize, bold); }
QFont latinSerif(int pixelSize, bool bold, bool italic) {
  return pixelFont("DejaVu Serif", pixelSize, bold, italic);
}
QFont cjkSans(int pixelSize, bool bold) { return pixelFont("Noto Sans CJK SC", pixelSize, bold); }
QFont cjkSerif(int pixelSize, bool bold) {
  return pixelFont("Noto Serif CJK SC", pixelSize, bold);
}

}  // namespace picturegen
