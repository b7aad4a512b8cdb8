#pragma once
// The reference pictures a program carries, decoded by the Windows imaging
// component (WIC). Each picture travels in the .exe as an RCDATA resource
// named by its id (cmake/win32-program.cmake puts them there), holding the
// bytes of resources/pictures/<id>.jpg or .bmp unchanged.
//
// A picture is decoded whole or not at all: a missing resource, an id outside
// the catalogue, a damaged or cut-off stream, or a size other than the
// catalogue's gives nullopt, and the caller shows the error mark.
//   loadPicture("Image8")  -> 758 x 138 pixels
//   loadPicture("Image99") -> nullopt (not in the catalogue)
//   decodePicture("Image2", first half of Image2.jpg) -> nullopt
//   decodePicture("Image2", bytes of Image3.jpg)      -> nullopt (206 x 133, not 386 x 147)
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace antenna::win32 {

// Top-down rows, one 32-bit value per pixel: 0xAARRGGBB, which is the byte
// order B, G, R, A in memory, as a DIB section of 32 bits wants it. The
// pictures are opaque, so A is 0xFF throughout.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> bgra;
};

std::optional<Pixels> loadPicture(std::string_view id);

// The stored bytes of picture `id` as the program carries them; empty when it
// carries no such resource.
std::span<const std::uint8_t> pictureResourceBytes(std::string_view id);

// The same for bytes held elsewhere, checked against the catalogue entry of
// `id` (its format and pixel size).
std::optional<Pixels> decodePicture(std::string_view id, std::span<const std::uint8_t> bytes);

}  // namespace antenna::win32
