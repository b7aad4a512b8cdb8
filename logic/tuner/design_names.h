#pragma once
// The words a design file uses for the inputs' choices, one table each, so the
// writer and the reader cannot disagree.
//   outlineKey(CoilOutline::Rectangular) -> "rectangular"
//   topologyKey(TunerTopology::kBehindEmc) -> "behind-emc"
#include <optional>
#include <string_view>

#include "logic/tuner/tuner_inputs.h"

namespace antenna::tuner {

std::string_view coilSourceKey(CoilSource source);
std::optional<CoilSource> coilSourceFromKey(std::string_view key);

std::string_view outlineKey(rf::CoilOutline outline);
std::optional<rf::CoilOutline> outlineFromKey(std::string_view key);

std::optional<rf::InductanceModel> inductanceModelFromKey(std::string_view key);

std::string_view topologyKey(TunerTopology topology);
std::optional<TunerTopology> topologyFromKey(std::string_view key);

std::string_view measurementKindKey(MeasurementKind kind);
std::optional<MeasurementKind> measurementKindFromKey(std::string_view key);

std::string_view partsUseKey(PartsUse use);
std::optional<PartsUse> partsUseFromKey(std::string_view key);

}  // namespace antenna::tuner
