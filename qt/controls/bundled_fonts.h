#pragma once
// The fonts every window and report uses, with the Chinese glyphs carried in
// the program itself: a machine without any CJK font still shows the captions.
//
// Three subset families travel as Qt resources (resources/fonts/, made by
// tools/subset-fonts.sh): "Antenna UI Sans", the Latin window font where the
// classic one is missing, fitted to its widths and its 13 px line; "Antenna UI
// Sans SC" (regular and bold) for Chinese in captions and prompts, drawn 12/11
// of the size asked for, as the classic Chinese desktop font stood beside the
// 8 pt window font; and "Antenna UI Serif SC" (bold) for the Song-style title
// banner. The Chinese ones hold printable ASCII and the CJK characters of the
// window sources only; a caption with a new character needs the script re-run
// (the bundled-fonts test says so).
#include <QFont>
#include <QString>

namespace antenna::qt {

inline const QString kBundledLatinFamily = QStringLiteral("Antenna UI Sans");
inline const QString kBundledSansFamily = QStringLiteral("Antenna UI Sans SC");
inline const QString kBundledSerifFamily = QStringLiteral("Antenna UI Serif SC");

// Registers the bundled fonts with the application's font database. Needs the
// application object; calling it again does nothing.
void loadBundledFonts();

// The window font: "MS Sans Serif" at 11 px where it is installed, otherwise
// the bundled Latin sans at 11 px, with the bundled Simplified Chinese sans
// named next so Chinese captions never fall back to a Japanese or Korean variant.
//   windowFont().families() -> {"Antenna UI Sans", "Antenna UI Sans SC"}  (Linux)
//   windowFont().pixelSize() -> 11
QFont windowFont();

// The title banner's font: the bundled Song-style serif, bold, 16 px, which
// also carries the Latin letters and digits a title may hold.
//   titleBannerFont().family() -> "Antenna UI Serif SC", pixelSize() -> 16, bold
QFont titleBannerFont();

}  // namespace antenna::qt
