/*
 * Builds the processor's name from CPUID: the brand text trimmed of blanks, then the vendor in
 * brackets, each with a fallback wording.
 */
#include "tests/core/result_hashes/processor.h"

#include <cpuid.h>

#include <cstring>

namespace antenna::testing {

std::string processorName() {
  unsigned regs[4];
  char vendor[13] = {};
  if (__get_cpuid(0, &regs[0], &regs[1], &regs[2], &regs[3])) {
    std::memcpy(vendor, &regs[1], 4);  // ebx, edx, ecx spell it out
    std::memcpy(vendor + 4, &regs[3], 4);
    std::memcpy(vendor + 8, &regs[2], 4);
  }
  std::string brand;
  // Each leaf yields 16 characters, 48 in all; an unsupported leaf ends the loop.
  for (unsigned leaf = 0x80000002; leaf <= 0x80000004; ++leaf) {
    if (!__get_cpuid(leaf, &regs[0], &regs[1], &regs[2], &regs[3])) break;
    brand.append(reinterpret_cast<const char*>(regs), sizeof regs);
  }
  brand = brand.c_str();  // the brand string is padded with NULs
  const auto first = brand.find_first_not_of(' ');
  // The fallback also keeps brand non-empty, which back() below needs.
  brand = first == std::string::npos ? "unknown processor" : brand.substr(first);
  while (brand.back() == ' ') brand.pop_back();
  return brand + " (" + (vendor[0] ? vendor : "unknown vendor") + ")";
}

}  // namespace antenna::testing
