#pragma once
// Common ground for drawing the pictures: a blank canvas of the catalogue's
// size and the fonts every picture uses (all freely redistributable: DejaVu
// for Latin text, Noto CJK SC for Chinese).
#include <QColor>
#include <QFont>
#include <QImage>

namespace picturegen {

// White RGB32 image of the id's catalogue size; aborts on an unknown id.
QImage blankPicture(const char* id, QColor background = Qt::white);

// Pixel-sized fonts. Chinese text must use the CJK families.
QFont latinSans(int pixelSize, bool bold = false);
QFont latinSerif(int pixelSize, bool bold = false, bool italic = false);
QFont cjkSans(int pixelSize, bool bold = false);
QFont cjkSerif(int pixelSize, bool bold = false);

}  // namespace picturegen
