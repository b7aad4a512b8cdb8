/*
 * Holds the complete text for --help as one constant, which main passes to deliver before it sets
 * up arithmetic or reads standard input. Nothing here is computed or checked against the request
 * handlers, so a change to a key, default, limit or exit status there has to be repeated in this
 * text by hand. The header must stay included: its extern declaration gives the constant external
 * linkage, and without it a const at namespace scope would be local to this file and main would
 * not link.
 */
#include "cli/help_text.h"

namespace antenna::cli {

// A raw string literal, so quotes, backslashes and line breaks are printed exactly as typed, and
// comment signs inside it would be printed too. The text must not contain a closing parenthesis
// directly followed by a double quote, because that pair ends the literal; a delimiter would have
// to be added to the literal first. It starts right after the opening parenthesis, so the output
// has no blank first line, and it ends with a newline because the closing pair stands on its own
// line. The view owns nothing, but the literal lives for the whole run.
const std::string_view kHelpText = R"(Usage: antenna_calc [--help]
       antenna_calc fit FILE [--svg DIR] [--json] [--band F1,F2] [--skin]
                             [--delay-ps N] [--s11-from-two-port]

Runs the calculator of the 13.56 MHz antenna design tools without a window,
and the tuning engine: exact matching, sweeps, standard parts, tolerances.
Reads one JSON request per line on standard input and writes one JSON answer
per line on standard output, in the same order, flushed after each answer.
Blank lines are skipped; a last line without a newline is still answered.
Each request starts afresh: start texts of its program, clean arithmetic, and
its own decimal separator ("." when it names none). A separator is one ASCII
character that is not a digit, sign, "e", "E", space or control character.

Calculator request: start a calculator, set field texts, press buttons.
  {"program": "design" | "compact",
   "decimalSeparator": ",",                  optional, one character, default "."
   "shape": "rectangular" | "circular",      optional, default "rectangular"
   "set": {"Edit1": "2", "Edit15": "60.5"},  optional, texts typed into fields
   "press": ["Button1Click", "Button2Click"]} optional, handlers run in order
  Fields: Edit1..Edit17 and Label27; the design tool also has Label34 (Fr)
  and Label33 (deviation).
  Handlers: Button1Click (perimeter), Button2Click (Rant, Lant),
  BitBtn1Click (Rext, Cs, Cp), Button5Click (summary transfer),
  Button6Click (resonance, design tool only), Button3Click (Q).
  Answer:
  {"fields": {"Edit1": "2", ...every field and value label...},
   "reports": [{"after": "Button2Click",
                "form": "fixed prompt" | "default error report",
                "text": "先计算别的参数"}]}
  The design tool shows the fixed prompt for every failure except the
  perimeter's; the compact calculator shows the default error report, whose
  text is the failure's message with a final period ("Floating point division
  by zero.", "'Edit7' is not a valid floating point value.").

Number request: how a field text reads and shows.
  {"text": "0.13", "decimalSeparator": "."}   separator optional
  Answer:
  {"extended": {"general": "0.13", "fixed2": "0.13"},
   "quantity": {"general": "0.129999995231628", "fixed2": "0.13"}}
  "extended" is the parsed value, "quantity" the value held as a 32-bit float.
  A rejected text: {"fault": {"kind": "EConvertError",
                   "message": "'x' is not a valid floating point value"}}
  A value too large for 32 bits: "quantity": {"fault": {"kind": "EOverflow",
                   "message": "Floating point overflow"}}

Engine requests: the tuning engine, with a "request" key. Units are in the
key names (nH, pF, MHz, kHz, ohm); answers use the same keys. Numbers must be
finite and, in SI, between 1e-18 and 1e18. A value that cannot be given is
null, with its reason under the same key in "unavailable".
  Network keys (match, parts, spread take them at the top; sweep, advice and
  a given network in parts or spread inside "network"):
    "topology": "single-ended" (default) | "differential" | "balun"
    "coil": {"L_nH": 635.61, "R_ohm": 0.31, "C_pF": 0}   C_pF optional
    "emc": {"L0_nH": 1000, "C0_pF": 68} per line, or {} / true for the
      defaults (68 pF single-ended, 136 pF per line otherwise); 0 leaves a
      part out; absent or false: no filter
    "balun_ratio": 1   chip side : antenna side, balun only
    "Rext_ohm", "C1_pF", "C2_pF": one line's parts, each a number or two
      numbers in parallel ([33, 5.6]); Rext and C2 may be 0 (not fitted)
  "port": "chip" (default, through filter and balun) | "antenna"

