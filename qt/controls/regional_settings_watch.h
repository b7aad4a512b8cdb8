#pragma once
// Keeps the decimal separator in step with the user's regional settings while
// the program runs.
//
// The toolkit reports a settings change as QEvent::LocaleChange on the
// window; the watch then reads the separator afresh. Texts already in the
// fields are not rewritten: a field written as "0.13" stays "0.13" after a
// switch to ",", and parsing it then fails like any other foreign text.
class QWidget;

namespace antenna::qt {

// Watches `window` (normally the main window) for the rest of its life.
void watchRegionalSettings(QWidget* window);

}  // namespace antenna::qt
