// The design file's parser (design_file.h): every key checked for presence,
// type and range before anything is kept, so a refused file applies nothing.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "logic/tuner/design_file.h"
#include "logic/tuner/design_refusal.h"
#include "logic/tuner/design_names.h"
#include "logic/tuner/field_parse.h"
#include "logic/tuner/input_errors.h"
#include "logic/tuner/measurement_load.h"
#include "rf/text_file.h"

namespace antenna::tuner {
namespace {

using json = nlohmann::json;

// Deeper than any design file goes; a deeper text is refused before it is parsed.
constexpr int kMaxDepth = 16;

// Carries a refusal from any depth of the reading up to parseDesign, which catches it and turns it
// into a DesignLoad.
struct DesignError {
  DesignRefusal refusal;
};

// Does not return, so the code after a check can rely on what was checked. Faults that need more
// than a key and a text fill a DesignRefusal themselves and throw it the same way.
[[noreturn]] void refuse(DesignFault fault, std::string key = {}, std::string text = {}) {
  DesignRefusal r;
  r.fault = fault;
  r.key = std::move(key);
  r.text = std::move(text);
  throw DesignError{std::move(r)};
}

// One JSON object of the file, with the keys read from it, so a key nobody
// reads (a misspelling) is refused rather than silently ignored.
class Keys {
 public:
  // Keeps a reference to the JSON value and no copy, so the parsed document must outlive each
  // Keys; parseDesign holds it for the whole reading. An empty path stands for the top object.
  Keys(const json& value, std::string path) : value_(value), path_(std::move(path)) {
    if (!value_.is_object()) refuse(DesignFault::kNotAnObject, path_);
  }

  // Marks the key as read, which is what finish() compares against, so every access has to come
  // through here. The returned reference points into the document.
  const json& at(const std::string& key) {
    read_.insert(key);
    const auto it = value_.find(key);
    if (it == value_.end()) refuse(DesignFault::kMissing, where(key));
    return *it;
  }
  double number(const std::string& key) {
    const json& v = at(key);
    if (!v.is_number()) refuse(DesignFault::kNotANumber, where(key));
    return v.get<double>();
  }
  // The value is in SI, as refusalOfValue expects: a tolerance of 5 % is stored as 0.05 and
  // passes, while a stored 5 is refused as 500 %.
  double number(const std::string& key, TunerField field) {
    const double v = number(key);
    if (auto bad = refusalOfValue(field, v)) {
      DesignRefusal r;
      r.fault = DesignFault::kBadValue;
      r.key = where(key);
      r.refusal = std::move(bad);
      throw DesignError{std::move(r)};
    }
    return v;
  }
  // null means "not given", but the key itself must still be there: at() refuses a missing one.
  std::optional<double> optionalNumber(const std::string& key, TunerField field) {
    if (at(key).is_null()) return std::nullopt;
    return number(key, field);
  }
  std::string text(const std::string& key) {
    const json& v = at(key);
    if (!v.is_string()) refuse(DesignFault::kNotAText, where(key));
    return v.get<std::string>();
  }
  template <typename E>
  E choice(const std::string& key, std::optional<E> (*fromKey)(std::string_view)) {
    const std::string t = text(key);
    const std::optional<E> e = fromKey(t);
    if (!e) refuse(DesignFault::kNotAChoice, where(key), t);
    return *e;
  }
  // The child keeps its own set of read keys and so needs its own finish(). Paths grow on the way
  // down: "parts", then "fitted", gives "parts.fitted.C1_F" in a message.
  Keys object(const std::string& key) { return Keys(at(key), where(key)); }
  // Call it after the last read of the object; a key still unread at that point is refused as
  // unknown.
  void finish() const {
    for (const auto& [key, v] : value_.items())
      if (!read_.count(key)) refuse(DesignFault::kUnknownKey, where(key));
  }