  {"request": "coil", "shape": "rectangular" | "square" | "circular" |
   "hexagonal" | "octagonal", "outer_mm": [60.5, 54.5] (or one size),
   "turns": 2, "width_mm": 1, "spacing_mm": 1, "thickness_mm": 0.035,
   "f_MHz": 13.56, "permittivity": 4.4, "calibration": {...a measured coil's
   geometry keys, "L_nH", "R_ohm", "model"}}
  -> {"estimates": [{"model", "L_nH", "band_pct", "warnings"}, ...],
      "R_dc_ohm", "R_ohm", ...}
  {"request": "match", network keys without parts, "Q": 35,
   "Z_ohm": 50 (700 differential), "f_MHz": 13.56, "port"}
  -> {"Rext_ohm", "C1_pF", "C2_pF", "Zin_ohm": [re, im], "calculator": {...}}
     or {"infeasible": "<why>", "reason": "<key>"}; differential: per line
  {"request": "sweep", "network": {...}, "from_MHz": 10, "to_MHz": 17,
   "points": 701 (2 to 100001), "port", "reference_ohm": Za,
   "source_ohm": 0, "f_MHz": 13.56 (resonance nearest it),
   "plots": ["smith", "impedance", "return_loss", "current"] (optional)}
  -> per point "f_MHz", "Zin_ohm", "Z_abs_ohm", "phase_deg",
     "return_loss_dB", "vswr", "current_A_per_V"; "resonance_MHz",
     "current_peak_MHz", "bandwidth_kHz", "Q"; "svg": {name: "<svg ..."}
  {"request": "parts", the match keys or "network": {...}, "Z_ohm", "f_MHz",
   "port", "series": "E24" (E3 ... E192), "pairs": true,
   "tolerance_pct" (default: E24 and coarser 5 %, C0G 0.5 pF below 10 pF;
   finer 1 %, 0.1 pF), "Rext": {"series", "tolerance_pct",
   "tolerance_ohm", "range_ohm": [0.1, 1e6]}, "C1"/"C2": {"series",
   "tolerance_pct", "tolerance_pF", "range_pF": [1, 10000]}, "window"}
  -> each part's target, single value and pair with errors; the network
     built from them ("built_from": pairs or singles) with its Zin, return
     loss, "inside_window", "Fr_MHz", "Q"
  {"request": "spread", as parts (a "network" is taken as fitted), and
   "coil_tolerance_pct": {"L": 0, "R": 0, "C": 0}, "trials": 10000
   (1 to 1000000), "seed": 1, "distribution": "uniform" | "normal"
   (sigma = tolerance / 3, "cut_at_3_sigma": true), "window"}
  -> "nominal", worst-case "corners" (min, max) and "monte_carlo"
     (p1, p50, p99, min, max) of Fr_MHz, Q, Zin_abs_ohm, Zin_phase_deg,
     return_loss_dB, and "yield" inside the window
  {"request": "protocol", "Q": 35, "f_MHz": 13.56, "table": "standards" |
   "reference", or "limits": [{"name", "max_Q" or "fall_time_us",
   "bit_rate_kbps"}, ...] (at most 100)}
  -> {"checks": [{"limit", "Q", "max_Q", "within", "basis"}, ...]}
  {"request": "advice", "network": {...}, "window", "port"}
  -> "verdict" inside or outside, "steps" in words, "phase_step" (the C2
     for phase 0) and "tuned" (C1 and C2 for exactly Za) with their Zin
  "window": {"Z_ohm": Za, "Z_tolerance_pct": 10, "phase_deg": 10,
   "f_MHz": 13.56}, every key optional.

Fit request: the coil fitted to a measured impedance, Z = (R + jwL) || Cant.
  {"request": "fit",
   "touchstone": "<the file's text>" | "csv": "<f, R, X table>" |
   "path": "coil.s1p" | "lcr": {"f_MHz": 13.56, "L_nH": 1500, "R_ohm": 1.2},
   "name": "coil.s1p",                 optional, names a text in messages
   "s11_from_two_port": true,          optional, port 1 of a .s2p file
   "band_MHz": [1, 30],                optional, the points to fit
   "skin": true,                       optional, R = R_dc + k sqrt(f)
   "delay_ps": 250 | "cable": {"length_m": 1, "velocity_factor": 0.66,
                               "Z0_ohm": 50},   optional port extension
   "match": {"topology": "single-ended" | "differential" | "balun",
             "Q": 35, "Z_ohm": 50, "f_MHz": 13.56, "port": "chip",
             "emc": {"L0_nH": 1000, "C0_pF": 68} | true, "balun_ratio": 1},
   "parts": {"series": "E24", "pairs": true},   optional, with "match"
   "plots": ["smith", "impedance"]}             optional
  A file's format comes from its name (.s1p/.s2p Touchstone, .csv table,
  else sniffed). Answer:
  {"coil": {"L_nH": .., "R_ohm": .., "C_pF": ..},   R at 13.56 MHz
   "uncertainty": {"L_nH": .., "R_ohm": .., "C_pF": .., "self_resonance_MHz": ..},
   "self_resonance_MHz": .., "R_at_MHz": 13.56, "residual_pct": ..,
   "band_MHz": [f1, f2], "points": {"used": .., "dropped": .., "outside_band": ..},
   "warnings": [..], "measurement": {"name": .., "format": .., "points": ..},
   "match": {"Rext_ohm": .., "C1_pF": .., "C2_pF": .., "Zin_ohm": [re, im]},
   "parts": {"single": {..}, "pair": {..}}, "svg": {"smith": "<?xml ..."}}
  An uncertainty the data do not fix is null. "coil" goes into a match as it
  is. Data that do not look like a coil: {"not_a_coil": "<why>", "reason":
  "not-inductive" | "model-does-not-fit" | "too-few-points" | ..., "points":
  {..}, "warnings": [..]}. A file that cannot be read: {"error":
  "coil.s1p:12:7: <what>"} (line and column of the fault).

