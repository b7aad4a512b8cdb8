#pragma once
// The workbench's design file: every input as a small, versioned JSON object
// (docs/design-file.md gives the format), values in SI units with the unit in
// each key, so a file read back gives the very same numbers. A measurement is
// kept by its path, relative to the design file where it can be, and read
// again when the design is opened.
//   {"format": "antenna_tuner design", "version": 1,
//    "coil": {"source": "typed", "typed": {"L_H": 6.3561e-07, "R_ohm": 0.31, "C_F": 0}, ...}, ...}
// Opening refuses, with one message and nothing applied, a file that is not
// JSON, not this format, another version, has a key missing, unknown or of
// the wrong type, a value out of its field's range, or names a measurement
// that cannot be read.
#include <optional>
#include <string>
#include <string_view>

#include "logic/tuner/design_refusal.h"
#include "logic/tuner/tuner_inputs.h"

namespace antenna::tuner {

inline constexpr std::string_view kDesignFormat = "antenna_tuner design";
inline constexpr int kDesignVersion = 1;
// A design is a few hundred bytes; anything near this is not one.
inline constexpr std::size_t kMaxDesignBytes = std::size_t{1} << 20;

// The file's text for `inputs`, saved at `utf8DesignPath` (the measurement's
// path is written relative to that file's folder when it can be).
std::string designText(const TunerInputs& inputs, std::string_view utf8DesignPath);

struct DesignLoad {
  std::optional<TunerInputs> inputs;  // set exactly when the whole file is usable
  std::string error;                  // why not, in English, after the file's name
  std::optional<DesignRefusal> refusal;  // the same as data, for a window's words
};

// `utf8DesignPath` names the file in messages and anchors a relative
// measurement path; the text is not read from it.
DesignLoad parseDesign(std::string_view text, std::string_view utf8DesignPath);

// Reading and writing the file itself.
DesignLoad loadDesign(std::string_view utf8DesignPath);
std::optional<std::string> saveDesign(const TunerInputs& inputs, std::string_view utf8DesignPath);

}  // namespace antenna::tuner
