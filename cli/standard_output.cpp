/*
 * Writes one answer to stdout and tells whether it got through; the flush matters because a full
 * disk may show only when the buffer empties.
 */
#include "cli/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace antenna::cli {

bool deliver(std::string_view text) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0)
    return true;
  // Saved before fprintf, which may change errno.
  const int reason = errno;
  std::fprintf(stderr, "antenna_calc: cannot write to standard output: %s\n",
               reason != 0 ? std::strerror(reason) : "write failed");
  return false;
}

}  // namespace antenna::cli
