// Decoding the pictures the design tool carries, and refusing damaged ones.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>
#include <functional>

#include "qt/controls/picture_decoder.h"
#include "resources/picture_catalogue.h"

using namespace antenna;
using namespace antenna::qt;

namespace {

// A string_view need not end in a NUL byte, so its length goes along.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Reads the picture from the folder PICTURE_DIR, past the embedded resources, so that the two can
// be compared. A file that can't be opened ends the whole run through qFatal.
QByteArray committedFile(const PictureEntry& e) {
  QFile f(QStringLiteral(PICTURE_DIR "/") + qs(e.id) + qs(pictureFileExtension(e.format)));
  if (!f.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(f.fileName()));
  return f.readAll();
}

QByteArray resourceBytes(const char* id) { return pictureBytes(id); }

// A small bitmap in the stored layout: 3 x 2 pixels, rows of 9 bytes padded to
// 12, bottom row first.
QByteArray tinyBitmap() {
  QByteArray b;
  // Low byte first: 3780 is 0x0EC4 and goes in as C4 0E. u32 builds on this, low half first.
  auto u16 = [&](int v) { b.append(char(v & 255)).append(char(v >> 8 & 255)); };
  auto u32 = [&](quint32 v) { u16(int(v & 0xffff)); u16(int(v >> 16)); };
  b.append("BM");
  // The headers take 14 + 40 = 54 bytes and the two rows 12 each, so the file size field is 78 and
  // the pixels begin at 54.
  u32(54 + 24); u32(0); u32(54);
  // The positive height of 2 declares bottom-up rows. The rows below are appended with an explicit
  // length of 12 because they contain zero bytes, at which a C string would end.
  u32(40); u32(3); u32(2); u16(1); u16(24); u32(0); u32(24); u32(3780); u32(3780); u32(0); u32(0);
  // Bottom row: blue, green, red (stored B, G, R).
  b.append("\xff\x00\x00" "\x00\xff\x00" "\x00\x00\xff" "\x00\x00\x00", 12);
  // Top row: white, black, grey.
  b.append("\xff\xff\xff" "\x00\x00\x00" "\x80\x80\x80" "\x00\x00\x00", 12);
  return b;
}

}  // namespace

class PictureDecoderTest : public QObject {
  Q_OBJECT

 private slots:
  void carriedBytesAreTheCommittedFiles() {
    for (const auto& e : pictureCatalogue())
      QVERIFY2(pictureBytes(e.id) == committedFile(e), std::string(e.id).c_str());
  }

  // A catalogue entry without a resource fails here, and so does a resource without an entry. Both
  // lists are sorted because catalogue order need not be directory order.
  void designSetHoldsExactlyTheCatalogue() {
    QStringList expected;
    for (const auto& e : pictureCatalogue()) expected << qs(e.id) + qs(pictureFileExtension(e.format));
    QStringList carried = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
    expected.sort();
    carried.sort();
    QCOMPARE(carried, expected);
  }

  void everyPictureDecodesAtCatalogueSize() {
    for (const auto& e : pictureCatalogue()) {
      const QImage img = loadPicture(e.id);
      QCOMPARE(img.format(), QImage::Format_RGB32);
      QCOMPARE(img.size(), QSize(e.width, e.height));
      // RGB32 promises an opaque 0xff in the unused byte.
      QCOMPARE(qAlpha(img.pixel(e.width / 2, e.height / 2)), 255);
    }
  }

  // Qt's own JPEG reader sits on the same library; any channel swap, chroma
  // upsampling or row-order slip of ours shows as a difference.
  void jpegPixelsMatchAnIndependentReader_data() {
    QTest::addColumn<QString>("id");
    QTest::newRow("4:2:0") << "Image2";
    QTest::newRow("4:2:2") << "Image9";
    QTest::newRow("4:4:4") << "Image22";
  }
  void jpegPixelsMatchAnIndependentReader() {
    QFETCH(QString, id);
    const QByteArray bytes = pictureBytes(id.toStdString());
    const QImage ours = decodePicture(id.toStdString(), bytes);
    // A missing plugin gives a null image, and converting a null image leaves it null, so the
    // check below can skip the test.
    const QImage theirs = QImage::fromData(bytes, "JPG").convertToFormat(QImage::Format_RGB32);
    if (theirs.isNull()) QSKIP("Qt's JPEG reader is not installed");
    QCOMPARE(ours, theirs);
  }

