/*
 * Builds the faults a calculation step throws, pairing each kind with its fixed English message;
 * only a conversion fault quotes the text that caused it.
 */
#include "core/calc_fault.h"

namespace antenna {

bool isMathError(CalcFaultKind kind) { return kind != CalcFaultKind::EConvertError; }

std::string_view faultKindName(CalcFaultKind kind) {
  switch (kind) {
    case CalcFaultKind::EConvertError: return "EConvertError";
    case CalcFaultKind::EInvalidOp: return "EInvalidOp";
    case CalcFaultKind::EZeroDivide: return "EZeroDivide";
    case CalcFaultKind::EOverflow: return "EOverflow";
  }
  // Reached only by a value outside the enumerators.
  return "EMathError";
}

// The base is initialised first and copies the message, so moving it into message_ afterwards is
// in order.
CalcFault::CalcFault(CalcFaultKind kind, std::string message)
    : std::runtime_error(message), kind_(kind), message_(std::move(message)) {}

CalcFault CalcFault::convertError(std::string_view text) {
  std::string message;
  // The quotes and fixed words take 38 characters, so 40 spares a second allocation.
  message.reserve(text.size() + 40);
  message += '\'';
  message += text;
  message += "' is not a valid floating point value";
  return CalcFault(CalcFaultKind::EConvertError, std::move(message));
}

CalcFault CalcFault::mathError(CalcFaultKind kind) {
  switch (kind) {
    case CalcFaultKind::EInvalidOp: return {kind, "Invalid floating point operation"};
    case CalcFaultKind::EZeroDivide: return {kind, "Floating point division by zero"};
    case CalcFaultKind::EOverflow: return {kind, "Floating point overflow"};
    // A conversion fault has no text to quote here and falls through to EInvalidOp.
    case CalcFaultKind::EConvertError: break;
  }
  return {CalcFaultKind::EInvalidOp, "Invalid floating point operation"};
}

}  // namespace antenna
