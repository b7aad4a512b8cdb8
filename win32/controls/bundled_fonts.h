#pragma once
// The fonts of the Win32 windows, with the bundled faces standing in where the
// machine lacks the asked one.
//
// The program carries the bundled fonts as resources of type ANTENNAFONT (see
// cmake/win32-program.cmake; the files are resources/fonts/*): "Antenna UI
// Sans" regular and bold for Latin captions (the face the Linux windows use,
// fitted to the classic window font's widths and line), "Antenna UI Sans SC"
// for Chinese captions and "Antenna UI Serif SC" (bold) for the Song-style
// title banner. They are registered for this process only; nothing is
// installed.
#include <windows.h>

#include <string>
#include <string_view>

namespace antenna::win32 {

inline constexpr std::wstring_view kWindowFace = L"MS Sans Serif";
inline constexpr int kWindowFontPixels = 11;
// SimSun under its Chinese name, as the title banner asks for it. Font names
// are written as escapes: they are never drawn, and every CJK character in
// the window sources must be in the bundled subsets (tests/qt/controls checks).
inline constexpr std::wstring_view kTitleBannerFace = L"\u5B8B\u4F53";
inline constexpr int kTitleBannerPixels = 16;

inline constexpr std::wstring_view kBundledLatinFace = L"Antenna UI Sans";
inline constexpr std::wstring_view kBundledSansFace = L"Antenna UI Sans SC";
inline constexpr std::wstring_view kBundledSerifFace = L"Antenna UI Serif SC";

// Registers every ANTENNAFONT resource of the program with
// AddFontMemResourceEx. Calling it again does nothing.
void registerBundledFonts();

// A font of `face` whose character height is `pixelHeight`, when `face` is
// installed and has a glyph for every character of `sampleText` (the caption
// the font will draw), counting the faces Windows links to it for missing
// characters (FontLink\SystemLink): on a Chinese Windows "MS Sans Serif"
// draws Chinese through its linked faces, and is kept.
//
// Otherwise the first bundled face that has every glyph: for a Song face
// (kTitleBannerFace, "SimSun", "NSimSun" and its Chinese name) the serif,
// then the sans; for any other face "Antenna UI Sans", then the Chinese sans,
// then the serif. When none has them all, the asked face is used anyway. The caller owns the font (DeleteObject).
// registerBundledFonts must have run first, or no bundled face is found.
//   under wine, without a CJK font:
//   createUiFont(L"MS Sans Serif", 11, false, false, L"OK")        -> "MS Sans Serif"
//   createUiFont(L"MS Sans Serif", 11, false, false, L"线圈参数") -> "Antenna UI Sans SC"
//   createUiFont(kTitleBannerFace, 16, true, false, L"天线设计")   -> "Antenna UI Serif SC"
//   createUiFont(L"No Such Face", 11, false, false, L"Rant")       -> "Antenna UI Sans"
HFONT createUiFont(std::wstring_view face, int pixelHeight, bool bold, bool underline,
                   std::wstring_view sampleText);

// The face GDI actually realises for `font` (GetTextFace on a screen DC).
std::wstring fontFaceOf(HFONT font);

}  // namespace antenna::win32
