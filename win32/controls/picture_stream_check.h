#pragma once
// Whether the stored bytes of a picture are whole, checked before the imaging
// component sees them. The imaging component decodes what it is given and,
// like libjpeg, pads a cut-off JPEG with grey instead of failing; a picture
// must be shown whole or marked as damaged, never half grey.
//
// A JPEG is whole when it starts with SOI, its marker segments follow one
// another with consistent lengths, one frame of the kind the Linux decoder
// takes (Huffman-coded baseline, extended or progressive, 8-bit, three
// components) comes before the first scan, every scan's entropy-coded data is
// followed by a marker, and the stream ends with EOI right after the last
// scan:
//   the stored Image2.jpg                    -> true
//   Image2.jpg cut in half                   -> false
//   Image2.jpg without its last two bytes    -> false (no EOI)
//   Image2.jpg with EOI inside the scan      -> false (data after EOI)
//   Image2.jpg with its frame made lossless  -> false
//   Image2.jpg claiming one component        -> false
//
// A bitmap is whole when it holds exactly the 54 header bytes and the padded
// 24-bit rows of its catalogue size, and its file-size field says so:
//   Image4.bmp (273 x 136)                   -> true
//   Image4.bmp one byte short or one long    -> false
#include <cstdint>
#include <span>

namespace antenna::win32 {

bool jpegStreamIsWhole(std::span<const std::uint8_t> bytes);
bool bmp24StreamIsWhole(std::span<const std::uint8_t> bytes, int width, int height);

}  // namespace antenna::win32
