#pragma once
// Uniform and normal draws that are the same numbers for the same seed on every
// platform. std::mt19937_64's output is fixed by the C++ standard (its
// 10000th value from the default seed is 9981545732273789042), but
// std::uniform_real_distribution and std::normal_distribution are not: each
// standard library turns the engine's bits into numbers its own way. So the
// conversion is ours, arithmetic only:
//   uniform()  = (k + 1/2) / 2^53 with k the engine's top 53 bits, in (0, 1):
//                never exactly 0 or 1, and symmetric about 1/2;
//   normal()   = the normal quantile of one uniform() (inverse transform), so
//                each draw takes exactly one engine value whatever the
//                distribution, and a run with uniform and one with normal
//                draws from the same seed move the same parts the same way;
//   normalWithin3Sigma() = the same quantile restricted to (Phi(-3), Phi(3)):
//                a normal cut at +-3 sigma without rejection.
#include <cstdint>
#include <random>

namespace antenna::rf {

class PortableRandom {
 public:
  explicit PortableRandom(std::uint64_t seed) : engine_(seed) {}

  double uniform() {
    constexpr double kUlp = 1.0 / 9007199254740992.0;  // 2^-53
    return (static_cast<double>(engine_() >> 11) + 0.5) * kUlp;
  }
  double normal();
  double normalWithin3Sigma();

 private:
  std::mt19937_64 engine_;
};

}  // namespace antenna::rf
