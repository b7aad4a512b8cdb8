/*
 * Words a DesignRefusal as one English sentence. The fault picks the sentence, which uses just the
 * members that fault fills in. For a bad field value, an unread measurement or a broken rule, the
 * words come from the nested object's own message. The public function then puts the file's path
 * in front, except for a file that could not be read.
 */
#include "logic/tuner/design_refusal.h"

namespace antenna::tuner {
namespace {

std::string quoted(const std::string& s) {
  return "\"" + s + "\"";
}

// There is no default label, so a compiler that warns about unhandled enumerators points at a new
// fault that has no sentence yet.
std::string sentence(const DesignRefusal& r) {
  switch (r.fault) {
    case DesignFault::kUnreadable:
      return r.detail;
    case DesignFault::kTooDeep:
      return "nested deeper than a design file goes";
    case DesignFault::kNotJson:
      return "not a JSON text (broken or cut short)";
    case DesignFault::kNotAnObject:
      return r.key.empty() ? "the file must hold a JSON object"
                           : quoted(r.key) + " must be an object";
    case DesignFault::kNotThisFormat:
      return "not a design of this program: \"format\" must be " + quoted(r.text);
    case DesignFault::kVersionNotWhole:
      return "\"version\" must be a whole number";
    case DesignFault::kOtherVersion:
      return "this design file is version " + r.text + "; this program reads version " +
             r.detail + " (was it written by a newer one?)";
    case DesignFault::kMissing:
      return quoted(r.key) + " is missing";
    case DesignFault::kUnknownKey:
      // The version is written out in this text, so it has to follow kDesignVersion when that
      // changes.
      return quoted(r.key) + " is not a key of a version 1 design (check its spelling)";
    case DesignFault::kNotANumber:
      return quoted(r.key) + " must be a number";
    case DesignFault::kNotAText:
      return quoted(r.key) + " must be a text";
    case DesignFault::kNotAChoice:
      return quoted(r.key) + ": " + quoted(r.text) + " is not one of its choices";
    case DesignFault::kNotASeries:
      return quoted(r.key) + ": " + quoted(r.text) + " is not one of E3 ... E192";
    case DesignFault::kBadValue:
      // Falls back to `detail` when the optional is not set, so an incompletely filled refusal
      // still gives a message; the two nested cases below do the same.
      return quoted(r.key) + ": " + (r.refusal ? refusalMessage(*r.refusal) : r.detail);
    case DesignFault::kEmptyPath:
      return quoted(r.key) + " is empty";
    case DesignFault::kMeasurementUnread:
      return "the measurement it names cannot be read: " +
             (r.measurement ? r.measurement->message() : r.detail);
    case DesignFault::kBrokenRule:
      return r.problem ? problemMessage(*r.problem) : r.detail;
    case DesignFault::kEngine:
      break;
  }
  return r.detail;
}

}  // namespace

std::string designRefusalMessage(std::string_view designPath, const DesignRefusal& r) {
  // The file's own read error names the file already.
  if (r.fault == DesignFault::kUnreadable) return r.detail;
  return std::string(designPath) + ": " + sentence(r);
}

}  // namespace antenna::tuner
