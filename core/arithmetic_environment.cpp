#include "core/arithmetic_environment.h"

#include "core/x87.h"

namespace antenna {

// Only the x87 control word is ours: every quantity is computed in extended
// precision, so the SSE control register (which the toolkit and the C library
// use for float and double) is left exactly as the platform set it.
void establishArithmetic() {
  x87::setControlWord(x87::kControlWord);
  x87::clearEvents();
}

// fnclex and fldcw, never fninit: fninit would also empty the register stack,
// and the caller's compiled code may still hold live values there.
void resetArithmetic() {
  x87::clearEvents();
  x87::setControlWord(x87::kControlWord);
}

bool arithmeticIsClean() {
  return x87::controlWord() == x87::kControlWord && (x87::events() & x87::kFaulting) == 0 &&
         x87::stackIsEmpty();
}

}  // namespace antenna
