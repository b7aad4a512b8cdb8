// The pictures a Windows program carries, decoded by WIC, against what the
// Linux program shows; and damaged pictures refused whole.
#include "win32/controls/picture_resources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "resources/picture_catalogue.h"

namespace {

using antenna::win32::decodePicture;
using antenna::win32::loadPicture;
using antenna::win32::pictureResourceBytes;
using antenna::win32::Pixels;

// What the Linux decoding shows: the mean colour (B, G, R) of each 8 x 8 block,
// generated on the build machine by reference/picture_block_means.cpp.
struct BlockMeans {
  std::string_view id;
  int width;
  int height;
  int blocksWide;
  int blocksHigh;
  // Three bytes per block, blocks row by row from the first: blocksWide * blocksHigh * 3 values,
  // the order in which blockMeansOf builds its result, so the two can be compared index by index.
  std::vector<std::uint8_t> bgr;
};

// Built on the first call and kept until the program ends, so pointers into the table stay valid.
const std::vector<BlockMeans>& linuxDecoding() {
  static const std::vector<BlockMeans> table = {
#include "picture_block_means.inc"
  };
  return table;
}

// Null when the table has no entry of that id; the caller checks before using it.
const BlockMeans* linuxDecodingOf(std::string_view id) {
  for (const BlockMeans& entry : linuxDecoding())
    if (entry.id == id) return &entry;
  return nullptr;
}

// Reads blocksWide * 8 columns and blocksHigh * 8 rows without checking them against the picture,
// so the counts must fit inside it. Pixels beyond the last whole block are not compared.
std::vector<std::uint8_t> blockMeansOf(const Pixels& pixels, int blocksWide, int blocksHigh) {
  constexpr int kBlock = 8;
  std::vector<std::uint8_t> means;
  for (int by = 0; by < blocksHigh; ++by)
    for (int bx = 0; bx < blocksWide; ++bx)
      for (int shift : {0, 8, 16}) {
        unsigned sum = 0;
        for (int y = 0; y < kBlock; ++y)
          for (int x = 0; x < kBlock; ++x)
            sum += (pixels.bgra[static_cast<std::size_t>(by * kBlock + y) * pixels.width + bx * kBlock + x] >>
                    shift) & 0xFF;
        // Adding half the divisor rounds to nearest instead of down: a sum of 100 over 64 pixels
        // gives (100 + 32) / 64 = 2, where plain division gives 1.
        means.push_back(static_cast<std::uint8_t>((sum + kBlock * kBlock / 2) / (kBlock * kBlock)));
      }
  return means;
}

// A copy of its own, so that a case can alter bytes without touching the resource.
std::vector<std::uint8_t> storedBytes(std::string_view id) {
  const auto bytes = pictureResourceBytes(id);
  return {bytes.begin(), bytes.end()};
}

// Index of the first place where a is directly followed by b, or bytes.size() when there is none.
// Writing i + 1 < size keeps empty input from wrapping round.
std::size_t find(const std::vector<std::uint8_t>& bytes, std::uint8_t a, std::uint8_t b) {
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
    if (bytes[i] == a && bytes[i + 1] == b) return i;
  return bytes.size();
}

// The length must not exceed bytes.size().
std::vector<std::uint8_t> prefix(const std::vector<std::uint8_t>& bytes, std::size_t length) {
  return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)};
}

TEST(PictureResources, EveryCarriedPictureDecodesAsOnLinux) {
  for (const antenna::PictureEntry& entry : antenna::pictureCatalogue()) {
    if (entry.id == "Image31") continue;  // not carried, see below
    SCOPED_TRACE(std::string(entry.id));
    const std::optional<Pixels> pixels = loadPicture(entry.id);
    ASSERT_TRUE(pixels.has_value());
    ASSERT_EQ(pixels->width, entry.width);
    ASSERT_EQ(pixels->height, entry.height);
    ASSERT_EQ(pixels->bgra.size(), static_cast<std::size_t>(entry.width) * entry.height);
    for (std::uint32_t p : pixels->bgra) ASSERT_EQ(p >> 24, 0xFFu) << "pictures are opaque";

    const BlockMeans* linux = linuxDecodingOf(entry.id);
    ASSERT_NE(linux, nullptr);
    ASSERT_EQ(linux->width, entry.width);
    const std::vector<std::uint8_t> ours = blockMeansOf(*pixels, linux->blocksWide, linux->blocksHigh);
    // The loop below indexes both vectors with one counter, so unequal lengths have to stop the
    // test here.
    ASSERT_EQ(ours.size(), linux->bgr.size());
    // Two JPEG decoders may differ by a level or two in single pixels; a
    // block that shows something else (a shifted row, swapped channels, a
    // wrong upsampling) differs by far more.
    double total = 0;
    int worst = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) {
      const int difference = std::abs(int{ours[i]} - int{linux->bgr[i]});
      total += difference;
      worst = std::max(worst, difference);
    }
    // The two limits catch different faults: one value off by 16 among 300 passes with a mean near
    // 0.05, while every value off by 2 fails on the mean although the worst is only 2.
    const double mean = total / static_cast<double>(ours.size());
    EXPECT_LE(mean, 1.0);
    EXPECT_LE(worst, 16);
    if (entry.format == antenna::PictureFormat::Bmp24) {
      EXPECT_EQ(worst, 0) << "bitmaps are exact";
    }
  }
}

