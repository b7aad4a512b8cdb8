#include "tools/picturegen/jpeg_writer.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace picturegen {
namespace {

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN,
              "RGB32 rows are fed to libjpeg as BGRX bytes, which holds on little-endian only");

// libjpeg reports a fatal error by calling error_exit, which must not return.
// It jumps back to encodeInto; no C++ object with a destructor lives in the
// frames it skips.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void errorExit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

struct Encoder {
  jpeg_compress_struct cinfo{};
  ErrorManager err{};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
};

void lumaSampling(antenna::PictureFormat format, int& h, int& v) {
  switch (format) {
    case antenna::PictureFormat::Jpeg420: h = 2; v = 2; return;
    case antenna::PictureFormat::Jpeg422: h = 2; v = 1; return;
    case antenna::PictureFormat::Jpeg444: h = 1; v = 1; return;
    case antenna::PictureFormat::Bmp24: break;
  }
  h = v = 0;
}

// Returns false with e->err.message set when libjpeg fails. Everything that
// must survive the jump is reached through `e`, never held in a local.
bool encodeInto(Encoder* e, const QImage* image, int hSamp, int vSamp) {
  e->cinfo.err = jpeg_std_error(&e->err.base);
  e->err.base.error_exit = errorExit;
  if (setjmp(e->err.jump)) return false;

  jpeg_create_compress(&e->cinfo);
  jpeg_mem_dest(&e->cinfo, &e->buffer, &e->size);
  e->cinfo.image_width = JDIMENSION(image->width());
  e->cinfo.image_height = JDIMENSION(image->height());
  e->cinfo.input_components = 4;
  e->cinfo.in_color_space = JCS_EXT_BGRX;
  jpeg_set_defaults(&e->cinfo);  // YCbCr, three components, standard Huffman tables
  jpeg_set_quality(&e->cinfo, kJpegQuality, TRUE);
  e->cinfo.optimize_coding = FALSE;
  e->cinfo.comp_info[0].h_samp_factor = hSamp;
  e->cinfo.comp_info[0].v_samp_factor = vSamp;
  for (int c = 1; c < 3; ++c) {
    e->cinfo.comp_info[c].h_samp_factor = 1;
    e->cinfo.comp_info[c].v_samp_factor = 1;
  }
  jpeg_start_compress(&e->cinfo, TRUE);
  while (e->cinfo.next_scanline < e->cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(image->constScanLine(int(e->cinfo.next_scanline)));
    jpeg_write_scanlines(&e->cinfo, &row, 1);
  }
  jpeg_finish_compress(&e->cinfo);
  return true;
}

}  // namespace

QByteArray encodeJpeg(const QImage& source, antenna::PictureFormat format) {
  int hSamp = 0, vSamp = 0;
  lumaSampling(format, hSamp, vSamp);
  if (hSamp == 0) throw JpegWriteError("encodeJpeg: not a JPEG picture format");

  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  Encoder e;
  const bool ok = encodeInto(&e, &image, hSamp, vSamp);
  QByteArray out;
  if (ok) out = QByteArray(reinterpret_cast<const char*>(e.buffer), qsizetype(e.size));
  jpeg_destroy_compress(&e.cinfo);
  std::free(e.buffer);
  if (!ok) throw JpegWriteError(std::string("libjpeg: ") + e.err.message);
  return out;
}

}  // namespace picturegen
