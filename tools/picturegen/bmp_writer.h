#pragma once
// Windows bitmap output in the one layout the programs carry: a 14-byte file
// header, a 40-byte information header (BI_RGB), 24 bits per pixel, no
// palette, rows bottom-up, each row padded with zero bytes to a multiple of 4,
// 3780 pixels per metre (96 dpi) both ways.
//
//   encodeBmp24(273 x 136 image).size() -> 54 + 820 * 136 = 111574
//   (a row of 273 pixels is 819 bytes, padded to 820)
#include <QByteArray>
#include <QImage>

namespace picturegen {

// The image is converted to RGB32 first; any alpha is dropped.
QByteArray encodeBmp24(const QImage& image);

}  // namespace picturegen
