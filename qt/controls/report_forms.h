#pragma once
// The two ways a failed calculation is shown to the user. Both are modal for
// the whole application, hold no state (each box is made when shown and
// discarded when closed), raise nothing, and return when the user closes them.
// Their caption is the application title that start-up sets
// (QGuiApplication::applicationDisplayName()). Their text is in the desktop's
// message font (desktopMessageFont), not in the 11 px window font.
#include <QFont>
#include <QString>

namespace antenna::qt {

// The desktop's message font. Linux desktops keep no font of their own for
// message boxes: their dialogs use the desktop's general font, which the
// platform theme reports (the GNOME or KDE font setting, else fontconfig's
// default sans, as QFontDatabase::systemFont(GeneralFont) gives it). The
// bundled Chinese sans is named after it, so a Chinese prompt shows on a
// desktop without a Chinese font.
//   desktopMessageFont().families() -> {"Cantarell", "Antenna UI Sans SC"}  (GNOME)
QFont desktopMessageFont();

// A plain message with a text fixed by the caller: no icon, one "OK" button
// that Enter, Esc and the title bar's close button all work, centred on the
// screen, no sound, the text word-wrapped. Afterwards the window that was
// active and its focused control are active again.
//   showFixedPrompt("先计算别的参数")
void showFixedPrompt(const QString& text);

// The report of a failure no handler caught: the message as errorReportShown
// words it (its period, a long quoted text cut short), an error icon, one "OK" button. Every window of the application
// takes no input while it is open; afterwards the window that was active and
// its focused control are active again.
//   showDefaultErrorReport("Floating point overflow") shows "Floating point overflow."
//   showDefaultErrorReport("Done.")                   shows "Done."
void showDefaultErrorReport(const QString& message);

}  // namespace antenna::qt
