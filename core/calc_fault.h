#pragma once
// The failure of one calculation step. Raised, never returned; it rolls
// nothing back (fields written by earlier steps keep their texts).
#include <stdexcept>
#include <string>
#include <string_view>

namespace antenna {

enum class CalcFaultKind {
  EConvertError,  // a field text is not a number
  EInvalidOp,     // EMathError group
  EZeroDivide,    // EMathError group
  EOverflow,      // EMathError group
};

// True for the three arithmetic kinds.
bool isMathError(CalcFaultKind kind);

// "EConvertError", "EInvalidOp", ... (the names the command-line front end prints).
std::string_view faultKindName(CalcFaultKind kind);

class CalcFault : public std::runtime_error {
 public:
  CalcFault(CalcFaultKind kind, std::string message);

  // convertError("12mm").message() -> "'12mm' is not a valid floating point value"
  static CalcFault convertError(std::string_view text);
  // mathError(EZeroDivide).message() -> "Floating point division by zero"
  static CalcFault mathError(CalcFaultKind kind);

  CalcFaultKind kind() const { return kind_; }
  const std::string& message() const { return message_; }

 private:
  CalcFaultKind kind_;
  std::string message_;
};

}  // namespace antenna
