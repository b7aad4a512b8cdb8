// Where each typed field lives in TunerInputs: setField, clearField and
// fieldText of field_parse.h.
#include <cstdint>

#include "logic/tuner/field_parse.h"
#include "rf/plain_number.h"

namespace antenna::tuner {
namespace {

// Only kRext and kC1 are tested and every other field gives 2, so call this for the three part
// fields alone, as optionalSlot does.
std::size_t partIndex(TunerField field) {
  return field == TunerField::kRext ? 0 : field == TunerField::kC1 ? 1 : 2;
}

// Gives the address of a double inside the caller's struct, for the fields that hold a value at
// all times. Null sends setField and fieldText on to the optional fields and then to the counts,
// so a new field needs a case here, in optionalSlot or in those branches; without one, fieldText
// would show the seed for it.
double* plainSlot(TunerInputs& in, TunerField field) {
  switch (field) {
    case TunerField::kCoilL:
      return &in.typed.L_H;
    case TunerField::kCoilR:
      return &in.typed.R_ohm;
    case TunerField::kCoilC:
      return &in.typed.C_F;
    case TunerField::kOuterA:
      return &in.geometry.outerA_m;
    case TunerField::kOuterB:
      return &in.geometry.outerB_m;
    case TunerField::kTurns:
      return &in.geometry.turns;
    case TunerField::kWidth:
      return &in.geometry.width_m;
    case TunerField::kSpacing:
      return &in.geometry.spacing_m;
    case TunerField::kThickness:
      return &in.geometry.thickness_m;
    case TunerField::kZa:
      return &in.Za_ohm;
    case TunerField::kQ:
      return &in.Q_target;
    case TunerField::kL0:
      return &in.emc.L0_H;
    case TunerField::kC0:
      return &in.emc.C0_F;
    case TunerField::kBalunRatio:
      return &in.balun_ratio;
    case TunerField::kCoilLTolerancePct:
      return &in.coil_L_tolerance_rel;
    case TunerField::kCoilRTolerancePct:
      return &in.coil_R_tolerance_rel;
    case TunerField::kSweepFrom:
      return &in.sweep.from_Hz;
    case TunerField::kSweepTo:
      return &in.sweep.to_Hz;
    default:
      return nullptr;
  }
}

// The fields that can be unset. clearField takes a null from here as "may not stand empty", so
// adding a case also makes that field clearable.
std::optional<double>* optionalSlot(TunerInputs& in, TunerField field) {
  switch (field) {
    case TunerField::kRext:
    case TunerField::kC1:
    case TunerField::kC2:
      return &in.fitted_SI[partIndex(field)];
    case TunerField::kCapacitorTolerancePct:
      return &in.capacitor_tolerance_rel;
    case TunerField::kCapacitorTolerancePF:
      return &in.capacitor_tolerance_F;
    case TunerField::kResistorTolerancePct:
      return &in.resistor_tolerance_rel;
    default:
      return nullptr;
  }
}

}  // namespace

// The text is parsed before anything is written, which is what keeps a refused text from changing
// `inputs`.
std::optional<std::string> setField(TunerInputs& inputs, TunerField field, std::string_view text) {
  const FieldValue parsed = parseField(field, text);
  if (!parsed.value_SI) return parsed.message;
  const double v = *parsed.value_SI;
  if (double* slot = plainSlot(inputs, field)) {
    *slot = v;
    // A typed Q is the target from now on, not the preset's.
    if (field == TunerField::kQ) inputs.Q_preset.clear();
  } else if (std::optional<double>* opt = optionalSlot(inputs, field)) {
    *opt = v;
  } else if (field == TunerField::kSweepPoints) {
    // The three counts are stored as integers. The cast would drop a fraction and is defined only
    // for a value the type can hold, so it leans on the count range parseField applies.
    inputs.sweep.points = static_cast<int>(v);
  } else if (field == TunerField::kTrials) {
    inputs.spread_trials = static_cast<std::int64_t>(v);
  } else if (field == TunerField::kSeed) {
    inputs.spread_seed = static_cast<std::uint64_t>(v);
  }
  return std::nullopt;
}

bool clearField(TunerInputs& inputs, TunerField field) {
  std::optional<double>* opt = optionalSlot(inputs, field);
  if (!opt) return false;
  opt->reset();
  return true;
}

// Turns SI back into the field's unit by dividing by what parseField makes of "1". For kCoilL that
// is 1e-9 H, so 635.61e-9 H shows as "635.61", and the unit needs no second table here.
std::string fieldText(const TunerInputs& inputs, TunerField field) {
  TunerInputs& in = const_cast<TunerInputs&>(inputs);  // the slots are only read here
  // The counts skip the parse: they are printed as integers below without `unit`, and value_SI may
  // be dereferenced only for a text the field accepts, which a count's lower bound could rule out
  // for "1".
  const double unit = field == TunerField::kSweepPoints || field == TunerField::kTrials ||
                              field == TunerField::kSeed
                          ? 1
                          : *parseField(field, "1").value_SI;
  const auto text = [&](double v) { return rf::plainNumber(v / unit, 10); };
  if (const double* slot = plainSlot(in, field)) return text(*slot);
  if (const std::optional<double>* opt = optionalSlot(in, field))
    return *opt ? text(**opt) : std::string();
  if (field == TunerField::kSweepPoints) return std::to_string(inputs.sweep.points);
  if (field == TunerField::kTrials) return std::to_string(inputs.spread_trials);
  return std::to_string(inputs.spread_seed);
}

}  // namespace antenna::tuner
