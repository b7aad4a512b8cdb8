#pragma once
// Why a measurement file cannot be read, in the window's language:
//   coil.s1p:12:7 'x' is not a number, kEnglish -> "coil.s1p:12:7: 'x' is not a number"
//   the same in kChinese                        -> "coil.s1p 第 12 行第 7 列：“x”不是数字"
// English is the reader's own message, word for word. A code the table does
// not know keeps the English reason in either language.
#include <string>

#include "forms/tuner/language.h"
#include "rf/measurement.h"

namespace antenna::forms::tuner {

std::string measurementErrorText(const antenna::rf::MeasurementError& error, Language language);

}  // namespace antenna::forms::tuner
