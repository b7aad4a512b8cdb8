/*
 * Formats through printf's g conversion, which rounds and drops trailing zeros.
 */
#include "rf/plain_number.h"

#include <cstdio>

namespace antenna::rf {

std::string plainNumber(double value, int significant_digits) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*g", significant_digits, value);
  return text;
}

}  // namespace antenna::rf
