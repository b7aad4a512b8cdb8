/*
 * Finds a picture's stored bytes in the Qt resources and decodes them into an RGB32 QImage.
 * loadPicture chains pictureBytes and decodePicture; the latter picks a reader by the catalogue
 * entry's format and then compares pixel sizes. The two readers fail differently: the bitmap one
 * throws on the spot, while JPEG errors jump out of libjpeg to decodeInto and become a
 * PictureDecodeError only in decodeJpeg, once libjpeg's memory is released. No state is kept
 * between calls.
 */
#include "qt/controls/picture_decoder.h"

#include <QFile>
#include <csetjmp>
#include <cstdint>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include "resources/picture_catalogue.h"

namespace antenna::qt {
namespace {

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN,
              "libjpeg writes BGRX bytes, which are RGB32 pixels on little-endian only");

// No picture of the catalogue comes near this; a header claiming more is
// damaged, and must not make us allocate gigabytes.
constexpr int kMaxSide = 4096;

std::string sizeText(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

// ---- JPEG -----------------------------------------------------------------

// libjpeg reports fatal errors through error_exit (which must not return) and
// warnings through emit_message(-1). Both jump back to decodeInto: a warning
// means corrupt data or a premature end, after which libjpeg would go on
// filling rows with grey, and a half-drawn picture must never pass as whole.
struct ErrorManager {
  // Must stay the first member: failNow casts the jpeg_error_mgr pointer held by libjpeg back to
  // ErrorManager, which works only while both share one address.
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// The text is formatted before the jump because longjmp carries only an int; it is kept in the
// manager, which outlives the abandoned libjpeg frames.
void failNow(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

void onMessage(j_common_ptr cinfo, int level) {
  if (level < 0) failNow(cinfo);  // trace messages (level >= 0) are ignored
}

// All that one decode needs, held in decodeJpeg's frame. That frame is not jumped over, so the
// QImage is still destroyed normally after a failure.
struct Decoder {
  jpeg_decompress_struct cinfo{};
  ErrorManager err{};
  QImage image;
  char problem[160] = {};  // a format check that failed, when libjpeg did not
};

// Returns false with d->err.message or d->problem set. No C++ object with a
// destructor is created in this frame after setjmp, and everything that must
// survive the jump is reached through `d`.
bool decodeInto(Decoder* d, const unsigned char* data, unsigned long size) {
  // jpeg_std_error fills in every handler, so the two replacements have to follow it. cinfo.err
  // must be set before jpeg_create_decompress, which can already report an error.
  d->cinfo.err = jpeg_std_error(&d->err.base);
  d->err.base.error_exit = failNow;
  d->err.base.emit_message = onMessage;
  // Yields 0 when first reached and 1 when failNow jumps back, so it must be armed before any
  // libjpeg call that can fail.
  if (setjmp(d->err.jump)) return false;

  jpeg_create_decompress(&d->cinfo);
  // libjpeg reads from the caller's buffer without copying it, so `data` has to stay valid until
  // decoding ends.
  jpeg_mem_src(&d->cinfo, data, size);
  jpeg_read_header(&d->cinfo, TRUE);
  // This and the next two checks run once the header is known but before jpeg_start_decompress and
  // the QImage allocate for the full picture. A greyscale JPEG, with one component, stops here.
  if (d->cinfo.num_components != 3 || d->cinfo.jpeg_color_space != JCS_YCbCr) {
    std::snprintf(d->problem, sizeof d->problem,
                  "JPEG has %d components in colour space %d, three YCbCr expected",
                  d->cinfo.num_components, int(d->cinfo.jpeg_color_space));
    return false;
  }
  if (d->cinfo.data_precision != 8) {
    std::snprintf(d->problem, sizeof d->problem, "JPEG has %d-bit samples, 8 expected",
                  d->cinfo.data_precision);
    return false;
  }
  if (d->cinfo.image_width > JDIMENSION(kMaxSide) || d->cinfo.image_height > JDIMENSION(kMaxSide)) {
    std::snprintf(d->problem, sizeof d->problem, "JPEG claims %u x %u pixels",
                  unsigned(d->cinfo.image_width), unsigned(d->cinfo.image_height));
    return false;
  }
  // Has to come after jpeg_read_header, which resets this field to a default, and before
  // jpeg_start_decompress, which acts on it. Four bytes per pixel in this order let rows be
  // written straight into the QImage.
  d->cinfo.out_color_space = JCS_EXT_BGRX;
  jpeg_start_decompress(&d->cinfo);
  d->image = QImage(int(d->cinfo.output_width), int(d->cinfo.output_height),
                    QImage::Format_RGB32);
  if (d->image.isNull()) {
    std::snprintf(d->problem, sizeof d->problem, "out of memory");
    return false;
  }
  // jpeg_read_scanlines advances output_scanline itself, so the loop needs no counter. Truncated
  // data cannot stall it: the warning jumps out through onMessage.
  while (d->cinfo.output_scanline < d->cinfo.output_height) {
    JSAMPROW row = d->image.scanLine(int(d->cinfo.output_scanline));
    jpeg_read_scanlines(&d->cinfo, &row, 1);
  }
  // Reads on to the end-of-image marker and can still raise a warning, so the picture counts as
  // whole only after this returns.
  jpeg_finish_decompress(&d->cinfo);
  return true;
}

// ---- BMP ------------------------------------------------------------------

std::uint32_t u32(QByteArrayView b, qsizetype at) {
  // Reads little-endian: bytes 36 00 00 00 (hex) give 54. Each byte passes through uint8_t first,
  // since a signed char of 0x80 or more would otherwise set all the higher bits. The caller must
  // know that at + 3 lies inside the view.
  return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
         std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::uint16_t u16(QByteArrayView b, qsizetype at) {
  return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

}  // namespace

PictureDecodeError::PictureDecodeError(std::string_view pictureId, const std::string& reason)
    : std::runtime_error("picture " + std::string(pictureId) + ": " + reason), id_(pictureId) {}

QImage decodeJpeg(QByteArrayView bytes, std::string_view label) {
  // Also stops an empty view, whose data pointer may be null, before libjpeg sees it.
  if (bytes.size() < 4) throw PictureDecodeError(label, "empty or truncated JPEG stream");
  Decoder d;
  const bool ok = decodeInto(&d, reinterpret_cast<const unsigned char*>(bytes.data()),
                             static_cast<unsigned long>(bytes.size()));
  // Runs after success and failure alike, and before the throw, because nothing else frees
  // libjpeg's working memory. The pixels belong to the QImage and are unaffected.
  jpeg_destroy_decompress(&d.cinfo);
  if (!ok) {
    // `problem` starts zeroed, so a non-zero first character means one of decodeInto's own checks
    // failed; otherwise failNow has filled err.message.
    const std::string reason = d.problem[0] ? std::string(d.problem)
                                            : std::string("damaged JPEG: ") + d.err.message;
    throw PictureDecodeError(label, reason);
  }
  return d.image;
}

// The checks build on each other, as `fail` always throws: the length test makes every header read
// valid, and the side limits keep the size arithmetic small enough for the 32-bit comparisons.
QImage decodeBmp24(QByteArrayView b, std::string_view label) {
  constexpr qsizetype kHeaders = 14 + 40;
  auto fail = [&](const std::string& why) { throw PictureDecodeError(label, why); };
  if (b.size() < kHeaders) fail("truncated bitmap: " + std::to_string(b.size()) + " bytes");
  if (b[0] != 'B' || b[1] != 'M') fail("not a Windows bitmap");
  if (u32(b, 10) != kHeaders || u32(b, 14) != 40)
    fail("bitmap headers are not 14 + 40 bytes with the pixels straight after");
  const std::int32_t width = std::int32_t(u32(b, 18));
  const std::int32_t height = std::int32_t(u32(b, 22));
  // The sides are read as signed because a top-down bitmap stores a negative height; it is refused
  // here along with zero.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
    fail("bitmap of " + sizeText(width, height) + " pixels (bottom-up rows expected)");
  if (u16(b, 26) != 1 || u16(b, 28) != 24 || u32(b, 30) != 0)
    fail("bitmap is not uncompressed 24 bits per pixel");
  // Rows are padded to a multiple of 4 bytes. For 273 x 136 pixels, 273 * 3 = 819 becomes 820, and
  // 54 + 820 * 136 gives 111574 bytes in all.
  const qsizetype rowBytes = (qsizetype(width) * 3 + 3) / 4 * 4;
  const qsizetype expected = kHeaders + rowBytes * height;
  if (b.size() < expected)
    fail("truncated bitmap: " + std::to_string(b.size()) + " bytes, " +
         std::to_string(expected) + " expected");
  // Data that is too long passes the test above but is refused here, as is a size field that
  // disagrees with the data.
  if (u32(b, 2) != std::uint32_t(expected) || b.size() != expected)
    fail("bitmap file size " + std::to_string(u32(b, 2)) + " (field) / " +
         std::to_string(b.size()) + " (data), " + std::to_string(expected) + " expected");
  // The format allows an uncompressed bitmap to leave this field 0, so only a non-zero value is
  // compared.
  const std::uint32_t imageSize = u32(b, 34);
  if (imageSize != 0 && imageSize != std::uint32_t(rowBytes * height))
    fail("bitmap image size field " + std::to_string(imageSize) + " disagrees with its rows");

  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) fail("out of memory");
  for (int y = 0; y < height; ++y) {
    // The first stored row is the bottom one. With 136 rows of 820 bytes, y = 0 reads from offset
    // 54 + 820 * 135 = 110754. Starting afresh for each row also skips the padding.
    const auto* src = reinterpret_cast<const std::uint8_t*>(b.data()) + kHeaders +
                      rowBytes * (height - 1 - y);
    QRgb* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Pixels are stored blue, green, red; qRgb takes red first and sets alpha to opaque.
    for (int x = 0; x < width; ++x, src += 3) dst[x] = qRgb(src[2], src[1], src[0]);
  }
  return image;
}

QImage decodePicture(std::string_view id, QByteArrayView bytes) {
  const PictureEntry* entry = findPicture(id);
  if (!entry) throw PictureDecodeError(id, "not in the picture catalogue");
  // Any format other than Bmp24 goes to the JPEG reader, so a new PictureFormat value needs its
  // own branch here.
  QImage image = entry->format == PictureFormat::Bmp24 ? decodeBmp24(bytes, id)
                                                       : decodeJpeg(bytes, id);
  if (image.width() != entry->width || image.height() != entry->height)
    throw PictureDecodeError(id, sizeText(image.width(), image.height()) + " pixels, " +
                                     sizeText(entry->width, entry->height) + " expected");
  return image;
}

// An unknown id gives an empty path, not an exception; pictureBytes relies on that to tell it from
// a resource that cannot be opened.
QString pictureResourcePath(std::string_view id) {
  const PictureEntry* entry = findPicture(id);
  if (!entry) return {};
  const std::string_view ext = pictureFileExtension(entry->format);
  return QStringLiteral(":/pictures/") +
         QString::fromUtf8(id.data(), qsizetype(id.size())) +
         QString::fromUtf8(ext.data(), qsizetype(ext.size()));
}

QByteArray pictureBytes(std::string_view id) {
  const QString path = pictureResourcePath(id);
  if (path.isEmpty()) throw PictureDecodeError(id, "not in the picture catalogue");
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw PictureDecodeError(id, "not carried by this program (" + path.toStdString() + ")");
  return file.readAll();
}

// The temporary QByteArray lives until the full expression ends, so the view passed to
// decodePicture stays valid throughout decoding.
QImage loadPicture(std::string_view id) { return decodePicture(id, pictureBytes(id)); }

}  // namespace antenna::qt
