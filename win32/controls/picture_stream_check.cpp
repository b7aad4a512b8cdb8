#include "win32/controls/picture_stream_check.h"

#include <cstddef>

namespace antenna::win32 {

namespace {

constexpr std::uint8_t kMarker = 0xFF;
constexpr std::uint8_t kSoi = 0xD8;
constexpr std::uint8_t kEoi = 0xD9;
constexpr std::uint8_t kSos = 0xDA;
constexpr std::uint8_t kTem = 0x01;

bool isRestart(std::uint8_t code) { return code >= 0xD0 && code <= 0xD7; }

// Start-of-frame markers: C0 to CF but DHT (C4), JPG (C8) and DAC (CC).
bool isFrame(std::uint8_t code) {
  return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// The frames the Linux decoder takes: Huffman-coded baseline, extended or
// progressive, 8-bit samples, three components. Lossless and arithmetic-coded
// frames, grey pictures and 12-bit samples are not pictures of ours.
bool isAcceptedFrame(std::uint8_t code, std::span<const std::uint8_t> segment) {
  if (code != 0xC0 && code != 0xC1 && code != 0xC2) return false;
  // Length (2), precision (1), height (2), width (2), component count (1).
  return segment.size() >= 8 && segment[2] == 8 && segment[7] == 3;
}

// The position of the marker that ends the entropy-coded data starting at
// `pos`, or bytes.size() when the data runs to the end. Stuffed zero bytes,
// fill bytes and restart markers belong to the data.
std::size_t endOfEntropyData(std::span<const std::uint8_t> bytes, std::size_t pos) {
  while (pos + 1 < bytes.size()) {
    if (bytes[pos] != kMarker) {
      ++pos;
      continue;
    }
    const std::uint8_t next = bytes[pos + 1];
    if (next == 0x00 || isRestart(next)) {
      pos += 2;
    } else if (next == kMarker) {
      ++pos;
    } else {
      return pos;
    }
  }
  return bytes.size();
}

}  // namespace

bool jpegStreamIsWhole(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 4 || bytes[0] != kMarker || bytes[1] != kSoi) return false;
  std::size_t pos = 2;
  bool sawFrame = false;
  bool sawScan = false;
  while (pos + 1 < bytes.size()) {
    if (bytes[pos] != kMarker) return false;
    // Any number of fill bytes may come before a marker code.
    while (pos + 1 < bytes.size() && bytes[pos + 1] == kMarker) ++pos;
    if (pos + 1 >= bytes.size()) return false;
    const std::uint8_t code = bytes[pos + 1];
    pos += 2;
    if (code == kEoi) return sawFrame && sawScan && pos == bytes.size();
    if (code == kSoi || code == kTem || isRestart(code)) return false;
    if (pos + 2 > bytes.size()) return false;
    const std::size_t length = (std::size_t{bytes[pos]} << 8) | bytes[pos + 1];
    if (length < 2 || pos + length > bytes.size()) return false;
    if (isFrame(code)) {
      if (sawFrame || !isAcceptedFrame(code, bytes.subspan(pos, length))) return false;
      sawFrame = true;
    }
    if (code == kSos && !sawFrame) return false;
    pos += length;
    if (code == kSos) {
      sawScan = true;
      pos = endOfEntropyData(bytes, pos);
    }
  }
  return false;
}

bool bmp24StreamIsWhole(std::span<const std::uint8_t> bytes, int width, int height) {
  constexpr std::size_t kHeaders = 14 + 40;
  if (width <= 0 || height <= 0) return false;
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  const std::size_t expected = kHeaders + stride * static_cast<std::size_t>(height);
  if (bytes.size() != expected || bytes[0] != 'B' || bytes[1] != 'M') return false;
  const std::size_t sizeField = std::size_t{bytes[2]} | (std::size_t{bytes[3]} << 8) |
                                (std::size_t{bytes[4]} << 16) | (std::size_t{bytes[5]} << 24);
  return sizeField == expected;
}

}  // namespace antenna::win32
