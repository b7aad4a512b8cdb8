#pragma once
// Direct access to the x87 unit that all extended arithmetic runs on.
//
// g++ freely moves x87 arithmetic across library calls such as feclearexcept /
// fetestexcept, and deletes results it thinks unused, so an event can happen
// after the flags were tested. Everything here is `asm volatile` (never
// reordered against each other), and `x87Pin` forces a value to be
// materialised on the register stack at that exact point: pin the operands
// after clearing the events and the result before reading them.
#include <cstdint>

#include "core/extended_format.h"

namespace antenna::x87 {

// Status-word event bits.
inline constexpr std::uint16_t kInvalid = 0x0001;
inline constexpr std::uint16_t kDenormal = 0x0002;
inline constexpr std::uint16_t kZeroDivide = 0x0004;
inline constexpr std::uint16_t kOverflow = 0x0008;
inline constexpr std::uint16_t kUnderflow = 0x0010;
inline constexpr std::uint16_t kPrecision = 0x0020;
inline constexpr std::uint16_t kFaulting = kInvalid | kZeroDivide | kOverflow;

// All events masked (silent; faults are found by testing the flags), 64-bit
// significand, round to nearest. Infinity control set, as it is ignored.
inline constexpr std::uint16_t kControlWord = 0x137F;

inline void clearEvents() { asm volatile("fnclex"); }

inline std::uint16_t events() {
  std::uint16_t sw;
  asm volatile("fnstsw %0" : "=am"(sw));
  return sw & 0x3F;
}

inline std::uint16_t controlWord() {
  std::uint16_t cw;
  asm volatile("fnstcw %0" : "=m"(cw));
  return cw;
}

inline void setControlWord(std::uint16_t cw) { asm volatile("fldcw %0" : : "m"(cw)); }

// True when no value is held on the register stack (every tag says empty),
// as it must be between calculations. fnstenv masks all events as a side
// effect, so the environment it saved is loaded straight back.
inline bool stackIsEmpty() {
  struct {
    std::uint32_t control, status, tag, rest[4];
  } env;
  asm volatile("fnstenv %0\n\tfldenv %0" : "=m"(env));
  return (env.tag & 0xFFFF) == 0xFFFF;
}

// Forces x to be computed and held on the x87 stack right here.
inline void pin(long double& x) { asm volatile("" : "+t"(x)); }
// Forces a float result to be stored (the fstps that may overflow) right here.
inline void pin(float& x) { asm volatile("" : "+m"(x)); }

}  // namespace antenna::x87
