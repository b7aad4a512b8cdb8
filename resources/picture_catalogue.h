#pragma once
// The catalogue of the 25 reference pictures: id, stored format, pixel size
// and what the picture shows, in the words a screen reader says for it and
// the generator prints beside the id.
// Toolkit-free, so the generator, the decoder and the tests share one table.
#include <span>
#include <string_view>

namespace antenna {

enum class PictureFormat { Jpeg420, Jpeg422, Jpeg444, Bmp24 };

struct PictureEntry {
  std::string_view id;  // "Image1" ... "Image9", "Image16" ... "Image31"
  PictureFormat format;
  int width;
  int height;
  bool inCompactCalculator;  // Image1 to Image8 are carried by both programs
  std::string_view description;  // UTF-8, short: "天线等效电路" for Image3
};

std::span<const PictureEntry> pictureCatalogue();
// nullptr for an unknown id.
const PictureEntry* findPicture(std::string_view id);
// "Image4.bmp", "Image1.jpg": the file under resources/pictures/.
std::string_view pictureFileExtension(PictureFormat format);

}  // namespace antenna
