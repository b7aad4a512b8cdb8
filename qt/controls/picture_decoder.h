#pragma once
// Turns the stored bytes of a reference picture into pixels. JPEG goes through
// libjpeg directly; the bitmaps through a small reader that accepts only the
// one layout the pictures are stored in. A picture is decoded whole or not at
// all: a damaged, truncated or unexpected stream raises PictureDecodeError
// naming the picture, never a partly filled image.
//
//   loadPicture("Image4")           -> 273 x 136 RGB32 image
//   decodePicture("Image4", first 1000 bytes of Image4.bmp)
//       -> throws PictureDecodeError, what() ==
//          "picture Image4: truncated bitmap: 1000 bytes, 111574 expected"
//   decodePicture("Image2", bytes of Image3.jpg)
//       -> throws: "picture Image2: 206 x 133 pixels, 386 x 147 expected"
#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <stdexcept>
#include <string>
#include <string_view>

namespace antenna::qt {

class PictureDecodeError : public std::runtime_error {
 public:
  PictureDecodeError(std::string_view pictureId, const std::string& reason);
  const std::string& pictureId() const { return id_; }

 private:
  std::string id_;
};

// Decodes the bytes of picture `id` in the id's catalogue format and checks
// the result has the catalogue's pixel size. Result: QImage::Format_RGB32.
QImage decodePicture(std::string_view id, QByteArrayView bytes);

// The building blocks, with no size expectation; `label` names the picture in
// errors. Any JPEG libjpeg reads as three 8-bit YCbCr components (all chroma
// subsamplings) is accepted; a libjpeg warning (corrupt or premature end of
// data) is treated as fatal.
QImage decodeJpeg(QByteArrayView bytes, std::string_view label);
QImage decodeBmp24(QByteArrayView bytes, std::string_view label);

// Where the program carries picture `id` among its Qt resources:
//   pictureResourcePath("Image4") -> ":/pictures/Image4.bmp"
QString pictureResourcePath(std::string_view id);

// The stored bytes the program carries for `id`; throws PictureDecodeError
// for an id outside the catalogue or one this program does not carry.
QByteArray pictureBytes(std::string_view id);

// pictureBytes then decodePicture.
QImage loadPicture(std::string_view id);

}  // namespace antenna::qt