 private:
  std::string where(const std::string& key) const {
    return path_.empty() ? key : path_ + "." + key;
  }
  const json& value_;
  std::string path_;
  std::set<std::string> read_;
};

// Counts open brackets in the raw text, so the limit holds before the parser sees any nesting: 16
// open levels pass, the 17th is refused. It does not check that brackets match; that is left to
// the parser.
bool tooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so the quote in "a\"[" does not end the string and the
      // bracket after it is not counted.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

// Reads and checks the typed values and the geometry whichever source is chosen, so the unused
// ones survive saving and opening, and must be valid too.
void readCoil(Keys coil, TunerInputs& in) {
  in.coil_source = coil.choice("source", coilSourceFromKey);
  Keys typed = coil.object("typed");
  in.typed.L_H = typed.number("L_H", TunerField::kCoilL);
  in.typed.R_ohm = typed.number("R_ohm", TunerField::kCoilR);
  in.typed.C_F = typed.number("C_F", TunerField::kCoilC);
  typed.finish();
  Keys g = coil.object("geometry");
  in.geometry.outline = g.choice("outline", outlineFromKey);
  in.geometry.outerA_m = g.number("outer_a_m", TunerField::kOuterA);
  in.geometry.outerB_m = g.number("outer_b_m", TunerField::kOuterB);
  in.geometry.turns = g.number("turns", TunerField::kTurns);
  in.geometry.width_m = g.number("width_m", TunerField::kWidth);
  in.geometry.spacing_m = g.number("spacing_m", TunerField::kSpacing);
  in.geometry.thickness_m = g.number("thickness_m", TunerField::kThickness);
  in.inductance_model = g.choice("model", inductanceModelFromKey);
  g.finish();
  coil.finish();
}

void readParts(Keys parts, TunerInputs& in) {
  const std::string series = parts.text("series");
  // Read as plain text and not through choice(), so that an unknown name gets kNotASeries and its
  // own sentence.
  const std::optional<rf::ESeries> e = rf::eSeriesFromName(series);
  if (!e) refuse(DesignFault::kNotASeries, "parts.series", series);
  in.series = *e;
  in.parts_use = parts.choice("use", partsUseFromKey);
  in.capacitor_tolerance_rel =
      parts.optionalNumber("capacitor_tolerance_fraction", TunerField::kCapacitorTolerancePct);
  in.capacitor_tolerance_F =
      parts.optionalNumber("capacitor_tolerance_F", TunerField::kCapacitorTolerancePF);
  in.resistor_tolerance_rel =
      parts.optionalNumber("resistor_tolerance_fraction", TunerField::kResistorTolerancePct);
  Keys fitted = parts.object("fitted");
  // The position carries the meaning: 0 is Rext, 1 is C1, 2 is C2.
  in.fitted_SI[0] = fitted.optionalNumber("Rext_ohm", TunerField::kRext);
  in.fitted_SI[1] = fitted.optionalNumber("C1_F", TunerField::kC1);
  in.fitted_SI[2] = fitted.optionalNumber("C2_F", TunerField::kC2);
  fitted.finish();
  parts.finish();
}

// Takes `top` by reference because the read of "measurement" must be marked in the caller's
// object; with a copy, top.finish() would refuse that key as unknown.
void readMeasurement(Keys& top, TunerInputs& in, std::string_view designPath) {
  if (top.at("measurement").is_null()) return;
  Keys m = top.object("measurement");
  const std::string stored = m.text("path");
  const MeasurementKind kind = m.choice("kind", measurementKindFromKey);
  m.finish();
  if (stored.empty()) refuse(DesignFault::kEmptyPath, "measurement.path");
  std::filesystem::path path = rf::pathFromUtf8(stored);
  // A relative path is resolved against the design's folder, not the working directory: "../m.txt"
  // in "a/b/d.json" becomes "a/m.txt" once normalised.
  if (path.is_relative()) path = rf::pathFromUtf8(designPath).parent_path() / path;
  const std::string resolved = rf::utf8FromPath(path.lexically_normal());
  MeasurementLoad load = loadMeasurement(resolved, kind);
  if (!load.measurement) {
    DesignRefusal r;
    r.fault = DesignFault::kMeasurementUnread;
    r.measurement = std::move(load.fault);
    throw DesignError{std::move(r)};
  }
  in.measurement = std::move(load.measurement);
}

// Checks format and version before any other key, so a file of another version is refused for that
// and not for a key it lacks. The inputs are built in a local and returned only after the last
// check.
TunerInputs readDesign(const json& doc, std::string_view designPath) {
  Keys top(doc, "");
  const json& format = top.at("format");
  if (!format.is_string() || format.get<std::string>() != kDesignFormat)
    refuse(DesignFault::kNotThisFormat, "format", std::string(kDesignFormat));
  const json& version = top.at("version");
  // The parser takes 1.0 as a floating-point number, so it is refused here although it equals 1.
  if (!version.is_number_integer() && !version.is_number_unsigned())
    refuse(DesignFault::kVersionNotWhole, "version");
  if (version.get<long long>() != kDesignVersion)
  {
    DesignRefusal r;
    r.fault = DesignFault::kOtherVersion;
    r.key = "version";
    r.text = version.dump();
    r.detail = std::to_string(kDesignVersion);
    throw DesignError{std::move(r)};
  }
  TunerInputs in;
  readCoil(top.object("coil"), in);
  readMeasurement(top, in, designPath);
  in.topology = top.choice("topology", topologyFromKey);
  in.balun_ratio = top.number("balun_ratio", TunerField::kBalunRatio);
  Keys emc = top.object("emc");
  in.emc.L0_H = emc.number("L0_H", TunerField::kL0);
  in.emc.C0_F = emc.number("C0_F", TunerField::kC0);
  emc.finish();
  in.Za_ohm = top.number("Za_ohm", TunerField::kZa);
  Keys Q = top.object("Q");
  in.Q_preset = Q.text("preset");
  in.Q_target = Q.number("value", TunerField::kQ);
  Q.finish();
  readParts(top.object("parts"), in);
  Keys coilTolerance = top.object("coil_tolerance");
  in.coil_L_tolerance_rel = coilTolerance.number("L_fraction", TunerField::kCoilLTolerancePct);
  in.coil_R_tolerance_rel = coilTolerance.number("R_fraction", TunerField::kCoilRTolerancePct);
  coilTolerance.finish();
  Keys spread = top.object("spread");
  // The kCount rule has already made sure of a whole number within the field's limits, so these
  // casts from double drop nothing.
  in.spread_trials = static_cast<std::int64_t>(spread.number("trials", TunerField::kTrials));
  in.spread_seed = static_cast<std::uint64_t>(spread.number("seed", TunerField::kSeed));
  spread.finish();
  Keys sweep = top.object("sweep");
  in.sweep.from_Hz = sweep.number("from_Hz", TunerField::kSweepFrom);
  in.sweep.to_Hz = sweep.number("to_Hz", TunerField::kSweepTo);
  in.sweep.points = static_cast<int>(sweep.number("points", TunerField::kSweepPoints));
  sweep.finish();
  top.finish();
  // The rules between fields (sweep ends in order, a known preset, ...).
  std::vector<InputProblem> errors = inputErrors(in);
  // Only the first broken rule is reported, in keeping with one message per refused file.
  if (!errors.empty()) {
    DesignRefusal r;
    r.fault = DesignFault::kBrokenRule;
    r.problem = std::move(errors.front());
    throw DesignError{std::move(r)};
  }
  return in;
}

}  // namespace

DesignLoad parseDesign(std::string_view text, std::string_view designPath) {
  const std::string name(designPath);
  const auto refused = [&](DesignRefusal r) {
    // Braced initialisers run left to right, so the message is made from `r` before `r` is moved
    // away.
    return DesignLoad{std::nullopt, designRefusalMessage(designPath, r), std::move(r)};
  };
  DesignRefusal r;
  if (tooDeep(text)) {
    r.fault = DesignFault::kTooDeep;
    return refused(std::move(r));
  }
  // With exceptions turned off, broken text comes back as a discarded value and not as a throw.
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    r.fault = DesignFault::kNotJson;
    return refused(std::move(r));
  }
  try {
    return {readDesign(doc, designPath), {}, std::nullopt};
  } catch (const DesignError& e) {
    return refused(e.refusal);
  } catch (const std::exception& e) {
    // `r` still has its default fault, kEngine, so the message consists of the exception's own
    // words after the file's name.
    r.detail = e.what();
    return refused(std::move(r));
  }
}

}  // namespace antenna::tuner
