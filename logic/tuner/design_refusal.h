#pragma once
// Why a design file is refused, as data: the fault, the key it is at and what
// the file holds there, for a window to word in its own language;
// designRefusalMessage is the English sentence, after the file's name.
//   {"Za_ohm": removed}       -> {kMissing, key "Za_ohm"}
//                                "d.json: \"Za_ohm\" is missing"
//   {"parts": {"series": "E25"}} -> {kNotASeries, key "parts.series", text "E25"}
//                                "d.json: \"parts.series\": \"E25\" is not one of E3 ... E192"
#include <optional>
#include <string>

#include "logic/tuner/field_parse.h"
#include "logic/tuner/input_problem.h"
#include "rf/measurement.h"

namespace antenna::tuner {

enum class DesignFault {
  kUnreadable,          // `detail`: the file cannot be read (the system's reason)
  kTooDeep,             // nested deeper than a design goes
  kNotJson,             // broken or cut short
  kNotAnObject,         // `key` ("" for the whole file) is not a JSON object
  kNotThisFormat,       // "format" is not this program's; `text` is the one it must be
  kVersionNotWhole,     // "version" is not a whole number
  kOtherVersion,        // `text`: the file's version; `detail`: the one this program reads
  kMissing,             // `key` is missing
  kUnknownKey,          // `key` is none of this version's (a misspelling)
  kNotANumber,          // `key` holds no number
  kNotAText,            // `key` holds no text
  kNotAChoice,          // `key` holds `text`, none of its choices
  kNotASeries,          // `key` holds `text`, no E series
  kBadValue,            // `key` holds a value its field refuses: `refusal`
  kEmptyPath,           // `key`, the measurement's path, is empty
  kMeasurementUnread,   // the measurement it names cannot be read: `measurement`
  kBrokenRule,          // the values break a rule between fields: `problem`
  kEngine,              // `detail`: a rule the checks missed, in the engine's words
};

struct DesignRefusal {
  DesignFault fault = DesignFault::kEngine;
  std::string key;
  std::string text;
  std::string detail;
  std::optional<FieldRefusal> refusal;
  std::optional<InputProblem> problem;
  std::optional<rf::MeasurementError> measurement;
};

// "d.json: \"Za_ohm\" is missing".
std::string designRefusalMessage(std::string_view designPath, const DesignRefusal& refusal);

}  // namespace antenna::tuner
