// Reads the committed picture files' own bytes and checks each is stored
// exactly as the catalogue says: JPEG baseline with Huffman tables, 8-bit,
// three components with the right chroma subsampling and size; bitmaps with
// the one header layout, bottom-up padded rows and the right file size.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "resources/picture_catalogue.h"

namespace antenna {
// Test names and failure messages show the id rather than the entry's bytes.
void PrintTo(const PictureEntry& e, std::ostream* os) { *os << e.id; }
}  // namespace antenna

namespace {

using antenna::PictureEntry;
using antenna::PictureFormat;
using Bytes = std::vector<std::uint8_t>;

// ASSERT needs a function returning void, so this uses EXPECT: a missing file is reported and
// comes back as an empty vector.
Bytes readPicture(const PictureEntry& e) {
  const std::string path = std::string(PICTURE_DIR) + "/" + std::string(e.id) +
                           std::string(antenna::pictureFileExtension(e.format));
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "missing " << path;
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// at() throws for an offset past the end, so a cut file fails the test instead of reading stray
// memory. JPEG stores numbers high byte first, bitmaps low byte first.
unsigned be16(const Bytes& b, std::size_t at) { return unsigned(b.at(at)) << 8 | b.at(at + 1); }
std::uint32_t le16(const Bytes& b, std::size_t at) { return b.at(at) | std::uint32_t(b.at(at + 1)) << 8; }
std::uint32_t le32(const Bytes& b, std::size_t at) { return le16(b, at) | le16(b, at + 2) << 16; }

// gtest appends this to the test's name, so the ids must be unique and made of letters, digits or
// underscores.
std::string name(const testing::TestParamInfo<PictureEntry>& info) { return std::string(info.param.id); }

std::vector<PictureEntry> entriesIn(bool bitmaps) {
  std::vector<PictureEntry> out;
  for (const auto& e : antenna::pictureCatalogue())
    if ((e.format == PictureFormat::Bmp24) == bitmaps) out.push_back(e);
  return out;
}

// ---- JPEG -----------------------------------------------------------------

struct JpegFacts {
  // Precision, size and sampling are those of the last frame header met. The sampling rows are the
  // first three components, horizontal factor before vertical.
  int frameMarkers = 0;     // SOF0..SOF15 (not DHT/JPG/DAC)
  int baselineFrames = 0;   // SOF0
  int huffmanTables = 0;    // DHT segments
  int arithmeticTables = 0; // DAC segments
  int precision = 0, width = 0, height = 0, components = 0;
  int sampling[3][2] = {};
  int scans = 0;
  bool endsWithEoi = false;
};

// Starts behind the two SOI bytes and hops from marker to marker. A segment's length counts its
// own two bytes but not the marker's, so the next marker is at + 2 + length.
JpegFacts walkJpeg(const Bytes& b) {
  JpegFacts f;
  EXPECT_GE(b.size(), 4u);
  EXPECT_EQ(be16(b, 0), 0xFFD8u) << "no SOI";
  f.endsWithEoi = b.size() >= 2 && be16(b, b.size() - 2) == 0xFFD9;
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) {
      ADD_FAILURE() << "expected a marker at offset " << at;
      break;
    }
    const unsigned marker = b[at + 1];
    const std::size_t length = be16(b, at + 2);
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      ++f.frameMarkers;
      if (marker == 0xC0) ++f.baselineFrames;
      f.precision = b.at(at + 4);
      f.height = int(be16(b, at + 5));
      f.width = int(be16(b, at + 7));
      f.components = b.at(at + 9);
      for (int c = 0; c < f.components && c < 3; ++c) {
        // A component takes three bytes: its id, its factors and its quantisation table. The
        // factors share one byte, so 0x22 means 2 x 2 and 0x21 means 2 across and 1 down.
        const std::uint8_t hv = b.at(at + 11 + 3 * std::size_t(c));
        f.sampling[c][0] = hv >> 4;
        f.sampling[c][1] = hv & 15;
      }
    }
    if (marker == 0xC4) ++f.huffmanTables;
    if (marker == 0xCC) ++f.arithmeticTables;
    if (marker == 0xDA) {
      // Entropy-coded data runs to the next marker that is neither a stuffed
      // 0xFF00 nor a restart marker.
      ++f.scans;
      // The scan header has a length and can be skipped; the compressed data behind it has none
      // and must be searched byte by byte.
      at += 2 + length;
      while (at + 1 < b.size() &&
             !(b[at] == 0xFF && b[at + 1] != 0x00 && !(b[at + 1] >= 0xD0 && b[at + 1] <= 0xD7)))
        ++at;
      // EOI carries no length, so the walk ends here. Another marker goes back to the outer loop,
      // which would count a second scan or further tables.
      if (at + 1 < b.size() && b[at + 1] == 0xD9) break;
      continue;
    }
    at += 2 + length;
  }
  return f;
}

class JpegFile : public testing::TestWithParam<PictureEntry> {};

