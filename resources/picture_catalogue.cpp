#include "resources/picture_catalogue.h"

#include <array>

namespace antenna {
namespace {

using F = PictureFormat;
constexpr std::array<PictureEntry, 25> kCatalogue{{
    {"Image8", F::Jpeg420, 758, 138, true},
    {"Image1", F::Jpeg420, 633, 569, true},
    {"Image3", F::Jpeg420, 206, 133, true},
    {"Image7", F::Bmp24, 242, 99, true},
    {"Image2", F::Jpeg420, 386, 147, true},
    {"Image4", F::Bmp24, 273, 136, true},
    {"Image5", F::Bmp24, 281, 233, true},
    {"Image6", F::Jpeg420, 481, 263, true},
    {"Image16", F::Jpeg420, 387, 237, false},
    {"Image17", F::Jpeg420, 406, 241, false},
    {"Image18", F::Jpeg420, 375, 243, false},
    {"Image19", F::Jpeg420, 409, 243, false},
    {"Image20", F::Jpeg420, 397, 241, false},
    {"Image21", F::Jpeg420, 392, 244, false},
    {"Image22", F::Jpeg444, 323, 173, false},
    {"Image23", F::Jpeg422, 300, 246, false},
    {"Image24", F::Jpeg422, 537, 301, false},
    {"Image9", F::Jpeg422, 506, 231, false},
    {"Image25", F::Jpeg422, 526, 247, false},
    {"Image26", F::Jpeg422, 543, 308, false},
    {"Image27", F::Jpeg422, 553, 302, false},
    {"Image28", F::Jpeg422, 591, 325, false},
    {"Image29", F::Jpeg422, 598, 319, false},
    {"Image30", F::Jpeg422, 595, 320, false},
    {"Image31", F::Jpeg422, 608, 324, false},
}};

}  // namespace

std::span<const PictureEntry> pictureCatalogue() { return kCatalogue; }

const PictureEntry* findPicture(std::string_view id) {
  for (const auto& e : kCatalogue)
    if (e.id == id) return &e;
  return nullptr;
}

std::string_view pictureFileExtension(PictureFormat format) {
  return format == PictureFormat::Bmp24 ? ".bmp" : ".jpg";
}

}  // namespace antenna
