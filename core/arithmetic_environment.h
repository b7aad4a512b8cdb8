#pragma once
// The arithmetic environment every calculation runs under: 80-bit extended,
// round to nearest (ties to even); invalid operation, division by zero and
// overflow fault; underflow, denormal operands and inexact results are silent.
//
// Faults are detected by testing the x87 status flags after each operation
// (all events stay masked), so a step's fault is caught before its value is
// stored, written or used.
#include "core/extended_format.h"

namespace antenna {

// Loads the environment's control settings. Called first thing at start-up,
// before the application object and the window exist.
void establishArithmetic();

// Re-establishes the environment with no event pending. Runs after every
// arithmetic fault, before the failure is handled.
void resetArithmetic();

// True when no invalid, zero-divide or overflow event is pending, the control
// settings are those of the environment and no value is left on the x87
// register stack (for tests and assertions).
bool arithmeticIsClean();

}  // namespace antenna
