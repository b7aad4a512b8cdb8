// The faces the windows ask for, and the bundled ones standing in where the
// machine lacks a face or its glyphs. Wine shows the build machine's fonts:
// "DejaVu Sans" (which the install script brings) but no "宋体", and
// "MS Sans Serif" only where some package provides it. The system's UI faces
// are linked to a Chinese font (cmake/wine-run.sh), which changes no face a
// window asks for: a face is judged by its own glyphs.
#include "win32/controls/bundled_fonts.h"

#include <gtest/gtest.h>

#include <string>

#include "test_system.h"

namespace {

using namespace antenna::win32;
using antenna::win32::testing::systemHasFace;

class BundledFonts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { registerBundledFonts(); }
};

struct FontCase {
  const char* what;
  std::wstring_view face;
  int pixels;
  bool bold;
  std::wstring_view sample;
  std::wstring_view expectedFace;
};

std::string narrow(const std::wstring& wide) {
  std::string out;
  for (wchar_t c : wide) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

TEST_F(BundledFonts, TheAskedFaceOrTheBundledOneThatDrawsTheCaption) {
  ASSERT_TRUE(systemHasFace(L"DejaVu Sans")) << "fonts-dejavu-core, see scripts/install-deps.sh";
  const FontCase cases[] = {
      {"installed face, Latin caption: kept", L"DejaVu Sans", kWindowFontPixels, false, L"Rant (Ω)",
       L"DejaVu Sans"},
      {"installed face without Chinese glyphs, Chinese caption", L"DejaVu Sans", kWindowFontPixels,
       false, L"天线等效参数测量和计算", kBundledSansFace},
      {"window font, Latin caption: kept where installed", kWindowFace, kWindowFontPixels, false,
       L"Rant (Ω)", systemHasFace(kWindowFace) ? kWindowFace : kBundledLatinFace},
      {"window font, Chinese caption: no glyphs under wine", kWindowFace, kWindowFontPixels, false,
       L"天线等效参数测量和计算", kBundledSansFace},
      {"window font, Latin and Chinese mixed", kWindowFace, kWindowFontPixels, false,
       L"50R匹配电路参数计算", kBundledSansFace},
      {"title banner: no Song face under wine", kTitleBannerFace, kTitleBannerPixels, true,
       L"天线设计", kBundledSerifFace},
      {"title banner asked by its Latin name", L"SimSun", kTitleBannerPixels, true, L"天线设计",
       kBundledSerifFace},
      {"a face nobody has, Latin caption", L"No Such Face Anywhere", kWindowFontPixels, false,
       L"Calculate", kBundledLatinFace},
      {"a face nobody has, Chinese caption", L"No Such Face Anywhere", kWindowFontPixels, false,
       L"先计算别的参数", kBundledSansFace},
      {"memo text with line breaks: the breaks draw nothing", L"DejaVu Sans", kWindowFontPixels,
       false, L"L = 1\r\nR = 2", L"DejaVu Sans"},
  };
  for (const FontCase& c : cases) {
    SCOPED_TRACE(c.what);
    HFONT font = createUiFont(c.face, c.pixels, c.bold, false, c.sample);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(narrow(fontFaceOf(font)), narrow(std::wstring(c.expectedFace)));
    DeleteObject(font);
  }
}

TEST_F(BundledFonts, SizeWeightAndUnderlineSurviveTheFallback) {
  struct Style {
    std::wstring_view sample;
    int pixels;
    bool bold;
    bool underline;
  };
  for (const Style& s : {Style{L"Rant", 11, false, true}, Style{L"天线设计", 16, true, false},
                         Style{L"天线设计", 11, false, true}}) {
    HFONT font = createUiFont(kWindowFace, s.pixels, s.bold, s.underline, s.sample);
    ASSERT_NE(font, nullptr);
    LOGFONTW lf{};
    ASSERT_NE(GetObjectW(font, sizeof lf, &lf), 0);
    EXPECT_EQ(lf.lfHeight, -s.pixels) << "character height, not cell height";
    EXPECT_EQ(lf.lfWeight, s.bold ? FW_BOLD : FW_NORMAL);
    EXPECT_EQ(lf.lfUnderline != 0, s.underline);
    DeleteObject(font);
  }
}

TEST_F(BundledFonts, TheFallbackDrawsChineseWhereTheAskedFaceDrawsBoxes) {
  // The point of the fallback: the caption's characters come out as distinct
  // shapes, not one "missing glyph" box repeated.
  auto inkOf = [](HFONT font, const wchar_t* text) {
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 32, -20, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HGDIOBJ oldFont = SelectObject(dc, font);
    RECT all{0, 0, 32, 20};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    TextOutW(dc, 0, 0, text, 1);
    GdiFlush();
    std::vector<std::uint32_t> ink(static_cast<const std::uint32_t*>(bits),
                                   static_cast<const std::uint32_t*>(bits) + 32 * 20);
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return ink;
  };
  HFONT fallback = createUiFont(kWindowFace, kWindowFontPixels, false, false, L"天线");
  ASSERT_EQ(narrow(fontFaceOf(fallback)), narrow(std::wstring(kBundledSansFace)));
  EXPECT_NE(inkOf(fallback, L"天"), inkOf(fallback, L"线"));
  DeleteObject(fallback);
}

}  // namespace