  // The placeholders are grey, where a red/blue swap is invisible; this one is
  // not.
  void colouredJpegMatchesAnIndependentReader() {
    // Red climbs to 252 across the width, green from 40 to 181 down the height, and blue drops
    // from 220 to 10 at x = 32, so no channel can stand in for another.
    QImage colours(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) colours.setPixel(x, y, qRgb(x * 4, 40 + y * 3, x < 32 ? 220 : 10));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!colours.save(&buffer, "JPG", 95)) QSKIP("Qt's JPEG writer is not installed");
    const QImage ours = decodeJpeg(bytes, "coloured");
    QCOMPARE(ours, QImage::fromData(bytes, "JPG").convertToFormat(QImage::Format_RGB32));
    // Compares with the painted colour as well: at (60, 2) red was 240 and blue 10, with room left
    // for JPEG loss. This would catch a swap that both readers shared.
    QVERIFY(qRed(ours.pixel(60, 2)) > 200 && qBlue(ours.pixel(60, 2)) < 60);
  }

  void bitmapRowsAreBottomUpBgrWithPadding() {
    // The row stored first must come out as y = 1, where the bytes FF 00 00, read as B, G, R, give
    // blue at x = 0. Its padding must not shift the next row.
    const QImage img = decodeBmp24(tinyBitmap(), "tiny");
    QCOMPARE(img.size(), QSize(3, 2));
    QCOMPARE(img.pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(img.pixel(1, 0), qRgb(0, 0, 0));
    QCOMPARE(img.pixel(2, 0), qRgb(128, 128, 128));
    QCOMPARE(img.pixel(0, 1), qRgb(0, 0, 255));
    QCOMPARE(img.pixel(1, 1), qRgb(0, 255, 0));
    QCOMPARE(img.pixel(2, 1), qRgb(255, 0, 0));
  }

  // Each row: what was done to the data, and a piece of the message expected.
  void damagedDataIsRefusedNamingThePicture_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray jpeg = resourceBytes("Image2");
    const QByteArray bmp = resourceBytes("Image4");

    QTest::newRow("JPEG cut in half: libjpeg would pad it with grey")
        << "Image2" << jpeg.left(jpeg.size() / 2) << "damaged JPEG";
    QTest::newRow("JPEG without its final EOI marker")
        << "Image2" << jpeg.left(jpeg.size() - 2) << "damaged JPEG";
    // 0xFFDA opens the scan header, which is 14 bytes long with its marker for three components,
    // so 20 bytes from there keep just six bytes of compressed data.
    QTest::newRow("JPEG cut right after its headers")
        << "Image2" << jpeg.left(jpeg.indexOf("\xff\xda") + 20) << "damaged JPEG";
    // Overwrites two bytes without changing the length, so the file still ends in a proper EOI and
    // a look at the last two bytes alone would not notice.
    QByteArray hitMarker = jpeg;
    hitMarker.replace(jpeg.size() / 2, 2, "\xff\xd9");
    QTest::newRow("JPEG with an end marker inside the scan") << "Image2" << hitMarker << "damaged JPEG";
    // 0xFFC0 marks a baseline frame and 0xFFC3 a lossless one, so changing the marker's second
    // byte is enough.
    QByteArray lossless = jpeg;
    lossless[jpeg.indexOf("\xff\xc0") + 1] = char(0xc3);
    QTest::newRow("JPEG frame turned into a lossless one") << "Image2" << lossless << "damaged JPEG";
    QTest::newRow("empty data") << "Image2" << QByteArray() << "JPEG";
    QTest::newRow("another picture's JPEG: wrong size") << "Image2" << resourceBytes("Image3")
                                                         << "206 x 133 pixels, 386 x 147 expected";
    QTest::newRow("a bitmap where a JPEG belongs") << "Image2" << bmp << "damaged JPEG";

    QTest::newRow("bitmap one byte short") << "Image4" << bmp.left(bmp.size() - 1) << "truncated bitmap";
    QTest::newRow("bitmap headers only") << "Image4" << bmp.left(54) << "truncated bitmap";
    QTest::newRow("bitmap one byte long") << "Image4" << bmp + QByteArray(1, '\0') << "file size";
    // Offset 28 is the low byte of the bits-per-pixel field; offset 30, changed further down, is
    // that of the compression field, where 1 stands for 8-bit RLE.
    QByteArray bpp32 = bmp;
    bpp32[28] = 32;
    QTest::newRow("bitmap claiming 32 bits per pixel") << "Image4" << bpp32 << "24 bits";
    QByteArray rle = bmp;
    rle[30] = 1;
    QTest::newRow("bitmap claiming RLE compression") << "Image4" << rle << "uncompressed";
    QByteArray topDown = bmp;
    // The height field at offset 22 becomes 0xFFFFFF78, stored low byte first; a negative height
    // is how a bitmap declares top-down rows.
    topDown.replace(22, 4, QByteArray("\x78\xff\xff\xff", 4));  // -136
    QTest::newRow("bitmap stored top-down") << "Image4" << topDown << "bottom-up";
    QByteArray wrongSizeField = bmp;
    wrongSizeField[2] = char(wrongSizeField[2] + 1);
    QTest::newRow("bitmap with a wrong file size field") << "Image4" << wrongSizeField << "file size";
    QByteArray palette = bmp;
    // Moves the pixel data offset from 54 to 58, as if one four-byte palette entry stood in
    // between.
    palette[10] = char(54 + 4);
    QTest::newRow("bitmap with data after a palette") << "Image4" << palette << "14 + 40";
    QTest::newRow("a JPEG where a bitmap belongs") << "Image4" << jpeg << "not a Windows bitmap";
    QTest::newRow("another picture's bitmap: wrong size")
        << "Image4" << resourceBytes("Image7") << "242 x 99 pixels, 273 x 136 expected";

    // Has the 386 x 147 pixels of Image2, so the size can't be the reason for the refusal. Without
    // a JPEG writer the row is left out.
    QImage grey(386, 147, QImage::Format_Grayscale8);
    grey.fill(128);
    QByteArray greyJpeg;
    QBuffer buffer(&greyJpeg);
    buffer.open(QIODevice::WriteOnly);
    if (grey.save(&buffer, "JPG"))
      QTest::newRow("a one-component JPEG") << "Image2" << greyJpeg << "three YCbCr expected";
  }
  void damagedDataIsRefusedNamingThePicture() {
    QFETCH(QString, id);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    try {
      const QImage img = decodePicture(id.toStdString(), bytes);
      QFAIL(qPrintable(QStringLiteral("decoded to %1 x %2").arg(img.width()).arg(img.height())));
    } catch (const PictureDecodeError& e) {
      const QString message = QString::fromUtf8(e.what());
      QCOMPARE(QString::fromStdString(e.pictureId()), id);
      QVERIFY2(message.startsWith("picture " + id + ": "), qPrintable(message));
      QVERIFY2(message.contains(reason), qPrintable(message));
    }
  }

  // An id outside the catalogue makes loading throw, while asking for its path just gives an empty
  // string.
  void unknownIdIsRefused() {
    QVERIFY_THROWS_EXCEPTION(PictureDecodeError, loadPicture("Image12"));
    QVERIFY(pictureResourcePath("Image12").isEmpty());
    QCOMPARE(pictureResourcePath("Image4"), QStringLiteral(":/pictures/Image4.bmp"));
  }
};

QTEST_GUILESS_MAIN(PictureDecoderTest)
#include "picture_decoder_test.moc"
