/*
 * Reads the one measurement a request carries, whichever form it comes in, and moves it to the
 * coil's terminals. The form is settled first, then the text, file or meter reading becomes a
 * Measurement, and only then is the port extension worked out, since it may need the measurement's
 * own reference resistance. Reader failures and a refused port extension both leave as
 * RequestError.
 */
#include "cli/measurement_keys.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "cli/measurement_file.h"
#include "cli/request_error.h"
#include "cli/units.h"
#include "rf/lcr_reading.h"
#include "rf/measurement_reader.h"
#include "rf/port_extension.h"

namespace antenna::cli {
namespace {

constexpr std::array<std::string_view, 4> kForms = {"touchstone", "csv", "path", "lcr"};

std::string listOfForms() {
  std::string list;
  for (std::string_view form : kForms)
    list += (list.empty() ? "\"" : ", \"") + std::string(form) + "\"";
  return list;
}

// Goes through all the forms even after a match, so that a second one is refused instead of
// ignored. The error is put on the form that stands later in kForms: with "csv" and "path" both
// present, "path" is said to clash with "csv". The returned view points into kForms, so it stays
// valid after the call.
std::string_view requestedForm(RequestKeys& keys) {
  std::string_view found;
  for (std::string_view form : kForms) {
    if (!keys.has(form)) continue;
    if (!found.empty())
      keys.fail(form, "cannot come with \"" + std::string(found) +
                          "\": a request carries one measurement");
    found = form;
  }
  if (found.empty()) throw RequestError("the measurement is missing: give one of " + listOfForms());
  return found;
}

// Takes the result by value so the measurement can be moved out; it is dereferenced only after
// ok() has held.
rf::Measurement orError(rf::MeasurementResult result) {
  if (!result.ok()) throw RequestError(result.error.message());
  return std::move(*result.measurement);
}

rf::Measurement lcrReading(RequestKeys& keys, std::string& name) {
  // The nested reader is given the full path of "lcr", so that its messages can name a key by
  // where it stands in the request.
  RequestKeys reading(keys.object("lcr"), keys.path("lcr"));
  const double f_Hz = reading.positive("f_MHz") * unit::kMHz;
  // Kept with either sign as the meter showed them: a negative Ls is a
  // capacitive part, which the fit names rather than the request refusing it.
  const double L_H = reading.number("L_nH") * unit::knH;
  const double R_ohm = reading.number("R_ohm");
  reading.finish();
  // Set before the conversion, which takes the name as an argument.
  name = "LCR reading";
  return orError(rf::measurementFromLcrReading(f_Hz, L_H, R_ohm, name));
}

// The delay and the impedance the reflection is turned against. They travel together because the
// two ways of asking for an extension take that impedance from different places.
struct PortExtension {
  double delay_s = 0;
  double Z0_ohm = 0;
};

// "delay_ps" turns the reflection against the measurement's own reference, as
// an analyser's port extension does; a cable turns it against its own Z0.
std::optional<PortExtension> requestedPortExtension(RequestKeys& keys, bool lcr, double R_ref_ohm) {
  if (keys.has("delay_ps") && keys.has("cable"))
    keys.fail("cable", "cannot come with \"delay_ps\": give the port extension once");
  // An LCR reading refuses both keys by their presence alone, before any value in them is read.
  if (lcr)
    for (std::string_view key : {"delay_ps", "cable"})
      if (keys.has(key))
        keys.fail(key, "does not apply to an LCR reading (the meter compensates its own leads)");
  if (keys.has("delay_ps")) return PortExtension{keys.number("delay_ps") * unit::kps, R_ref_ohm};
  if (!keys.has("cable")) return std::nullopt;
  RequestKeys cable(keys.object("cable"), keys.path("cable"));
  const double length_m = cable.nonNegative("length_m");
  const double velocityFactor = cable.positive("velocity_factor");
  // The velocity factor is the wave's speed in the cable as a fraction of the speed of light, so
  // it cannot exceed 1.
  if (velocityFactor > 1)
    cable.fail("velocity_factor", "must not be above 1 (got " + numberText(velocityFactor) + ")");
  const double Z0_ohm = cable.positive("Z0_ohm", 50);
  cable.finish();
  return PortExtension{rf::cableDelay_s(length_m, velocityFactor), Z0_ohm};
}

std::string formatName(const rf::Measurement& m) {
  // There is no default case, so a compiler that checks switches over enums can point out a source
  // added later. The empty string after the switch is for a value outside the enum.
  switch (m.source) {
    case rf::MeasurementSource::Touchstone1:
      return "touchstone 1";
    case rf::MeasurementSource::Touchstone2:
      return "touchstone 2";
    case rf::MeasurementSource::Table:
      return "table";
    case rf::MeasurementSource::LcrMeter:
      return "lcr";
  }
  return "";
}

std::string parameterName(rf::MeasuredParameter p) {
  switch (p) {
    case rf::MeasuredParameter::S:
      return "S";
    case rf::MeasuredParameter::Y:
      return "Y";
    case rf::MeasuredParameter::Z:
      return "Z";
    case rf::MeasuredParameter::SeriesLR:
      return "Ls Rs";
  }
  return "";
}

}  // namespace

RequestedMeasurement requestedMeasurement(RequestKeys& keys) {
  RequestedMeasurement out;
  const std::string_view form = requestedForm(keys);
  const bool twoPort = keys.flag("s11_from_two_port", false);
  // Only the two text forms take a name. A path already names its measurement, and an LCR reading
  // gets a fixed name.
  if (form != "touchstone" && form != "csv" && keys.has("name"))
    keys.fail("name", "names a measurement given as text; a file is named by its path");
  if (form == "lcr") {
    // has() looks at presence, so even an explicit false is refused here, though the flag itself
    // has already been read.
    if (keys.has("s11_from_two_port"))
      keys.fail("s11_from_two_port", "does not apply to an LCR reading");
    out.measurement = lcrReading(keys, out.name);
    out.lcrReading = true;
  } else if (form == "path") {
    // The path doubles as the name, which the reader uses both in its messages and to tell the
    // format.
    out.name = keys.text("path");
    if (out.name.empty()) keys.fail("path", "must not be empty");
    const std::string text = readMeasurementFile(out.name);
    out.measurement =
        orError(rf::readMeasurement(text, out.name, rf::MeasurementFormat::FromName, twoPort));
  } else {
    const std::string text = keys.text(form);
    // Without a name the form's own key stands in, so messages about unnamed text start with
    // "touchstone" or "csv".
    out.name = keys.text("name", std::string(form));
    if (out.name.empty()) keys.fail("name", "must not be empty");
    out.measurement = orError(rf::readMeasurement(
        text, out.name,
        form == "csv" ? rf::MeasurementFormat::Table : rf::MeasurementFormat::Touchstone, twoPort));
  }

  const auto extension = requestedPortExtension(keys, out.lcrReading, out.measurement.R_ref_ohm);
  // The points start as a copy and only the copy is replaced by an extension; measurement.points
  // stays as read.
  out.points = out.measurement.points;
  if (extension) {
    out.delay_s = extension->delay_s;
    try {
      out.points = rf::extendPort(out.points, extension->delay_s, extension->Z0_ohm);
    } catch (const std::invalid_argument& e) {
      // A delay or impedance that extendPort refuses came from the request, so it is reported as a
      // request error. Other exception types pass through unchanged.
      throw RequestError(std::string("the port extension cannot be applied: ") + e.what());
    }
  }
  return out;
}

nlohmann::ordered_json measurementSummary(const RequestedMeasurement& measured) {
  nlohmann::ordered_json summary;
  summary["name"] = measured.name;
  summary["format"] = formatName(measured.measurement);
  summary["parameter"] = parameterName(measured.measurement.parameter);
  summary["R_ref_ohm"] = measured.measurement.R_ref_ohm;
  summary["points"] = measured.measurement.points.size();
  // This tests whether an extension was given, not whether it is nonzero: "delay_ps": 0 is still
  // reported as 0.
  if (measured.delay_s) summary["port_extension_ps"] = *measured.delay_s / unit::kps;
  return summary;
}

}  // namespace antenna::cli
