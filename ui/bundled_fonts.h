#pragma once
// The fonts every window and report uses, with the Chinese glyphs carried in
// the program itself: a machine without any CJK font still shows the captions.
//
// Two subset fonts travel as Qt resources (resources/fonts/, made by
// tools/subset-fonts.sh): "Antenna UI Sans SC" for captions and prompts and
// "Antenna UI Serif SC" (bold) for the Song-style title banner. They hold
// printable ASCII and the CJK characters of the window sources only; a caption
// with a new character needs the script re-run (the bundled-fonts test says so).
#include <QFont>
#include <QString>

namespace antenna::ui {

inline const QString kBundledSansFamily = QStringLiteral("Antenna UI Sans SC");
inline const QString kBundledSerifFamily = QStringLiteral("Antenna UI Serif SC");

// Registers the bundled fonts with the application's font database. Needs the
// application object; calling it again does nothing.
void loadBundledFonts();

// The window font: "MS Sans Serif" at 11 px where it is installed, otherwise
// the bundled Liberation Sans at 11 px, with the bundled Simplified Chinese sans named next so
// Chinese captions never fall back to a Japanese or Korean variant.
//   windowFont().families() -> {"Liberation Sans", "Antenna UI Sans SC"}  (Linux)
//   windowFont().pixelSize() -> 11
QFont windowFont();

// The title banner's font: the bundled Song-style serif, bold, 16 px, which
// also carries the Latin letters and digits a title may hold.
//   titleBannerFont().family() -> "Antenna UI Serif SC", pixelSize() -> 16, bold
QFont titleBannerFont();

}  // namespace antenna::ui
