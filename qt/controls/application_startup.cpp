#include "qt/controls/application_startup.h"

#include <clocale>

#include "core/arithmetic_environment.h"
#include "core/decimal_separator.h"
#include "core/regional_decimal_separator.h"
#include "qt/controls/bundled_fonts.h"
#include "qt/controls/classic_style.h"

namespace antenna::qt {

std::unique_ptr<GuardedApplication> startApplication(int& argc, char** argv,
                                                     const QString& title) {
  antenna::establishArithmetic();
  antenna::setDecimalSeparator(antenna::readRegionalDecimalSeparator());

  auto app = std::make_unique<GuardedApplication>(argc, argv);

  // The application object switches the C library to the user's locale. The
  // program's own conversions use decimalSeparator() alone; keeping the C
  // library's numeric category at "C" stops any library conversion from
  // quietly writing or expecting the regional separator instead.
  std::setlocale(LC_NUMERIC, "C");
  // Nothing the toolkit does at start-up may leave the calculations on other
  // control settings than those established above.
  if (!antenna::arithmeticIsClean()) antenna::establishArithmetic();

  // The name only: a display name set explicitly would be appended to every
  // window caption by some window systems.
  app->setApplicationName(title);

  loadBundledFonts();
  QApplication::setStyle(new ClassicStyle);
  QApplication::setFont(windowFont());
  return app;
}

}  // namespace antenna::qt
