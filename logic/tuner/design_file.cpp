// The design file's writer, and reading and writing the file itself; the
// parser is design_reader.cpp.
#include "logic/tuner/design_file.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "logic/tuner/design_names.h"
#include "rf/text_file.h"

namespace antenna::tuner {
namespace {

using json = nlohmann::ordered_json;

// An unset value is written as null rather than left out, which keeps it distinct from a real 0.
json optionalNumber(const std::optional<double>& v) {
  return v ? json(*v) : json(nullptr);
}

// Relative to the design's folder when both lie on one root; else as given.
std::string storedPath(const std::string& measurement, std::string_view designPath) {
  const std::filesystem::path m = rf::pathFromUtf8(measurement);
  const std::filesystem::path folder = rf::pathFromUtf8(designPath).parent_path();
  // Paths with different root names, such as two Windows drives, have no relative path between
  // them.
  if (!m.is_absolute() || !folder.is_absolute() || m.root_name() != folder.root_name())
    return measurement;
  // Works on the path text alone, so neither file has to exist and symbolic links are not
  // followed. Normalising first keeps "." and ".." parts from being compared as folder names. For
  // a design at /work/designs/tag.json, the measurement /work/data/coil is stored as ../data/coil.
  const std::filesystem::path relative =
      m.lexically_normal().lexically_relative(folder.lexically_normal());
  if (relative.empty()) return measurement;
  // The generic form uses forward slashes on every platform. In C++20 it yields char8_t
  // characters, hence the copy into a plain std::string.
  const std::u8string text = relative.generic_u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace

// The ordered JSON type keeps keys in the order they are assigned here, so moving a statement
// moves its block in the file. Values are written in the units their key suffixes name, without
// scaling. The library writes a NaN or infinite number as null and throws on a string that is not
// valid UTF-8.
std::string designText(const TunerInputs& in, std::string_view designPath) {
  json d;
  d["format"] = kDesignFormat;
  d["version"] = kDesignVersion;
  const rf::CoilLayout& g = in.geometry;
  d["coil"] = {{"source", coilSourceKey(in.coil_source)},
               {"typed", {{"L_H", in.typed.L_H}, {"R_ohm", in.typed.R_ohm}, {"C_F", in.typed.C_F}}},
               {"geometry",
                {{"outline", outlineKey(g.outline)},
                 {"outer_a_m", g.outerA_m},
                 {"outer_b_m", g.outerB_m},
                 {"turns", g.turns},
                 {"width_m", g.width_m},
                 {"spacing_m", g.spacing_m},
                 {"thickness_m", g.thickness_m},
                 {"model", rf::inductanceModelKey(in.inductance_model)}}}};
  // Only the path and kind are saved, not the measured points, so the design still depends on the
  // measurement file.
  if (in.measurement)
    d["measurement"] = {{"path", storedPath(in.measurement->path, designPath)},
                        {"kind", measurementKindKey(in.measurement->kind)}};
  else
    d["measurement"] = nullptr;
  d["topology"] = topologyKey(in.topology);
  d["balun_ratio"] = in.balun_ratio;
  d["emc"] = {{"L0_H", in.emc.L0_H}, {"C0_F", in.emc.C0_F}};
  d["Za_ohm"] = in.Za_ohm;
  d["Q"] = {{"preset", in.Q_preset}, {"value", in.Q_target}};
  // The fitted values are taken by position: 0 is Rext, 1 is C1 and 2 is C2.
  d["parts"] = {{"series", rf::eSeriesName(in.series)},
                {"use", partsUseKey(in.parts_use)},
                {"capacitor_tolerance_fraction", optionalNumber(in.capacitor_tolerance_rel)},
                {"capacitor_tolerance_F", optionalNumber(in.capacitor_tolerance_F)},
                {"resistor_tolerance_fraction", optionalNumber(in.resistor_tolerance_rel)},
                {"fitted",
                 {{"Rext_ohm", optionalNumber(in.fitted_SI[0])},
                  {"C1_F", optionalNumber(in.fitted_SI[1])},
                  {"C2_F", optionalNumber(in.fitted_SI[2])}}}};
  d["coil_tolerance"] = {{"L_fraction", in.coil_L_tolerance_rel},
                         {"R_fraction", in.coil_R_tolerance_rel}};
  d["spread"] = {{"trials", in.spread_trials}, {"seed", in.spread_seed}};
  d["sweep"] = {
      {"from_Hz", in.sweep.from_Hz}, {"to_Hz", in.sweep.to_Hz}, {"points", in.sweep.points}};
  return d.dump(2) + "\n";
}

// A file that cannot be read gives no inputs, and the reader's message is returned both as the
// error and as the refusal's detail. Otherwise the path goes along with the text, which does not
// itself say which folder a relative measurement path starts from.
DesignLoad loadDesign(std::string_view designPath) {
  const rf::TextFileRead file = rf::readTextFile(designPath, kMaxDesignBytes, "a design file");
  if (!file.text) {
    DesignRefusal r;
    r.fault = DesignFault::kUnreadable;
    r.detail = file.error;
    return {std::nullopt, file.error, std::move(r)};
  }
  return parseDesign(*file.text, designPath);
}

// The path is both the destination and the base for the stored measurement path, so saving the
// same inputs to another folder can change the text.
std::optional<std::string> saveDesign(const TunerInputs& inputs, std::string_view designPath) {
  return rf::writeTextFile(rf::pathFromUtf8(designPath), designText(inputs, designPath));
}

}  // namespace antenna::tuner
