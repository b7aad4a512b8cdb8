#include "logic/tuner/html_report.h"

#include <cmath>
#include <complex>
#include <numbers>

#include "logic/tuner/design_names.h"
#include "logic/tuner/field_parse.h"
#include "plot/svg_writer.h"
#include "rf/plain_number.h"

namespace antenna::tuner {
namespace {

std::string esc(std::string_view text) {
  return plot::escapeXml(text);
}

std::string num(double v, int digits = 5) {
  return rf::plainNumber(v, digits);
}

std::string ohms(std::complex<double> Z) {
  return num(Z.real()) + (Z.imag() < 0 ? " \u2212 j" : " + j") + num(std::abs(Z.imag())) +
         " \u03A9";
}

std::string row(std::string_view name, const std::string& value) {
  return "<tr><th>" + esc(name) + "</th><td>" + esc(value) + "</td></tr>\n";
}

std::string field(const TunerInputs& in, TunerField f) {
  const std::string text = fieldText(in, f);
  if (text.empty()) return "series grade";
  const std::string_view unit = fieldUnit(f);
  return unit.empty() ? text : text + " " + std::string(unit);
}

std::string partValue(TunerPart part, double v) {
  return part == TunerPart::kRext ? num(v, 4) + " \u03A9" : num(v / 1e-12, 4) + " pF";
}

std::string inputsTable(const TunerInputs& in) {
  std::string t = "<table>\n";
  t += row("coil from", std::string(coilSourceKey(in.coil_source)));
  if (in.coil_source == CoilSource::kTyped) {
    t += row("L", field(in, TunerField::kCoilL));
    t += row("R", field(in, TunerField::kCoilR));
    t += row("Cant", field(in, TunerField::kCoilC));
  } else if (in.coil_source == CoilSource::kGeometry) {
    t += row("outline", std::string(outlineKey(in.geometry.outline)));
    for (TunerField f : {TunerField::kOuterA, TunerField::kOuterB, TunerField::kTurns,
                         TunerField::kWidth, TunerField::kSpacing, TunerField::kThickness})
      t += row(fieldName(f), field(in, f));
  }
  if (in.measurement)
    t += row("measurement", in.measurement->path + " (" +
                                std::string(measurementKindKey(in.measurement->kind)) + ")");
  t += row("topology", std::string(topologyKey(in.topology)));
  t += row("Za", field(in, TunerField::kZa));
  t += row("Q", in.Q_preset.empty() ? fieldText(in, TunerField::kQ) : in.Q_preset);
  if (in.topology == TunerTopology::kBehindEmc) {
    t += row("L0", field(in, TunerField::kL0));
    t += row("C0", field(in, TunerField::kC0));
  }
  if (in.topology == TunerTopology::kBalun)
    t += row("balun ratio", field(in, TunerField::kBalunRatio));
  t += row("series",
           std::string(rf::eSeriesName(in.series)) + ", " + std::string(partsUseKey(in.parts_use)));
  t += row("capacitor tolerance", field(in, TunerField::kCapacitorTolerancePct) + ", " +
                                      field(in, TunerField::kCapacitorTolerancePF));
  t += row("resistor tolerance", field(in, TunerField::kResistorTolerancePct));
  t += row("coil tolerance", "L " + field(in, TunerField::kCoilLTolerancePct) + ", R " +
                                 field(in, TunerField::kCoilRTolerancePct));
  return t + "</table>\n";
}

std::string partsTable(const TunerResults& r) {
  std::string t = "<table>\n<tr><th>part</th><th>exact</th><th>to fit</th><th>error</th></tr>\n";
  for (TunerPart part : kAllTunerParts) {
    const PartResult& p = r.parts[static_cast<std::size_t>(part)];
    std::string fit;
    for (double v : p.fitted_values_SI) fit += (fit.empty() ? "" : " \u2016 ") + partValue(part, v);
    if (fit.empty()) fit = "not fitted";
    if (p.stepped) fit += " (stepped)";
    t += "<tr><th>" + esc(partName(part)) + "</th><td>" +
         esc(p.exact_SI > 0 ? partValue(part, p.exact_SI) : "\u2014") + "</td><td>" + esc(fit) +
         "</td><td>" + esc(p.exact_SI > 0 ? num(p.fitted_error_rel * 100, 3) + " %" : "") +
         "</td></tr>\n";
  }
  return t + "</table>\n";
}

std::string verdicts(const TunerResults& r) {
  std::string t = "<table>\n";
  t += row("Zin at 13.56 MHz", ohms(r.Zin_ohm));
  t += row("return loss", std::isfinite(r.return_loss_dB) ? num(r.return_loss_dB, 4) + " dB"
                                                          : "infinite (exact match)");
  t += row("tuning window", r.inside_window ? "inside" : "outside");
  t += row("Fr", r.Fr_Hz ? num(*r.Fr_Hz / 1e6, 6) + " MHz" : r.missing_Fr);
  t += row("Q", r.Q ? num(*r.Q, 4) : r.missing_Q);
  for (const rf::ProtocolCheck& c : r.protocols)
    t += row(c.limitName, std::string(c.withinLimit ? "within" : "over") + " Q " + num(c.maxQ, 4));
  t += row("yield", r.spread ? num(r.spread->yield * 100, 3) + " % of " +
                                   std::to_string(r.spread->trials) + " trials"
                             : r.missing_spread);
  if (r.measured)
    t += row("measured", ohms(r.measured->Z_ohm) + (r.measured->inside ? ", inside" : ", outside"));
  return t + "</table>\n";
}

std::string list(const std::vector<std::string>& items) {
  std::string t = "<ul>\n";
  for (const std::string& item : items) t += "<li>" + esc(item) + "</li>\n";
  return t + "</ul>\n";
}

// The SVG document without its XML declaration, as HTML takes it inline.
std::string inlineSvg(const plot::Figure& figure) {
  if (figure.items.empty()) return {};
  std::string svg = plot::toSvg(figure);
  if (svg.rfind("<?xml", 0) == 0) svg.erase(0, svg.find('\n') + 1);
  return "<figure>" + svg + "</figure>\n";
}

}  // namespace

std::string plotSvg(const TunerResults& r, TunerPlot which) {
  const plot::Figure& f = figureOf(r, which);
  return f.items.empty() ? std::string() : plot::toSvg(f);
}

std::string htmlReport(const TunerInputs& in, const TunerResults& r, std::string_view title) {
  std::string h =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n<title>" + esc(title) +
      "</title>\n<style>body{font-family:sans-serif;max-width:60em;margin:1em auto}"
      "table{border-collapse:collapse;margin:.5em 0}th,td{border:1px solid #bbb;padding:2px 8px;"
      "text-align:left}figure{margin:.5em 0}svg{max-width:100%;height:auto}</style>\n"
      "</head><body>\n<h1>" +
      esc(title) + "</h1>\n<h2>Inputs</h2>\n" + inputsTable(in);
  if (!r.errors.empty())
    return h + "<h2>Inputs that cannot be used</h2>\n" + list(r.errors) + "</body></html>\n";
  if (!r.no_match.empty()) h += "<h2>No match</h2>\n<p>" + esc(r.no_match) + "</p>\n";
  h += "<h2>Parts to fit</h2>\n" + partsTable(r);
  h += "<h2>Verdicts</h2>\n" + verdicts(r);
  if (r.advice)
    h += "<h2>Tuning advice</h2>\n" + list(r.advice->steps);
  else if (!r.missing_advice.empty())
    h += "<h2>Tuning advice</h2>\n<p>" + esc(r.missing_advice) + "</p>\n";
  if (!r.notes.empty()) h += "<h2>Notes</h2>\n" + list(r.notes);
  h += "<h2>Plots</h2>\n" + inlineSvg(r.smith) + inlineSvg(r.impedance) + inlineSvg(r.return_loss) +
       inlineSvg(r.current);
  return h + "</body></html>\n";
}

}  // namespace antenna::tuner
