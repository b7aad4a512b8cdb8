#pragma once
// One call from a file's text to a measurement, whatever the instrument wrote:
//   readMeasurement(text, "coil.s1p")            one-port Touchstone
//   readMeasurement(text, "amp.s2p", FromName, true)   a two-port's S11
//   readMeasurement(text, "sweep.csv")           an impedance table
// The name starts every message ("coil.s1p:12:7: ..."). FromName takes the
// format from the extension, in any case: .s1p, .s2p, .sNp are Touchstone
// with that many ports, .csv a table, anything else (.txt too) is sniffed. A
// sniffed text, or a .csv, that starts with an option line ("# MHz Z RI") or
// [Version] is Touchstone; any other is a table. A Touchstone file without an
// option line therefore needs its .s1p name (or the Touchstone format) to be
// read with the Touchstone defaults, GHz S MA R 50.
#include <string_view>

#include "rf/measurement.h"

namespace antenna::rf {

enum class MeasurementFormat { FromName, Sniff, Touchstone, Table };

MeasurementResult readMeasurement(std::string_view text, std::string_view name,
                                  MeasurementFormat format = MeasurementFormat::FromName,
                                  bool s11FromTwoPort = false);

// The ports a Touchstone name gives: 2 for "amp.S2P", 0 for "coil.csv".
int touchstonePortsOfName(std::string_view name);

}  // namespace antenna::rf
