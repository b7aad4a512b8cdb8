#pragma once
// One impedance at one frequency: what a measurement file holds once read and
// what the coil fit takes, so a measurement goes into the fit as it is.
#include <complex>

namespace antenna::rf {

struct ImpedancePoint {
  double f_Hz = 0;
  std::complex<double> Z_ohm;
};

}  // namespace antenna::rf
