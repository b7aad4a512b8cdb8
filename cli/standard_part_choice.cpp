/*
 * Replaces a network's exact matching parts by values of a standard series and reports the input
 * impedance each choice gives and whether it lies inside the window. Single capacitors are chosen
 * together, by the smallest reflection among the neighbours of C1 and C2; pairs are chosen part by
 * part, against each part's own exact value. The calculation stays in SI, and tidyValue() cleans
 * the numbers as they enter the answer.
 */
#include "cli/standard_part_choice.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "cli/match_keys.h"
#include "cli/units.h"
#include "rf/standard_value_choice.h"

namespace antenna::cli {
namespace {

// From 1 pF: below it a C0G part's own tolerance (0.1 to 0.5 pF) is as large
// as its value, so a pair of 24 pF and 0.24 pF trims nothing a bench can
// trust, while the search would offer it as the closest.
constexpr rf::ValueRange kCapacitorRange{1e-12, 10e-9};

double reflectionAgainst(const rf::TuningWindow& window, std::complex<double> Z) {
  return std::abs((Z - window.Z_ohm) / (Z + window.Z_ohm));
}

// The series values just below and just above `target` (one when it is one).
std::vector<double> neighbours(const rf::SeriesValues& values, double target) {
  const auto v = values.values();
  // The small allowance lets a series value that rounding left just under target count as the one
  // above; without it the next step up would be taken instead. A target beyond either end of the
  // range gives just the end value.
  const auto above = std::lower_bound(v.begin(), v.end(), target * (1 - 1e-12));
  std::vector<double> out;
  if (above != v.begin()) out.push_back(*(above - 1));
  if (above != v.end()) out.push_back(*above);
  return out;
}

nlohmann::ordered_json pairKey(const rf::PairChoice& pair, double unit, int figures) {
  return nlohmann::ordered_json::array(
      {tidyValue(pair.first_SI / unit, figures), tidyValue(pair.second_SI / unit, figures)});
}

}  // namespace

// Rounds by writing the value with the given number of significant figures and reading it back:
// 27.000000000000004 with 2 figures becomes 27. Zero, negative and non-finite values come back
// unchanged.
double tidyValue(double value, int figures) {
  if (!(value > 0) || !std::isfinite(value)) return value;
  char text[40];
  auto written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, figures);
  double tidy = value;
  std::from_chars(text, written.ptr, tidy);
  return tidy;
}

PartSeriesRequest requestedPartSeries(RequestKeys& keys) {
  PartSeriesRequest request;
  const std::string name =
      keys.choice("series", "E24", {"E3", "E6", "E12", "E24", "E48", "E96", "E192"});
  // The dereference relies on choice() letting through just the names listed above, so a name
  // added there must also be known to eSeriesFromName().
  request.series = *rf::eSeriesFromName(name);
  request.pairs = keys.flag("pairs", true);
  return request;
}

nlohmann::ordered_json standardPartsAnswer(const rf::Network& exact,
                                           const PartSeriesRequest& request,
                                           const rf::TuningWindow& window, rf::Port port,
                                           bool chooseRext) {
  const rf::SeriesValues capacitors(request.series, kCapacitorRange);
  const rf::SeriesValues resistors(request.series, rf::defaultValueRange(rf::PartKind::Resistor));
  const int figures = rf::eSeriesFigures(request.series);
  const rf::MatchingParts& parts = exact.parts;
  // When this is false the exact Rext stays in the network for the impedance and is left out of
  // the answer.
  const bool withRext = chooseRext && parts.Rext_ohm > 0;
  const bool withC2 = parts.C2_F > 0;

  auto evaluate = [&](const rf::MatchingParts& chosen, nlohmann::ordered_json& answer) {
    rf::Network built = exact;
    built.parts = chosen;
    const std::complex<double> Z = rf::inputImpedance(built, window.f_Hz, port);
    answer["Zin_ohm"] = complexKey(Z);
    answer["inside"] = rf::insideWindow(window, Z);
  };

  nlohmann::ordered_json answer;
  answer["series"] = std::string(rf::eSeriesName(request.series));

  // Single parts: Rext nearest, then the capacitor combination nearest Za.
  rf::MatchingParts single = parts;
  if (withRext)
    single.Rext_ohm =
        rf::chooseStandardValue(rf::PartKind::Resistor, parts.Rext_ohm, resistors, false).single_SI;
  std::vector<double> C1s = neighbours(capacitors, parts.C1_F);
  // Without a C2 the list holds a single 0, so the inner loop still runs once for each C1; an
  // empty list would try nothing.
  std::vector<double> C2s = withC2 ? neighbours(capacitors, parts.C2_F) : std::vector<double>{0.0};
  double best = std::numeric_limits<double>::infinity();
  rf::MatchingParts bestParts = single;
  for (double C1 : C1s) {
    for (double C2 : C2s) {
      rf::Network built = exact;
      built.parts = {single.Rext_ohm, C1, C2};
      const double gamma = reflectionAgainst(window, rf::inputImpedance(built, window.f_Hz, port));
      // Strictly less, so the first of equal candidates stays, and a NaN reflection cannot win. If
      // no candidate wins, bestParts keeps the exact capacitors set before the loops.
      if (gamma < best) {
        best = gamma;
        bestParts = built.parts;
      }
    }
  }
  nlohmann::ordered_json singleAnswer;
  if (withRext) singleAnswer["Rext_ohm"] = tidyValue(bestParts.Rext_ohm, figures);
  singleAnswer["C1_pF"] = tidyValue(bestParts.C1_F / unit::kpF, figures);
  singleAnswer["C2_pF"] = tidyValue(bestParts.C2_F / unit::kpF, figures);
  evaluate(bestParts, singleAnswer);
  answer["single"] = std::move(singleAnswer);

  if (request.pairs) {
    rf::MatchingParts paired = parts;
    nlohmann::ordered_json pairAnswer;
    if (withRext) {
      const rf::PairChoice pair =
          *rf::chooseStandardValue(rf::PartKind::Resistor, parts.Rext_ohm, resistors, true).pair;
      // The network gets the pair's combined value, while the answer lists its two parts
      // separately.
      paired.Rext_ohm = pair.value_SI;
      pairAnswer["Rext_ohm"] = pairKey(pair, 1, figures);
    }
    const rf::PairChoice C1 =
        *rf::chooseStandardValue(rf::PartKind::Capacitor, parts.C1_F, capacitors, true).pair;
    paired.C1_F = C1.value_SI;
    pairAnswer["C1_pF"] = pairKey(C1, unit::kpF, figures);
    if (withC2) {
      const rf::PairChoice C2 =
          *rf::chooseStandardValue(rf::PartKind::Capacitor, parts.C2_F, capacitors, true).pair;
      paired.C2_F = C2.value_SI;
      pairAnswer["C2_pF"] = pairKey(C2, unit::kpF, figures);
    } else {
      pairAnswer["C2_pF"] = 0;
    }
    evaluate(paired, pairAnswer);
    answer["pair"] = std::move(pairAnswer);
  }
  return answer;
}

}  // namespace antenna::cli
