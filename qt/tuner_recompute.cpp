// What the tuner window shows that its inputs decide, kept apart from the
// window's construction: this is the one place the computation is wired in.
//
// Until the tuning workbench's model is part of the build, the plots show an
// example: the typical road's single-ended network (L 635.61 nH, R 0.31 Ω,
// Rext 1.24 Ω, C1 38.16 pF, C2 178.80 pF, matched to 50 Ω at 13.56 MHz),
// swept over 701 points from 10 to 17 MHz, and the read-outs stay empty. The
// model replaces the body: read the inputs, compute, write the read-outs, and
// give each plot a builder that draws the result at the plot's size.
#include <QSize>
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "forms/tuner/texts.h"
#include "plot/current_chart.h"
#include "plot/impedance_chart.h"
#include "plot/return_loss_chart.h"
#include "plot/smith_chart.h"
#include "qt/plot_painter.h"
#include "qt/tuner_window.h"

namespace antenna::qt {

namespace ft = forms::tuner;

namespace {

// The example network, its input impedance and its coil current per volt.
struct ExampleNetwork {
  double L_H = 635.61e-9;
  double R_ohm = 0.31;
  double Rext_ohm = 1.24;
  double C1_F = 38.16e-12;
  double C2_F = 178.80e-12;
  double Zsource_ohm = 50;

  std::complex<double> branch(double f_Hz) const {
    return {R_ohm + Rext_ohm, 2 * std::numbers::pi * f_Hz * L_H};
  }
  std::complex<double> shunt(double f_Hz) const {
    const std::complex<double> jwC2(0, 2 * std::numbers::pi * f_Hz * C2_F);
    return 1.0 / (jwC2 + 1.0 / branch(f_Hz));
  }
  std::complex<double> Zin_ohm(double f_Hz) const {
    const std::complex<double> jwC1(0, 2 * std::numbers::pi * f_Hz * C1_F);
    return 1.0 / jwC1 + shunt(f_Hz);
  }
  double I_A_per_V(double f_Hz) const {
    const std::complex<double> Iin = 1.0 / (Zsource_ohm + Zin_ohm(f_Hz));
    return std::abs(Iin * shunt(f_Hz) / branch(f_Hz));
  }
};

struct ExampleResult {
  plot::Sweep sweep;
  plot::CurrentCurve current;
  std::optional<plot::Bandwidth> bandwidth;
};

ExampleResult exampleResult() {
  const ExampleNetwork n;
  ExampleResult r;
  r.sweep = {"example", plot::SweepKind::Predicted, {}, {}};
  r.current = {"example", plot::SweepKind::Predicted, {}, {}};
  for (int i = 0; i <= 700; ++i) {
    const double f = 10e6 + 7e6 * i / 700;
    r.sweep.f_Hz.push_back(f);
    r.sweep.Z_ohm.push_back(n.Zin_ohm(f));
    r.current.f_Hz.push_back(f);
    r.current.I_A_per_V.push_back(n.I_A_per_V(f));
  }
  // The -3 dB edges on the grid, outward from the peak.
  const auto& I = r.current.I_A_per_V;
  const auto peak = std::size_t(std::max_element(I.begin(), I.end()) - I.begin());
  const double level = I[peak] / std::numbers::sqrt2;
  std::size_t lo = peak, hi = peak;
  while (lo > 0 && I[lo] > level) --lo;
  while (hi + 1 < I.size() && I[hi] > level) ++hi;
  if (lo > 0 && hi + 1 < I.size())
    r.bandwidth = plot::Bandwidth{r.current.f_Hz[lo], r.current.f_Hz[hi], r.current.f_Hz[peak]};
  return r;
}

plot::ChartOptions chartOptions(QSize size, ft::TextId title, ft::Language language) {
  plot::ChartOptions o;
  o.width_px = size.width();
  o.height_px = size.height();
  o.font_px = 11;
  o.title = std::string(ft::text(title, language));
  return o;
}

}  // namespace

void TunerWindow::recompute() {
  const ft::Language language = language_;
  const ExampleResult r = exampleResult();
  const plot::TuningWindow window{50, 0.10, 10};

  static_cast<PlotView*>(control("SmithPlot"))->setBuilder([=](QSize size) {
    plot::SmithData d;
    d.Zref_ohm = 50;
    d.sweeps = {r.sweep};
    d.window = window;
    return plot::smithChart(d, chartOptions(size, ft::TextId::kSmithPlotTitle, language));
  });
  static_cast<PlotView*>(control("ImpedancePlot"))->setBuilder([=](QSize size) {
    plot::ImpedanceData d;
    d.sweeps = {r.sweep};
    d.window = window;
    return plot::impedanceChart(d, chartOptions(size, ft::TextId::kImpedancePlotTitle, language));
  });
  static_cast<PlotView*>(control("ReturnLossPlot"))->setBuilder([=](QSize size) {
    plot::ReturnLossData d;
    d.Zref_ohm = 50;
    d.sweeps = {r.sweep};
    return plot::returnLossChart(d, chartOptions(size, ft::TextId::kReturnLossPlotTitle, language));
  });
  static_cast<PlotView*>(control("CurrentPlot"))->setBuilder([=](QSize size) {
    plot::CurrentData d;
    d.curves = {r.current};
    d.bandwidth = r.bandwidth;
    return plot::currentChart(d, chartOptions(size, ft::TextId::kCurrentPlotTitle, language));
  });
}

}  // namespace antenna::qt
