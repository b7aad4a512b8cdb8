/*
 * Holds a constant table of pictures with their format, pixel size and Chinese description, and
 * finds entries by id. The table lasts as long as the program, so the span and pointers handed out
 * stay valid throughout. Its length is written into the array type and must change together with
 * the rows: an extra row does not compile.
 */
#include "resources/picture_catalogue.h"

#include <array>

namespace antenna {
namespace {

using F = PictureFormat;
// id, format, width, height, in the compact calculator too, what it shows
constexpr std::array<PictureEntry, 25> kCatalogue{{
    {"Image8", F::Jpeg420, 758, 138, true, "页眉：城市夜景，天线与电脑"},
    {"Image1", F::Jpeg420, 633, 569, true, "印制天线板：沿板边的矩形多圈线圈和匹配元件位置"},
    {"Image3", F::Jpeg420, 206, 133, true, "天线等效电路"},
    {"Image7", F::Bmp24, 242, 99, true, "由铜线直流电阻估算线圈电阻"},
    {"Image2", F::Jpeg420, 386, 147, true, "线圈电感估算公式"},
    {"Image4", F::Bmp24, 273, 136, true, "50欧匹配网络驱动天线的电路"},
    {"Image5", F::Bmp24, 281, 233, true, "匹配网络Rext、Cs、Cp的公式"},
    {"Image6", F::Jpeg420, 481, 263, true, "各元件双并联的匹配网络与天线等效电路"},
    {"Image16", F::Jpeg420, 387, 237, false, "模型框图：短距离50欧天线，单端驱动"},
    {"Image17", F::Jpeg420, 406, 241, false, "带元件值的原理图：短距离50欧天线"},
    {"Image18", F::Jpeg420, 375, 243, false, "模型框图：约700欧直接匹配天线，差分驱动"},
    {"Image19", F::Jpeg420, 409, 243, false, "带元件值的原理图：直接匹配天线"},
    {"Image20", F::Jpeg420, 397, 241, false, "模型框图：全距离50欧天线，经巴伦差分驱动"},
    {"Image21", F::Jpeg420, 392, 244, false, "带元件值的原理图：全距离50欧天线"},
    {"Image22", F::Jpeg444, 323, 173, false, "框图：读卡芯片、天线电路与天线"},
    {"Image23", F::Jpeg422, 300, 246, false, "700欧天线的对称匹配网络，线圈带中心抽头"},
    {"Image24", F::Jpeg422, 537, 301, false, "中心抽头线圈L和R的测量与估算"},
    {"Image9", F::Jpeg422, 506, 231, false, "对称网络的品质因数与阻尼电阻Rext"},
    {"Image25", F::Jpeg422, 526, 247, false, "700欧网络的电容公式"},
    {"Image26", F::Jpeg422, 543, 308, false, "700欧网络各元件的取值范围"},
    {"Image27", F::Jpeg422, 553, 302, false, "流程图：700欧天线的调试步骤"},
    {"Image28", F::Jpeg422, 591, 325, false, "框图：读卡器、50欧匹配与50欧匹配天线"},
    {"Image29", F::Jpeg422, 598, 319, false, "单端线圈L和R的测量与估算"},
    {"Image30", F::Jpeg422, 595, 320, false, "50欧网络Rext、C1、C2的公式"},
    {"Image31", F::Jpeg422, 608, 324, false, "流程图：50欧天线的调试步骤"},
}};

}  // namespace

std::span<const PictureEntry> pictureCatalogue() { return kCatalogue; }

const PictureEntry* findPicture(std::string_view id) {
  // Searched from the front because the rows are not sorted by id: Image9 stands between Image24
  // and Image25. The match is exact, so "image9" finds nothing and gives null.
  for (const auto& e : kCatalogue)
    if (e.id == id) return &e;
  return nullptr;
}

std::string_view pictureFileExtension(PictureFormat format) {
  // The dot is part of the result. Every format other than Bmp24 gets ".jpg", whichever chroma
  // variant it is, so a new format that is not JPEG needs its own case here.
  return format == PictureFormat::Bmp24 ? ".bmp" : ".jpg";
}

}  // namespace antenna
