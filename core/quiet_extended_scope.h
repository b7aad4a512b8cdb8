#pragma once
// QuietExtendedScope: a stretch of code that computes in 80-bit extended,
// round to nearest, with every arithmetic event silent, and that leaves the
// x87 unit exactly as it found it.
//
// Text conversion must never disturb the calculation around it: an overflow
// while reading "1E4999" has to make the text invalid, not fault the next
// checked operation, and a conversion must not clear an event the caller has
// not tested yet. So the scope records the control word and the status flags
// on entry, works from clean flags, and on exit puts both back as they were.
//
//   {
//     QuietExtendedScope scope;      // control word 0x137F, no events
//     long double y = x * 1e4000L;   // overflows silently
//     x87::pin(y);
//     scope.events() & x87::kOverflow  -> non-zero
//   }                                // caller's control word and flags again
#include <cstdint>

#include "core/x87.h"

namespace antenna {

class QuietExtendedScope {
 public:
  QuietExtendedScope() : savedControl_(x87::controlWord()), savedStatus_(statusWord()) {
    x87::setControlWord(x87::kControlWord);
    x87::clearEvents();
  }

  ~QuietExtendedScope() { restore(savedControl_, savedStatus_); }

  QuietExtendedScope(const QuietExtendedScope&) = delete;
  QuietExtendedScope& operator=(const QuietExtendedScope&) = delete;

  // Events raised since the scope began (x87::kOverflow, ...).
  std::uint16_t events() const { return x87::events(); }

 private:
  // The stack-top field of the status word belongs to the code running now,
  // never to the moment the scope began.
  static constexpr std::uint16_t kStackTop = 0x3800;

  static std::uint16_t statusWord() {
    std::uint16_t sw;
    asm volatile("fnstsw %0" : "=am"(sw));
    return sw;
  }

  // Writes the saved control word and status flags back through the x87
  // environment image. Store and reload happen in one asm statement, so the
  // tag word and stack top that go back in are those of this very instant:
  // registers the compiler keeps live across the scope's end stay valid.
  // (There is no instruction that sets status flags directly; fldenv is the
  // only way to put back an event the caller still has pending.)
  static void restore(std::uint16_t control, std::uint16_t status) {
    alignas(4) unsigned char image[28];
    const std::uint16_t flags = status & static_cast<std::uint16_t>(~kStackTop);
    asm volatile(
        "fnstenv (%[env])\n\t"
        "movw %[cw], (%[env])\n\t"
        "movw 4(%[env]), %%ax\n\t"
        "andw %[top], %%ax\n\t"
        "orw %[sw], %%ax\n\t"
        "movw %%ax, 4(%[env])\n\t"
        "fldenv (%[env])"
        :
        : [env] "r"(image), [cw] "r"(control), [sw] "r"(flags), [top] "i"(kStackTop)
        : "ax", "memory");
  }

  std::uint16_t savedControl_;
  std::uint16_t savedStatus_;
};

}  // namespace antenna
