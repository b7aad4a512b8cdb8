#include "rf/portable_random.h"

#include <algorithm>

#include "rf/normal_quantile.h"

namespace antenna::rf {

double PortableRandom::normal() {
  return standardNormalQuantile(uniform());
}

double PortableRandom::normalWithin3Sigma() {
  const double p = kNormalTailBelowMinus3 + uniform() * (1 - 2 * kNormalTailBelowMinus3);
  // The quantile's 1e-9 error could put the ends a hair past 3.
  return std::clamp(standardNormalQuantile(p), -3.0, 3.0);
}

}  // namespace antenna::rf
