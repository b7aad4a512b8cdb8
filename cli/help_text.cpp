#include "cli/help_text.h"

namespace antenna::cli {

const std::string_view kHelpText = R"(Usage: antenna_calc [--help]

Runs the calculator of the 13.56 MHz antenna design tools without a window.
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

A line that is not valid JSON, has a wrong type, or names an unknown key,
program, shape, field or handler is answered {"error": "<what is wrong>"}
and the next line is read.

Exit status: 0 when every answer was written; 1 when an answer could not be
written (full disk, closed output, reader gone), which ends the run at once
with a message on standard error; 2 for an unknown argument.

Example:
  echo '{"program":"design","press":["Button1Click","Button2Click"]}' | antenna_calc
)";

}  // namespace antenna::cli
