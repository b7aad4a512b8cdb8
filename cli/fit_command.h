#pragma once
// The terminal form of the "fit" request, for a person at a shell:
//   antenna_calc fit coil.s1p                 the fit as a short table
//   antenna_calc fit coil.s1p --svg out/      also out/smith.svg, out/impedance.svg
//   antenna_calc fit coil.s1p --json          the request's answer, one JSON line
// with --band F1,F2 (MHz), --skin, --delay-ps N and --s11-from-two-port mapping
// to the request's keys. It runs exactly the request
//   {"request":"fit","path":"coil.s1p",...}
// so both forms give the same numbers.
// Nothing is written anywhere but the --svg folder (made when missing, its
// parent must exist), and nothing at all when the fit cannot be made.
// Exit status: 0 the fit was shown; 1 the file could not be read (missing, a
// folder, unreadable, over 64 MiB, not text, a reader error at its line and
// column), the plots could not be written, or the output was lost; 2 a wrong
// command line; 3 the data do not look like a coil (the reason is shown).
#include <string>
#include <vector>

namespace antenna::cli {

inline constexpr int kFitFailedStatus = 1;
inline constexpr int kFitUsageStatus = 2;
inline constexpr int kFitNotACoilStatus = 3;

// `arguments` as utf8Arguments gives them: the program, "fit", then the rest.
int runFitCommand(const std::vector<std::string>& arguments);

}  // namespace antenna::cli
