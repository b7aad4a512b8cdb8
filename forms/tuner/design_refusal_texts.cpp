/*
 * Turns a refused design load into one sentence in the chosen language. designRefusalText looks
 * for a structured refusal first, and because() picks the sentence by its fault. Refused field
 * values go on to problemText and unread measurements to measurementErrorText, so those read as
 * they do elsewhere. An empty string from because() means the fault has no wording here, and
 * load.error is then returned as it stands.
 */
#include "forms/tuner/design_refusal_texts.h"

#include "forms/tuner/measurement_error_texts.h"
#include "forms/tuner/problem_texts.h"
#include "forms/tuner/texts.h"

namespace antenna::forms::tuner {
namespace {

namespace model = antenna::tuner;
using model::DesignFault;

// Gives the reason without the file's path, which designRefusalText puts in front. Every break
// below ends in the empty string, so a new fault without a case also falls back to load.error.
std::string because(const model::DesignRefusal& r, Language language) {
  // Key, text and detail go in this fixed order, so each sentence worded through here must count
  // its places the same way.
  const auto with = [&](TextId id) { return textWith(id, language, {r.key, r.text, r.detail}); };
  switch (r.fault) {
    case DesignFault::kTooDeep:
      return std::string(text(TextId::kDesignTooDeep, language));
    case DesignFault::kNotJson:
      return std::string(text(TextId::kDesignNotJson, language));
    case DesignFault::kNotAnObject:
      // An empty key means the whole file is not an object; otherwise the sentence names the key.
      return r.key.empty() ? std::string(text(TextId::kDesignFileNotAnObject, language))
                           : with(TextId::kDesignKeyNotAnObject);
    case DesignFault::kNotThisFormat:
      return with(TextId::kDesignNotThisFormat);
    case DesignFault::kVersionNotWhole:
      return with(TextId::kDesignVersionNotWhole);
    case DesignFault::kOtherVersion:
      return with(TextId::kDesignOtherVersion);
    case DesignFault::kMissing:
      return with(TextId::kDesignMissing);
    case DesignFault::kUnknownKey:
      return with(TextId::kDesignUnknownKey);
    case DesignFault::kNotANumber:
      return with(TextId::kDesignNotANumber);
    case DesignFault::kNotAText:
      return with(TextId::kDesignNotAText);
    case DesignFault::kNotAChoice:
      return with(TextId::kDesignNotAChoice);
    case DesignFault::kNotASeries:
      return with(TextId::kDesignNotASeries);
    case DesignFault::kBadValue:
      // The field's refusal is wrapped as a kFieldValue problem so that problemText can word it;
      // the key goes in front.
      if (r.refusal) {
        model::InputProblem p;
        p.kind = model::ProblemKind::kFieldValue;
        p.refusal = r.refusal;
        return textWith(TextId::kDesignBadValue, language, {r.key, problemText(p, language)});
      }
      break;
    case DesignFault::kEmptyPath:
      return with(TextId::kDesignEmptyPath);
    case DesignFault::kMeasurementUnread:
      return textWith(TextId::kDesignMeasurementUnread, language,
                      {r.measurement ? measurementErrorText(*r.measurement, language) : r.detail});
    case DesignFault::kBrokenRule:
      if (r.problem) return problemText(*r.problem, language);
      break;
    case DesignFault::kUnreadable:
    case DesignFault::kEngine:
      break;
  }
  return {};
}

}  // namespace

std::string designRefusalText(std::string_view designPath, const model::DesignLoad& load,
                              Language language) {
  if (!load.refusal) return load.error;
  const std::string reason = because(*load.refusal, language);
  // The file's own read error and the engine's sentences are the system's
  // and the engine's words.
  if (reason.empty()) return load.error;
  return textWith(TextId::kDesignRefused, language, {designPath, reason});
}

}  // namespace antenna::forms::tuner
