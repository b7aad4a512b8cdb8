#pragma once
// JPEG output in the one form the programs carry: baseline sequential,
// Huffman-coded with the standard tables (no optimised tables, so the output
// depends only on the pixels), 8 bits per sample, three YCbCr components,
// quality 90, with the chroma subsampling of the picture's catalogue format:
//
//   Jpeg420 -> luma sampling 2x2 (chroma halved both ways)
//   Jpeg422 -> luma sampling 2x1 (chroma halved across only)
//   Jpeg444 -> luma sampling 1x1 (no subsampling)
#include <QByteArray>
#include <QImage>
#include <stdexcept>

#include "resources/picture_catalogue.h"

namespace picturegen {

struct JpegWriteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

constexpr int kJpegQuality = 90;

// Throws JpegWriteError when libjpeg fails or the format is not a JPEG one.
QByteArray encodeJpeg(const QImage& image, antenna::PictureFormat format);

}  // namespace picturegen
