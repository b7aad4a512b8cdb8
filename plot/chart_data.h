#pragma once
// What the chart builders take: plain numbers in SI units (Hz, ohm, A/V) as
// the tuning engine or a measurement gives them, the words printed on the
// charts (English unless the window passes its own table), and the size.
//   Sweep s{"predicted", SweepKind::Predicted, {10e6, 13.56e6, 17e6}, {z0, z1, z2}};
//   ChartOptions o;  o.width_px = 720;  o.height_px = 480;   // carrier 13.56 MHz marked
#include <complex>
#include <string>
#include <vector>

namespace antenna::plot {

// Predicted curves are solid lines; measured ones thinner, with their samples
// shown as dots, so a sparse VNA sweep is not mistaken for a model.
enum class SweepKind { Predicted, Measured };

struct Sweep {
  std::string label;
  SweepKind kind = SweepKind::Predicted;
  std::vector<double> f_Hz;                 // ascending
  std::vector<std::complex<double>> Z_ohm;  // one per frequency
};

// |Z| within Z_ohm (1 -+ magnitude_frac) and the phase within -+phase_deg.
struct TuningWindow {
  double Z_ohm = 50;
  double magnitude_frac = 0.10;
  double phase_deg = 10;
};

struct Wording {
  std::string frequency = "Frequency";
  std::string impedance_magnitude = "|Z|";
  std::string phase = "Phase";
  std::string return_loss = "Return loss";
  std::string return_loss_direction = "better match downward";
  std::string current = "Antenna current";
  std::string count = "Count";
  std::string match = "match";
  std::string tuning_window = "tuning window";
  std::string spread = "spread";
  std::string trials = "trials";
  std::string bandwidth = "\u22123 dB bandwidth";
  std::string nominal = "nominal";
  std::string at = "at";
  std::string no_data = "no data";
  std::string normalised_to = "normalised to";
  std::string smith_title = "Smith chart";
  std::string impedance_title = "Impedance";
  std::string return_loss_title = "Return loss";
  std::string current_title = "Antenna current";
  std::string histogram_title = "Spread";
  std::string not_finite = "not finite, left out";
  std::string off_scale = "off scale, up to";
  std::string around_match = "around the match";
  std::string shaded = "shaded";
  // "RL = … against 50 Ω": what the return loss is, up to its reference.
  std::string return_loss_definition = "RL = \u221220 log\u2081\u2080|\u0393|, \u0393 against";
  std::string peak = "peak";
  std::string coil_current = "coil current";
};

struct ChartOptions {
  double width_px = 720;
  double height_px = 480;
  double font_px = 12;          // tick labels; titles and notes are sized from it
  double carrier_Hz = 13.56e6;  // marked on frequency axes; 0: not marked
  std::string title;            // empty: the chart's own title from the wording
  std::string subtitle;         // a line under the title, e.g. the design's name
  Wording words;
};

}  // namespace antenna::plot
