#pragma once
// Answers reach standard output only through here, each one flushed at once.
// An answer that cannot be delivered (a full disk, a closed standard output, a
// reader that went away while SIGPIPE is ignored) must end the run: going on
// would compute the rest of the input for nobody and then report success.
//   deliver("{...}\n") -> true once the bytes have left the process
//   deliver(...) with output to /dev/full -> false, after writing
//     "antenna_calc: cannot write to standard output: No space left on device"
//     on standard error
#include <string_view>

namespace antenna::cli {

// The exit status of a run whose answers could not all be delivered.
inline constexpr int kOutputLostStatus = 1;

// Writes and flushes `text`; on failure says why on standard error and
// returns false. Standard output is unusable after a failure.
bool deliver(std::string_view text);

}  // namespace antenna::cli
