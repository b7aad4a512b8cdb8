#include "core/decimal_separator.h"

#include <cstring>

namespace antenna {

namespace {
// One user-interface thread reads and replaces it, never midway through a
// conversion, so a plain variable is enough.
char currentSeparator = '.';
}  // namespace

char decimalSeparator() {
  return currentSeparator;
}

void setDecimalSeparator(char separator) {
  currentSeparator = separator;
}

char separatorFromSetting(const char* setting) {
  if (setting == nullptr || std::strlen(setting) != 1) return '.';
  return setting[0];
}

}  // namespace antenna
