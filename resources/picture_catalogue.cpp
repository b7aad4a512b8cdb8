#include "resources/picture_catalogue.h"

#include <array>

namespace antenna {
namespace {

using F = PictureFormat;
// id, format, width, height, in the compact calculator too, what it shows
constexpr std::array<PictureEntry, 25> kCatalogue{{
    {"Image8", F::Jpeg420, 758, 138, true, "header banner: waterfront at night, dish antenna, engineer"},
    {"Image1", F::Jpeg420, 633, 569, true, "printed antenna board, top view"},
    {"Image3", F::Jpeg420, 206, 133, true, "equivalent circuit of the antenna coil"},
    {"Image7", F::Bmp24, 242, 99, true, "resistance estimate, text above the coil fields"},
    {"Image2", F::Jpeg420, 386, 147, true, "inductance estimate formula beside the coil fields"},
    {"Image4", F::Bmp24, 273, 136, true, "50 ohm matching network feeding the antenna"},
    {"Image5", F::Bmp24, 281, 233, true, "the three matching formulas"},
    {"Image6", F::Jpeg420, 481, 263, true, "matching network as fitted, parts in parallel"},
    {"Image16", F::Jpeg420, 387, 237, false, "model: short-range 50 ohm antenna"},
    {"Image17", F::Jpeg420, 406, 241, false, "schematic: short-range 50 ohm antenna"},
    {"Image18", F::Jpeg420, 375, 243, false, "model: directly matched antenna (about 700 ohm)"},
    {"Image19", F::Jpeg420, 409, 243, false, "schematic: directly matched antenna (about 700 ohm)"},
    {"Image20", F::Jpeg420, 397, 241, false, "model: full-range 50 ohm antenna"},
    {"Image21", F::Jpeg420, 392, 244, false, "schematic: full-range 50 ohm antenna"},
    {"Image22", F::Jpeg444, 323, 173, false, "summary block diagram of the reader and antenna circuitry"},
    {"Image23", F::Jpeg422, 300, 246, false, "700 ohm guide: symmetric matching network"},
    {"Image24", F::Jpeg422, 537, 301, false, "700 ohm guide: coil inductance and resistance"},
    {"Image9", F::Jpeg422, 506, 231, false, "700 ohm guide: Q and the damping resistor"},
    {"Image25", F::Jpeg422, 526, 247, false, "700 ohm guide: capacitors"},
    {"Image26", F::Jpeg422, 543, 308, false, "700 ohm guide: value ranges"},
    {"Image27", F::Jpeg422, 553, 302, false, "700 ohm guide: tuning flowchart"},
    {"Image28", F::Jpeg422, 591, 325, false, "50 ohm guide: structure"},
    {"Image29", F::Jpeg422, 598, 319, false, "50 ohm guide: coil inductance and resistance"},
    {"Image30", F::Jpeg422, 595, 320, false, "50 ohm guide: damping resistor and capacitors"},
    {"Image31", F::Jpeg422, 608, 324, false, "50 ohm guide: tuning flowchart"},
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
