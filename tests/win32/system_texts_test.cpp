// What Windows draws itself, in its own faces (title bars, menus, message
// boxes), shows Chinese as Chinese: the programs' titles and their fixed
// prompt are Chinese, and the programs' bundled fonts reach only their own
// controls. Under wine this holds once the prefix links the UI faces to a
// Chinese font (cmake/wine-run.sh); a Chinese Windows links them to its own.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// The pixels of `text` drawn black on white in the face `font` describes.
std::vector<COLORREF> drawn(const LOGFONTW& font, const wchar_t* text) {
  constexpr int kWidth = 96, kHeight = 48;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
  ReleaseDC(nullptr, screen);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  HFONT face = CreateFontIndirectW(&font);
  HGDIOBJ oldFont = SelectObject(dc, face);
  const RECT all{0, 0, kWidth, kHeight};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  TextOutW(dc, 2, 2, text, static_cast<int>(wcslen(text)));
  std::vector<COLORREF> pixels;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) pixels.push_back(GetPixel(dc, x, y));
  SelectObject(dc, oldFont);
  DeleteObject(face);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return pixels;
}

TEST(SystemTexts, ChineseInTheSystemFacesIsNotBoxes) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0));
  struct Face {
    const char* what;
    LOGFONTW font;
  };
  for (const Face& f : {Face{"title bar", metrics.lfCaptionFont}, Face{"menu", metrics.lfMenuFont},
                        Face{"message box", metrics.lfMessageFont}}) {
    // A face without the glyphs draws every ideograph as the same box, and
    // as the box of a character no font has (a private-use one).
    const std::vector<COLORREF> tian = drawn(f.font, L"\u5929");
    EXPECT_NE(tian, drawn(f.font, L"\u7EBF")) << f.what << ": 天 and 线 look alike";
    EXPECT_NE(tian, drawn(f.font, L"\uE000")) << f.what << ": 天 looks like a missing glyph";
    EXPECT_NE(tian, drawn(f.font, L" ")) << f.what << ": 天 draws nothing";
  }
}

}  // namespace