TEST(PictureResources, PicturesTheProgramDoesNotCarryAreMissing) {
  EXPECT_FALSE(loadPicture("Image31").has_value()) << "in the catalogue, not in this program";
  EXPECT_FALSE(loadPicture("Image99").has_value()) << "not in the catalogue";
  EXPECT_FALSE(loadPicture("").has_value());
}

struct DamagedCase {
  const char* what;
  std::string_view id;
  // Handed to decodePicture as if they were the picture named by id, whose expected format and
  // size they then fail to meet.
  std::vector<std::uint8_t> bytes;
};

std::vector<DamagedCase> damagedCases() {
  const std::vector<std::uint8_t> jpeg = storedBytes("Image2");
  const std::vector<std::uint8_t> bmp = storedBytes("Image4");
  std::vector<std::uint8_t> eoiInScan = jpeg;
  const std::size_t scan = find(jpeg, 0xFF, 0xDA);
  // Halfway between the start-of-scan marker and the end: with the marker at 600 in 10,600 bytes,
  // this is 5,600.
  const std::size_t middle = scan + (jpeg.size() - scan) / 2;
  eoiInScan[middle] = 0xFF;
  eoiInScan[middle + 1] = 0xD9;
  const std::size_t frame = find(jpeg, 0xFF, 0xC0);
  std::vector<std::uint8_t> lossless = jpeg;
  // The frame marker is FF C0 for baseline; its second byte alone names the coding process. Here
  // and below, at() throws if no such marker was found.
  lossless.at(frame + 1) = 0xC3;
  std::vector<std::uint8_t> arithmetic = jpeg;
  arithmetic.at(frame + 1) = 0xC9;
  std::vector<std::uint8_t> oneComponent = jpeg;
  // After the two marker bytes come length (2), sample precision (1), height (2) and width (2),
  // which puts the component count at offset 7 and the precision at offset 2.
  oneComponent.at(frame + 2 + 7) = 1;
  std::vector<std::uint8_t> twelveBit = jpeg;
  twelveBit.at(frame + 2 + 2) = 12;
  std::vector<std::uint8_t> bmpLong = bmp;
  bmpLong.push_back(0);
  // The 54 bytes kept for the headers-only bitmap are the 14-byte file header and the 40-byte info
  // header.
  return {
      {"JPEG cut in half: a decoder would pad it with grey", "Image2", prefix(jpeg, jpeg.size() / 2)},
      {"JPEG without its final EOI marker", "Image2", prefix(jpeg, jpeg.size() - 2)},
      {"JPEG cut right after its headers", "Image2", prefix(jpeg, scan + 20)},
      {"JPEG with an end marker inside the scan", "Image2", eoiInScan},
      {"JPEG headers only, no scan", "Image2", prefix(jpeg, scan)},
      {"JPEG frame turned into a lossless one", "Image2", lossless},
      {"JPEG frame turned into an arithmetic-coded one", "Image2", arithmetic},
      {"JPEG frame claiming one component", "Image2", oneComponent},
      {"JPEG frame claiming 12-bit samples", "Image2", twelveBit},
      {"empty data", "Image2", {}},
      {"another picture's JPEG: wrong size", "Image2", storedBytes("Image3")},
      {"a bitmap where a JPEG belongs", "Image2", bmp},
      {"bitmap one byte short", "Image4", prefix(bmp, bmp.size() - 1)},
      {"bitmap headers only", "Image4", prefix(bmp, 54)},
      {"bitmap one byte long", "Image4", bmpLong},
      {"a JPEG where a bitmap belongs", "Image4", jpeg},
      {"another picture's bitmap: wrong size", "Image4", storedBytes("Image5")},
  };
}

TEST(PictureResources, DamagedPicturesAreRefusedWhole) {
  ASSERT_FALSE(storedBytes("Image2").empty());
  // The untouched bytes must decode first; otherwise the refusals below would prove nothing about
  // the damage.
  ASSERT_TRUE(decodePicture("Image2", pictureResourceBytes("Image2")).has_value());
  for (const DamagedCase& c : damagedCases()) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(decodePicture(c.id, c.bytes).has_value());
  }
}

}  // namespace
