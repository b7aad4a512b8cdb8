#pragma once
// The workbench's typed fields: one row per field with its name, the unit a
// bare number is read in, the units a user may type after it and the rule the
// value keeps. parseField turns a field's text into an SI value or one
// sentence naming the field; nothing a user types throws.
//   parseField(TunerField::kCoilL, "635.61")    -> 635.61e-9 H
//   parseField(TunerField::kCoilL, "0,63561 uH") -> 635.61e-9 H  (comma as decimal point)
//   parseField(TunerField::kC1, "39p")          -> 39e-12 F
//   parseField(TunerField::kZa, "-5")
//     -> "Za: must be greater than zero (got -5 Ohm)"
//   parseField(TunerField::kCoilR, "abc")
//     -> "R: \"abc\" is not a number (type e.g. 0.31 or 0.31 Ohm)"
#include <optional>
#include <string>
#include <string_view>

#include "logic/tuner/tuner_inputs.h"

namespace antenna::tuner {

enum class TunerField {
  kCoilL,
  kCoilR,
  kCoilC,
  kOuterA,
  kOuterB,
  kTurns,
  kWidth,
  kSpacing,
  kThickness,
  kZa,
  kQ,
  kL0,
  kC0,
  kBalunRatio,
  kRext,
  kC1,
  kC2,
  kCapacitorTolerancePct,
  kCapacitorTolerancePF,
  kResistorTolerancePct,
  kCoilLTolerancePct,
  kCoilRTolerancePct,
  kSweepFrom,
  kSweepTo,
  kSweepPoints,
  kTrials,
  kSeed,
};

inline constexpr TunerField kAllTunerFields[] = {
    TunerField::kCoilL,
    TunerField::kCoilR,
    TunerField::kCoilC,
    TunerField::kOuterA,
    TunerField::kOuterB,
    TunerField::kTurns,
    TunerField::kWidth,
    TunerField::kSpacing,
    TunerField::kThickness,
    TunerField::kZa,
    TunerField::kQ,
    TunerField::kL0,
    TunerField::kC0,
    TunerField::kBalunRatio,
    TunerField::kRext,
    TunerField::kC1,
    TunerField::kC2,
    TunerField::kCapacitorTolerancePct,
    TunerField::kCapacitorTolerancePF,
    TunerField::kResistorTolerancePct,
    TunerField::kCoilLTolerancePct,
    TunerField::kCoilRTolerancePct,
    TunerField::kSweepFrom,
    TunerField::kSweepTo,
    TunerField::kSweepPoints,
    TunerField::kTrials,
    TunerField::kSeed,
};

// The field's name in messages ("L", "Cant", "outer side a", ...) and the
// unit a bare number is read in ("nH", "pF", "MHz", "Ohm", "mm", "%", "").
std::string_view fieldName(TunerField field);
std::string_view fieldUnit(TunerField field);

// Why a field's text is refused, for a window to word in its own language;
// `message` below is the same in English, for files and the command line.
enum class RefusalReason {
  kEmpty,         // nothing typed
  kNotANumber,    // `typed` holds no number a field reads
  kTooLarge,      // `typed` is beyond any double
  kNotAUnit,      // `typed` is the unit word, not one of this field's
  kNotFinite,     // a value from elsewhere is infinite or NaN
  kNotPositive,   // `got` is zero or less
  kNegative,      // `got` is below zero
  kPercentRange,  // `got` is not from 0 to below 100 %
  kCountRange,    // `got` is no whole number from `least` to `most`
};

struct FieldRefusal {
  TunerField field = TunerField::kCoilL;
  RefusalReason reason = RefusalReason::kEmpty;
  std::string typed;  // the text or unit word the reason is about
  std::string got;    // the value in the field's unit, without the unit ("-5")
  std::string least;  // a count's bounds
  std::string most;
};

struct FieldValue {
  std::optional<double> value_SI;       // set exactly when the text is usable
  std::string message;                  // why not, naming the field; empty when usable
  std::optional<FieldRefusal> refusal;  // the same as data; set exactly when message is
};

// A number the field takes as it would be typed ("635.61"), for the hint
// after a refusal.
std::string_view fieldExample(TunerField field);

// Leading and trailing spaces are ignored; an empty text is refused (a field
// that may be left empty, a part or a tolerance, is cleared by clearField).
FieldValue parseField(TunerField field, std::string_view text);

// The field's rule on a value already in SI (from a design file, say): the
// sentence parseField would give for it, or none.
std::optional<std::string> checkFieldValue(TunerField field, double value_SI);
std::optional<FieldRefusal> refusalOfValue(TunerField field, double value_SI);

// The English sentence for a refusal: the `message` parseField gives.
std::string refusalMessage(const FieldRefusal& refusal);

// Parses and, when usable, stores the value in `inputs`; returns the message
// and leaves `inputs` untouched when not.
std::optional<std::string> setField(TunerInputs& inputs, TunerField field, std::string_view text);

// The fields that may stand empty: a fitted part (back to the chosen standard
// part) and the part tolerances (back to the series' grade). Others: false.
bool clearField(TunerInputs& inputs, TunerField field);

// The value as a field shows it, in the field's unit, without the unit
// ("635.61"); empty for a cleared field.
std::string fieldText(const TunerInputs& inputs, TunerField field);

}  // namespace antenna::tuner
