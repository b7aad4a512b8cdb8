/*
 * Builds a complete BMP in memory: both headers field by field through the little-endian helpers,
 * then the pixel rows, using sizes worked out beforehand.
 */
#include "tools/picturegen/bmp_writer.h"

#include <cstdint>

namespace picturegen {
namespace {

void putU16(QByteArray& out, std::uint16_t v) {
  out.append(char(v & 0xff));
  out.append(char(v >> 8));
}

// Lowest byte first whatever the host's byte order: 54 comes out as 36 00 00 00.
void putU32(QByteArray& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.append(char((v >> shift) & 0xff));
}

constexpr std::uint32_t kHeaderBytes = 14 + 40;
constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 dots per inch

}  // namespace

QByteArray encodeBmp24(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  const std::uint32_t width = std::uint32_t(image.width());
  const std::uint32_t height = std::uint32_t(image.height());
  // Integer division rounds up to a multiple of 4: width 2 gives (6 + 3) / 4 * 4 = 8, so two pad
  // bytes.
  const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
  const std::uint32_t pixelBytes = rowBytes * height;

  QByteArray out;
  out.reserve(int(kHeaderBytes + pixelBytes));
  // File header.
  out.append("BM", 2);
  putU32(out, kHeaderBytes + pixelBytes);
  putU16(out, 0);
  putU16(out, 0);
  putU32(out, kHeaderBytes);
  // Information header; a positive height means rows run bottom-up.
  putU32(out, 40);
  putU32(out, width);
  putU32(out, height);
  putU16(out, 1);   // planes
  putU16(out, 24);  // bits per pixel
  putU32(out, 0);   // BI_RGB
  putU32(out, pixelBytes);
  putU32(out, kPixelsPerMetre);
  putU32(out, kPixelsPerMetre);
  putU32(out, 0);  // colours used: no palette
  putU32(out, 0);  // important colours

  // The signed counter lets the loop end below row 0; a null image skips it and yields headers
  // only.
  for (int y = int(height) - 1; y >= 0; --y) {
    // This cast relies on the RGB32 conversion above.
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (std::uint32_t x = 0; x < width; ++x) {
      out.append(char(qBlue(row[x])));
      out.append(char(qGreen(row[x])));
      out.append(char(qRed(row[x])));
    }
    for (std::uint32_t pad = width * 3; pad < rowBytes; ++pad) out.append('\0');
  }
  return out;
}

}  // namespace picturegen
