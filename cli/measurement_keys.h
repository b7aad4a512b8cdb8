#pragma once
// The measurement a "fit" or "judge" request brings, in one of four forms:
//   "touchstone": "<the file's text>"           read as Touchstone 1.x or 2.0
//   "csv": "<an impedance analyser's table>"    f, R, X (or f, |Z|, phase ...)
//   "path": "coil.s1p"                          a file, its format by its name
//   "lcr": {"f_MHz": 13.56, "L_nH": 1500, "R_ohm": 1.2}   one LCR meter reading
// with "name" naming a text in messages (default "touchstone" or "csv"; its
// extension, ".s2p" say, also gives the Touchstone port count),
// "s11_from_two_port": true to read port 1 of a two-port file, and a port
// extension, "delay_ps": 250 (against the file's reference) or
// "cable": {"length_m": 1, "velocity_factor": 0.66, "Z0_ohm": 50}, that moves
// the reference plane from the analyser's calibration to the coil.
// A file or text that cannot be read is a RequestError with the reader's
// message, "coil.s1p:12:7: ...".
#include <optional>
#include <string>
#include <vector>

#include "cli/request_keys.h"
#include "rf/impedance_point.h"
#include "rf/measurement.h"

namespace antenna::cli {

struct RequestedMeasurement {
  rf::Measurement measurement;  // as read
  std::string name;             // what messages call it
  // The impedances at the coil's terminals: the measurement's after the port
  // extension (the same when there is none).
  std::vector<rf::ImpedancePoint> points;
  std::optional<double> delay_s;  // the port extension's one-way delay
  bool lcrReading = false;
};

RequestedMeasurement requestedMeasurement(RequestKeys& keys);

// The measurement's description for an answer:
//   {"name":"coil.s1p","format":"touchstone 1","parameter":"S","R_ref_ohm":50,
//    "points":201,"port_extension_ps":250}
nlohmann::ordered_json measurementSummary(const RequestedMeasurement& measured);

}  // namespace antenna::cli