TEST_P(JpegFile, IsBaselineHuffmanYCbCrAtCatalogueSizeAndSubsampling) {
  const PictureEntry& e = GetParam();
  const JpegFacts f = walkJpeg(readPicture(e));
  EXPECT_EQ(f.frameMarkers, 1);
  EXPECT_EQ(f.baselineFrames, 1) << "not baseline sequential (SOF0)";
  EXPECT_GE(f.huffmanTables, 1) << "no Huffman tables";
  EXPECT_EQ(f.arithmeticTables, 0);
  EXPECT_EQ(f.scans, 1) << "a baseline picture here is one interleaved scan";
  EXPECT_EQ(f.precision, 8);
  EXPECT_EQ(f.components, 3);
  EXPECT_EQ(f.width, e.width);
  EXPECT_EQ(f.height, e.height);
  EXPECT_TRUE(f.endsWithEoi);

  // Luma factors are 2 x 2 for 4:2:0, 2 x 1 for 4:2:2 and 1 x 1 for 4:4:4, against chroma at 1 x
  // 1.
  const int lumaH = e.format == PictureFormat::Jpeg444 ? 1 : 2;
  const int lumaV = e.format == PictureFormat::Jpeg420 ? 2 : 1;
  EXPECT_EQ(f.sampling[0][0], lumaH) << "luma horizontal sampling";
  EXPECT_EQ(f.sampling[0][1], lumaV) << "luma vertical sampling";
  for (int c = 1; c < 3; ++c) {
    EXPECT_EQ(f.sampling[c][0], 1) << "chroma " << c;
    EXPECT_EQ(f.sampling[c][1], 1) << "chroma " << c;
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, JpegFile, testing::ValuesIn(entriesIn(false)), name);

// ---- BMP ------------------------------------------------------------------

class BitmapFile : public testing::TestWithParam<PictureEntry> {};

TEST_P(BitmapFile, HasTheOneHeaderLayoutAndPaddedBottomUpRows) {
  const PictureEntry& e = GetParam();
  const Bytes b = readPicture(e);
  // Rounds a row up to a multiple of four: a width of 273 needs 819 bytes and gets 820.
  const std::uint32_t row = (std::uint32_t(e.width) * 3 + 3) / 4 * 4;
  const std::uint32_t fileSize = 54 + row * std::uint32_t(e.height);
  // This has to stop the test on a mismatch, because the byte checks below index with [], which
  // does not check the range.
  ASSERT_EQ(b.size(), fileSize);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(le32(b, 2), fileSize) << "file size field";
  EXPECT_EQ(le32(b, 6), 0u) << "reserved";
  EXPECT_EQ(le32(b, 10), 54u) << "pixel data offset";
  EXPECT_EQ(le32(b, 14), 40u) << "information header size";
  EXPECT_EQ(le32(b, 18), std::uint32_t(e.width));
  EXPECT_EQ(le32(b, 22), std::uint32_t(e.height)) << "positive: rows bottom-up";
  EXPECT_EQ(le16(b, 26), 1u) << "planes";
  EXPECT_EQ(le16(b, 28), 24u) << "bits per pixel";
  EXPECT_EQ(le32(b, 30), 0u) << "BI_RGB";
  EXPECT_EQ(le32(b, 34), row * std::uint32_t(e.height)) << "image size";
  EXPECT_EQ(le32(b, 38), 3780u) << "horizontal pixels per metre";
  EXPECT_EQ(le32(b, 42), 3780u) << "vertical pixels per metre";
  EXPECT_EQ(le32(b, 46), 0u) << "palette colours";
  EXPECT_EQ(le32(b, 50), 0u) << "important colours";
  // y counts stored rows, so 0 is the bottom of the picture. For Image4 this looks at one byte per
  // row, number 819.
  for (int y = 0; y < e.height; ++y)
    for (std::uint32_t pad = std::uint32_t(e.width) * 3; pad < row; ++pad)
      ASSERT_EQ(b[54 + std::size_t(y) * row + pad], 0) << "padding of stored row " << y;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, BitmapFile, testing::ValuesIn(entriesIn(true)), name);

// Holds the row formula against fixed numbers: 820 x 136 = 111520 bytes of pixels, and 54 of
// headers make 111574.
TEST(BitmapFile, Image4RowsAre820BytesAndTheFile111574) {
  const Bytes b = readPicture(*antenna::findPicture("Image4"));
  EXPECT_EQ(b.size(), 111574u);
  EXPECT_EQ(le32(b, 34), 820u * 136u);
}

TEST(PictureFiles, EveryCatalogueIdHasItsFile) {
  // The count is fixed because the parameterised tests above take their cases from the catalogue
  // itself: an entry lost there would only mean one test fewer.
  ASSERT_EQ(antenna::pictureCatalogue().size(), 25u);
  for (const auto& e : antenna::pictureCatalogue()) EXPECT_FALSE(readPicture(e).empty()) << e.id;
}

}  // namespace
