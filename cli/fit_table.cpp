/*
 * Turns the JSON answer of a fit into aligned plain text. fitTable writes the measurement's
 * heading, then collects rows either for a fitted coil or for data refused as a coil, and adds the
 * warnings last. Layout waits until the rows are complete, because render needs the widest label,
 * value and uncertainty before it can pad a line. A null uncertainty stays visible as a note on
 * its row.
 */
#include "cli/fit_table.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "cli/uncertain_number.h"
#include "rf/plain_number.h"

namespace antenna::cli {
namespace {

// An empty value makes render put unit straight after the label, which suits text such as the
// points line.
struct Row {
  std::string label;
  std::string value;
  std::string sigma;  // empty: no "+/-" column
  std::string unit;   // or the rest of the line
  bool undetermined = false;
};

// The key is tested first because operator[] on a const json object must not be given a missing
// key. A null counts as no number.
std::optional<double> numberAt(const nlohmann::ordered_json& object, const char* key) {
  if (!object.contains(key) || !object[key].is_number()) return std::nullopt;
  return object[key].get<double>();
}

// The value must be a number, as get throws on null; sigma may be null, which marks the row
// undetermined. Callers therefore check a value that can be null beforehand.
Row uncertainRow(std::string label, const nlohmann::ordered_json& value,
                 const nlohmann::ordered_json& sigma, std::string unit) {
  const std::optional<double> s =
      sigma.is_number() ? std::optional<double>(sigma.get<double>()) : std::nullopt;
  const UncertainText text = formatUncertain(value.get<double>(), s);
  Row row{std::move(label), text.value, text.sigma, std::move(unit), !s.has_value()};
  return row;
}

std::string padRight(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string padLeft(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

std::string pointsLine(const nlohmann::ordered_json& points) {
  std::string line = points["used"].dump() + " used, " + points["dropped"].dump() + " dropped";
  // The third count appears from 1 upwards: 12 adds ", 12 outside the band", while 0 adds nothing.
  if (points.contains("outside_band") && points["outside_band"].get<long long>() > 0)
    line += ", " + points["outside_band"].dump() + " outside the band";
  return line;
}

std::string mhz(const nlohmann::ordered_json& value) {
  return rf::plainNumber(value.get<double>(), 6);
}

std::string render(const std::vector<Row>& rows) {
  // Widths are in bytes, which equals columns as long as labels, values and sigmas stay ASCII.
  std::size_t label = 0, value = 0, sigma = 0;
  for (const Row& r : rows) {
    label = std::max(label, r.label.size());
    value = std::max(value, r.value.size());
    sigma = std::max(sigma, r.sigma.size());
  }
  std::string out;
  for (const Row& r : rows) {
    // Two spaces follow the longest label: with "self-resonance" (14 characters) the column is 16
    // wide, so "L" gets 15 spaces.
    std::string line = "  " + padRight(r.label, label + 2);
    if (r.value.empty()) {
      out += line + r.unit + "\n";
      continue;
    }
    line += padLeft(r.value, value);
    // Sigma is padded so that units line up among the rows that have one. Without a sigma the unit
    // follows the value after one space.
    if (!r.sigma.empty())
      line += " +/- " + padRight(r.sigma, sigma) + "  " + r.unit;
    else if (r.undetermined)
      line += " " + r.unit + "  (not determined by the data)";
    else
      line += " " + r.unit;
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
  return out;
}

}  // namespace

std::string fitTable(const nlohmann::ordered_json& answer) {
  std::string out;
  if (answer.contains("measurement")) {
    const auto& m = answer["measurement"];
    out += m["name"].get<std::string>() + " (" + m["format"].get<std::string>() + ", " +
           m["parameter"].get<std::string>() + ", " + m["points"].dump() + " points";
    if (m.contains("port_extension_ps"))
      out += ", port extension " + rf::plainNumber(m["port_extension_ps"].get<double>(), 6) + " ps";
    out += ")\n";
  }
  std::vector<Row> rows;
  // The refusal branch reads none of the coil keys, since such an answer carries no coil numbers.
  if (answer.contains("not_a_coil")) {
    out += "  not a coil: " + answer["not_a_coil"].get<std::string>() + "\n";
    if (auto residual = numberAt(answer, "residual_pct"))
      rows.push_back({"residual", fixedText(*residual, 2), "", "%"});
  } else {
    const auto& coil = answer["coil"];
    const auto& sigma = answer["uncertainty"];
    const std::string at = "R at " + rf::plainNumber(answer["R_at_MHz"].get<double>(), 6) + " MHz";
    rows.push_back(uncertainRow("L", coil["L_nH"], sigma["L_nH"], "nH"));
    rows.push_back(uncertainRow(at, coil["R_ohm"], sigma["R_ohm"], "ohm"));
    rows.push_back(uncertainRow("Cant", coil["C_pF"], sigma["C_pF"], "pF"));
    // A null self-resonance drops the row; uncertainRow would throw on it.
    if (answer["self_resonance_MHz"].is_number())
      rows.push_back(uncertainRow("self-resonance", answer["self_resonance_MHz"],
                                  sigma["self_resonance_MHz"], "MHz"));
    if (answer.contains("skin")) {
      rows.push_back(uncertainRow("R at DC", answer["skin"]["R_dc_ohm"], sigma["R_dc_ohm"], "ohm"));
    }
    rows.push_back({"residual", fixedText(answer["residual_pct"].get<double>(), 2), "", "%"});
  }
  // The lower edge goes in the value column and the rest in unit, so [1, 30] reads "1 to 30 MHz"
  // with the 1 aligned under the other values.
  if (answer.contains("band_MHz"))
    rows.push_back(
        {"band", mhz(answer["band_MHz"][0]), "", "to " + mhz(answer["band_MHz"][1]) + " MHz"});
  rows.push_back({"points", "", "", pointsLine(answer["points"])});
  out += render(rows);
  if (answer.contains("warnings") && !answer["warnings"].empty()) {
    out += "warnings:\n";
    for (const auto& w : answer["warnings"]) out += "  - " + w.get<std::string>() + "\n";
  }
  return out;
}

}  // namespace antenna::cli
