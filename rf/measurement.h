#pragma once
// A measured one-port: the coil's impedance at each frequency, as a VNA, an
// impedance analyser or an LCR meter gave it, ready for the fit.
//   A one-port Touchstone file "# MHz Z RI R 50" with the line
//   "13.56 0.02 1.2" reads as one point f = 13.56e6 Hz, Z = 1 + j60 Ohm
//   (1.x data are normalised to R).
// A reader gives either a whole measurement or an error: never a part of a
// file.
#include <complex>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "rf/impedance_point.h"
#include "rf/measurement_fault.h"

namespace antenna::rf {

using MeasuredPoint = ImpedancePoint;

// What the numbers were before they became impedances, for messages and for
// anyone who wants the reflection back (rf/reflection.h converts both ways).
enum class MeasuredParameter { S, Y, Z, SeriesLR };

enum class MeasurementSource { Touchstone1, Touchstone2, Table, LcrMeter };

struct Measurement {
  // Ascending frequencies, none repeated, every number finite.
  std::vector<MeasuredPoint> points;
  // The reference of the reflection: the file's R or [Reference] for
  // Touchstone (port 1's for a two-port), 50 Ohm for tables and typed points.
  double R_ref_ohm = 50;
  MeasurementSource source = MeasurementSource::Touchstone1;
  MeasuredParameter parameter = MeasuredParameter::S;
  // Points with |S11| > 1 against R_ref, that is Re Z < 0: not passive. They
  // are kept as read; a warning says how many.
  std::size_t nonPassivePoints = 0;
  // Each "name:line:column: what" (or "name: what" for the whole file).
  std::vector<std::string> warnings;
};

// Where and why a text could not be read.
struct MeasurementError {
  std::string name;        // the file's name as given, first in the message
  std::size_t line = 0;    // 1-based; 0 when the fault is the whole file's
  std::size_t column = 0;  // 1-based byte in the line; 0 when the whole line's
  std::string what;        // the reason, without the place
  // The reason again as data, for a window that words it in another
  // language; `what` stays the English sentence.
  MeasurementFault fault = MeasurementFault::kUnworded;
  std::vector<std::string> figures;  // the values `what` quotes, in order

  // "coil.s1p:12:7: what", "coil.s1p:12: what" or "coil.s1p: what".
  std::string message() const;
};

struct MeasurementResult {
  std::optional<Measurement> measurement;  // present exactly when read
  MeasurementError error;                  // meaningful when not

  bool ok() const { return measurement.has_value(); }
};

}  // namespace antenna::rf
