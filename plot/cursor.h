#pragma once
// What a cursor over a figure reads: the panel under it, the data values at
// the pointer, on a Smith chart the impedance there, and the nearest point of
// a curve with its frequency and impedance (interpolated between samples, so
// a sparse measurement reads smoothly).
//   Figure f = smithChart(...);             // a sweep through the centre at 13.56 MHz
//   readCursor(f, toPixel(f.panels[0], {0, 0}), 8)
//     -> panel 0, data {0, 0}, Z_ohm 50 + j0, hit on the sweep near 13.56 MHz
#include <complex>
#include <cstddef>
#include <optional>
#include <string>

#include "plot/figure.h"

namespace antenna::plot {

struct TraceHit {
  std::size_t trace = 0;  // index in Panel::traces
  std::size_t index = 0;  // the point lies between data[index] and data[index + 1] ...
  double t = 0;           // ... this far along (0 at data[index])
  Point data;             // the point on the curve, in the panel's data units
  Point px;
  double distance_px = 0;
  std::optional<double> f_Hz;
  std::optional<std::complex<double>> Z_ohm;
};

// The point of one trace nearest to a pixel, measured on the canvas (the two
// axes have different units); nullopt for a trace with no finite point.
std::optional<TraceHit> nearestOnTrace(const Panel& panel, std::size_t trace, Point px);

// The nearest point over all traces of a panel, if within maxDistance_px.
std::optional<TraceHit> nearestPoint(const Panel& panel, Point px, double maxDistance_px);

struct Readout {
  std::size_t panel = 0;
  Point data;                                 // at the pointer, on the left y axis
  std::optional<double> y2;                   // on the right y axis, where there is one
  std::optional<std::complex<double>> Z_ohm;  // Smith: the impedance at the pointer
  std::optional<TraceHit> hit;                // the nearest curve within snap_px
};

// nullopt when the pointer is over no panel's plot area.
std::optional<Readout> readCursor(const Figure& figure, Point px, double snap_px = 8);

// One line for a tool tip or a status bar, e.g.
// "measured: 13.560 MHz, 49.69 − j4.88 Ω (|Z| 49.93 Ω, −5.61°)".
std::string describe(const Figure& figure, const Readout& readout);

}  // namespace antenna::plot
