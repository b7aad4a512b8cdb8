/*
 * Translates between the enum values of a design and the words stored for them, in both
 * directions. Each pair of public functions hands one constant table to keyOf or fromKey, so a row
 * added to a table is at once written and read. The inductance models have no table here: their
 * words come from rf::inductanceModelKey, and reading searches through the models for a match.
 */
#include "logic/tuner/design_names.h"

#include <array>
#include <utility>

#include "rf/coil_estimates.h"

namespace antenna::tuner {
namespace {

// Searches by value; a value without a row gives "?", which no table holds, so fromKey would turn
// it down again.
template <typename E, std::size_t N>
std::string_view keyOf(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
  for (const auto& [e, key] : table)
    if (e == value) return key;
  return "?";
}

// The match is exact and case-sensitive: "square" is found, "Square" gives nothing. The first
// match wins, so the words within one table must differ.
template <typename E, std::size_t N>
std::optional<E> fromKey(const std::array<std::pair<E, std::string_view>, N>& table,
                         std::string_view key) {
  for (const auto& [e, k] : table)
    if (k == key) return e;
  return std::nullopt;
}

// A new enumerator needs a row here and a larger count; without the row the code still compiles
// and keyOf answers "?".
constexpr std::array<std::pair<CoilSource, std::string_view>, 3> kSources{{
    {CoilSource::kGeometry, "geometry"},
    {CoilSource::kTyped, "typed"},
    {CoilSource::kMeasurement, "measurement"},
}};
constexpr std::array<std::pair<rf::CoilOutline, std::string_view>, 5> kOutlines{{
    {rf::CoilOutline::Rectangular, "rectangular"},
    {rf::CoilOutline::Square, "square"},
    {rf::CoilOutline::Circular, "circular"},
    {rf::CoilOutline::Hexagonal, "hexagonal"},
    {rf::CoilOutline::Octagonal, "octagonal"},
}};
constexpr std::array<std::pair<TunerTopology, std::string_view>, 4> kTopologies{{
    {TunerTopology::kSingleEnded, "single-ended"},
    {TunerTopology::kDifferential, "differential"},
    {TunerTopology::kBehindEmc, "behind-emc"},
    {TunerTopology::kBalun, "balun"},
}};
constexpr std::array<std::pair<MeasurementKind, std::string_view>, 2> kKinds{{
    {MeasurementKind::kCoil, "coil"},
    {MeasurementKind::kTunedAntenna, "tuned-antenna"},
}};
constexpr std::array<std::pair<PartsUse, std::string_view>, 3> kUses{{
    {PartsUse::kExact, "exact"},
    {PartsUse::kSingles, "singles"},
    {PartsUse::kPairs, "pairs"},
}};

}  // namespace

std::string_view coilSourceKey(CoilSource s) {
  return keyOf(kSources, s);
}
std::optional<CoilSource> coilSourceFromKey(std::string_view k) {
  return fromKey(kSources, k);
}
std::string_view outlineKey(rf::CoilOutline o) {
  return keyOf(kOutlines, o);
}
std::optional<rf::CoilOutline> outlineFromKey(std::string_view k) {
  return fromKey(kOutlines, k);
}
std::string_view topologyKey(TunerTopology t) {
  return keyOf(kTopologies, t);
}
std::optional<TunerTopology> topologyFromKey(std::string_view k) {
  return fromKey(kTopologies, k);
}
std::string_view measurementKindKey(MeasurementKind m) {
  return keyOf(kKinds, m);
}
std::optional<MeasurementKind> measurementKindFromKey(std::string_view k) {
  return fromKey(kKinds, k);
}
std::string_view partsUseKey(PartsUse u) {
  return keyOf(kUses, u);
}
std::optional<PartsUse> partsUseFromKey(std::string_view k) {
  return fromKey(kUses, k);
}

// A model has to be in this list to be read back, even when rf already has a key for it.
std::optional<rf::InductanceModel> inductanceModelFromKey(std::string_view key) {
  for (rf::InductanceModel m :
       {rf::InductanceModel::CalculatorRule, rf::InductanceModel::ModifiedWheeler,
        rf::InductanceModel::CurrentSheet, rf::InductanceModel::SegmentSum})
    if (rf::inductanceModelKey(m) == key) return m;
  return std::nullopt;
}

}  // namespace antenna::tuner
