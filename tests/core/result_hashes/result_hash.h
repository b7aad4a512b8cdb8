#pragma once
// Folding a long run of results into one number, so that two builds (or a
// build and a pinned value) can be compared with one line.
#include <cstdint>
#include <string>

#include "core/calc_fault.h"

namespace antenna::testing {

// splitmix64: a tiny generator whose sequence is fixed by its code alone, so
// every build draws exactly the same inputs (std:: distributions are not fixed
// across standard libraries).
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : state_(seed) {}
  std::uint64_t bits() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  int below(int n) { return static_cast<int>(bits() % static_cast<std::uint64_t>(n)); }
  bool percent(int p) { return below(100) < p; }

 private:
  std::uint64_t state_;
};

// FNV-1a over the results (the 80 bits of an extended value, the 32 bits of a
// quantity, a written text, the kind of a fault), plus a count so that a
// silently skipped result shows.
class ResultHash {
 public:
  void value(long double x);
  void value(float x);
  void text(const std::string& s);
  void fault(const CalcFault& f);
  // Runs one step: its value (extended or 32-bit) or its fault.
  template <class F>
  void step(F&& f) {
    try {
      value(f());
    } catch (const CalcFault& caught) {
      fault(caught);
    }
  }
  std::uint64_t hash() const { return hash_; }
  long results() const { return results_; }

 private:
  void bytes(const void* data, std::size_t n);
  void tag(char t) { bytes(&t, 1); }

  std::uint64_t hash_ = 0xCBF29CE484222325ULL;
  long results_ = 0;
};

// "0x61422ABDB65759CA"
std::string hex(std::uint64_t h);

}  // namespace antenna::testing
