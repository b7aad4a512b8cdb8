#pragma once
// What the button logic sees of a calculator window: field texts addressed by
// control name, and the coil shape the radio buttons select. The windows
// implement it over their widgets; MemoryFields implements it in memory.
//
// Texts are byte strings (UTF-8 here); the logic never interprets them except
// through parseFieldNumber.
#include <string>
#include <string_view>

#include "core/coil.h"

namespace antenna {

class CalculatorFields {
 public:
  virtual ~CalculatorFields() = default;

  // The text of an edit field or the caption of a value label, e.g. "Edit7".
  virtual std::string text(std::string_view name) const = 0;
  virtual void setText(std::string_view name, std::string text) = 0;

  // RadioButton1 "矩形" -> Rectangular, RadioButton2 "圆型" -> Circular.
  virtual CoilShape shape() const = 0;
};

}  // namespace antenna
