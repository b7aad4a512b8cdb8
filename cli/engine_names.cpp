#include "cli/engine_names.h"

#include "cli/request_error.h"
#include "cli/request_keys.h"
#include "cli/units.h"

namespace antenna::cli {
namespace {

std::string under(std::string_view path, std::string_view key) {
  return path.empty() ? std::string(key) : std::string(path) + "." + std::string(key);
}

}  // namespace

EngineNames& EngineNames::add(std::string quantity, std::string key, double unit) {
  names_.push_back({std::move(quantity), std::move(key), unit});
  return *this;
}

EngineNames& EngineNames::network(std::string_view path) {
  add("coil.L_H", under(path, "coil.L_nH"), unit::knH);
  add("coil.R_ohm", under(path, "coil.R_ohm"), 1);
  add("coil.C_F", under(path, "coil.C_pF"), unit::kpF);
  add("emc.L0_H", under(path, "emc.L0_nH"), unit::knH);
  add("emc.C0_F", under(path, "emc.C0_pF"), unit::kpF);
  add("balun_ratio", under(path, "balun_ratio"), 1);
  add("parts.Rext_ohm", under(path, "Rext_ohm"), 1);
  add("parts.C1_F", under(path, "C1_pF"), unit::kpF);
  return add("parts.C2_F", under(path, "C2_pF"), unit::kpF);
}

EngineNames& EngineNames::matchTarget() {
  add("Z_ohm", "Z_ohm", 1);
  add("Q", "Q", 1);
  return add("f0_Hz", "f_MHz", unit::kMHz);
}

EngineNames& EngineNames::sweep() {
  add("from_Hz", "from_MHz", unit::kMHz);
  add("to_Hz", "to_MHz", unit::kMHz);
  add("points", "points", 1);
  add("reference_ohm", "reference_ohm", 1);
  add("source_ohm", "source_ohm", 1);
  return add("f0_Hz", "f_MHz", unit::kMHz);
}

EngineNames& EngineNames::window(std::string_view path) {
  add("Z_ohm", under(path, "Z_ohm"), 1);
  add("Z_tolerance_fraction", under(path, "Z_tolerance_pct"), 0.01);
  add("phase_tolerance_deg", under(path, "phase_deg"), 1);
  return add("f_Hz", under(path, "f_MHz"), unit::kMHz);
}

void EngineNames::require(const rf::InputCheck& check) const {
  if (!check) return;
  const EngineName* named = nullptr;
  for (const EngineName& name : names_)
    if (name.quantity == check->quantity) named = &name;
  const std::string key = named ? named->key : check->quantity;
  const double unit = named ? named->unit : 1;
  // A rule may name another quantity ("must be above from_Hz"); only SI
  // field names are looked for, so a plain "Q" in a sentence stays.
  std::string rule = check->rule;
  for (const EngineName& name : names_) {
    if (name.quantity.find_first_of("_.") == std::string::npos) continue;
    const auto at = rule.find(name.quantity);
    if (at != std::string::npos) rule.replace(at, name.quantity.size(), "\"" + name.key + "\"");
  }
  // A bound inside the rule is in the engine's unit ("must be below 1" for a
  // fraction); converting the value alone would set 150 % against 1, so such
  // a rule is given whole in the engine's words after the key.
  if (unit != 1 && rule.find_first_of("0123456789") != std::string::npos)
    throw RequestError("\"" + key + "\": " + check->message());
  throw RequestError("\"" + key + "\" " + rule + " (got " + numberText(check->value / unit) + ")");
}

}  // namespace antenna::cli