Judge request: a matched antenna measured through its parts, against the
tuning window (|Z| within Za +-10 %, phase within +-10 deg at 13.56 MHz).
  {"request": "judge", the measurement as for "fit" (not "lcr"),
   "network": {"topology": "single-ended", "Rext_ohm": 1.2, "C1_pF": 39,
               "C2_pF": 180, "emc": .., "balun_ratio": ..},
   "window": {"Z_ohm": 50, "magnitude_pct": 10, "phase_deg": 10,
              "f_MHz": 13.56},                  optional (Za 700 differential)
   "parts": {"series": "E24", "pairs": true},   optional
   "band_MHz", "skin", "plots": as for "fit"}
  The measurement is the impedance where the chip drives (through the EMC
  filter and balun when given; across both lines when differential).
  Answer: {"verdict": "inside" | "outside", "Zin_ohm": [re, im] (interpolated
  at the window's frequency), "Z_magnitude_ohm", "phase_deg",
  "magnitude_inside", "phase_inside", the coil fitted behind the parts as for
  "fit", "advice": {"steps": ["1. Phase with C2 ...", "2. |Z| with C1 ...",
  "3. With E24 parts ..."], "C2_change", "C1_change": "more" | "less" | "keep",
  "phase_step": {"C2_pF", "Zin_ohm"}, "exact": {"C1_pF", "C2_pF", "Zin_ohm"}},
  "parts": {"single": {"C1_pF", "C2_pF", "Zin_ohm", "inside"}, "pair": {..}}}

Terminal form: antenna_calc fit FILE prints the fit as a table (L, R at
13.56 MHz, Cant, self-resonance, each +/- its standard uncertainty, the
residual, band, points and warnings). --svg DIR writes DIR/smith.svg and
DIR/impedance.svg, the measurement over the fitted coil (DIR is made when
missing; nothing is written anywhere else). --json prints the fit request's
answer as one line instead (with "files" in place of "svg"; a file that
cannot be read as {"error": ...}). --band F1,F2
(MHz), --skin, --delay-ps N and --s11-from-two-port are the request's keys.
  Exit status: 0 the fit is shown; 1 the file cannot be read (no such file, a
  folder, unreadable, over 64 MiB, not text, a fault at its line and column)
  or a plot cannot be written, with a message naming the path, and nothing
  written; 2 a wrong command line; 3 the data do not look like a coil.

A line that is not valid JSON, has a wrong type, or names an unknown key,
program, shape, field or handler is answered {"error": "<what is wrong>"}
and the next line is read.

Exit status: 0 when every answer was written; 1 when an answer could not be
written (full disk, closed output, reader gone), which ends the run at once
with a message on standard error; 2 for an unknown argument.

Examples:
  echo '{"program":"design","press":["Button1Click","Button2Click"]}' | antenna_calc
  echo '{"request":"match","coil":{"L_nH":635.61,"R_ohm":0.31}}' | antenna_calc
)";

}  // namespace antenna::cli
