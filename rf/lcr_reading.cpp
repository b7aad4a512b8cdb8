/*
 * Turns one typed inductance and resistance into a one-point measurement. Unusable numbers are
 * refused first, then the impedance is built and handed to finishMeasurement, which can still
 * report a fault.
 */
#include "rf/lcr_reading.h"

#include <cmath>
#include <vector>

#include "rf/carrier.h"
#include "rf/measurement_text.h"

namespace antenna::rf {

MeasurementResult measurementFromLcrReading(double f_Hz, double Ls_H, double Rs_ohm,
                                            std::string_view name) {
  MeasurementResult result;
  // Typed values, not a file: the window never shows these, so they stay unworded.
  const auto refuse = [&](std::string what) {
    result.error =
        measurement_text::errorAt(name, 0, 0, {MeasurementFault::kUnworded, {}, std::move(what)});
    return result;
  };
  if (!std::isfinite(f_Hz) || !(f_Hz > 0)) return refuse("the test frequency must be above 0 Hz");
  if (!std::isfinite(Ls_H)) return refuse("the inductance Ls is not a finite number");
  if (!std::isfinite(Rs_ohm)) return refuse("the resistance Rs is not a finite number");
  const std::complex<double> Z_ohm(Rs_ohm, angularFrequency(f_Hz) * Ls_H);
  // Finite inputs can still overflow when multiplied, as 1e200 Hz with 1e200 H does, so the
  // product is tested too.
  if (!std::isfinite(Z_ohm.imag())) return refuse("the reactance 2 pi f Ls is not finite");

  Measurement m;
  m.source = MeasurementSource::LcrMeter;
  m.parameter = MeasuredParameter::SeriesLR;
  std::vector<measurement_text::ReadPoint> read{{f_Hz, Z_ohm, 0, 0}};
  // Source and parameter are set before this call, which receives m; m moves into the result only
  // when no fault comes back.
  if (auto fault = measurement_text::finishMeasurement(read, name, m)) {
    result.error = std::move(*fault);
    return result;
  }
  result.measurement = std::move(m);
  return result;
}

}  // namespace antenna::rf
