#pragma once
#include <complex>

namespace antenna::rf {

struct ImpedancePoint {
  double f_Hz;
  std::complex<double> Z_ohm;
};

}  // namespace antenna::rf
