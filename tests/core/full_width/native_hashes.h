#pragma once
// The file in which the native build writes the hashes of every result group,
// for the Windows build to compare against on the same machine in the same
// run (make test-windows). One line per group: key, hash and number of the
// results, hash and number of the unrounded values.
//   exact-formulas 0xEA20AD179CCF406E 420000 0xC6169A9ACABB0523 358151
#include <optional>
#include <string>
#include <vector>

#include "tests/core/full_width/unrounded_values.h"

namespace antenna::testing {

struct NativeHashes {
  std::string key;
  std::uint64_t results = 0;
  long resultCount = 0;
  std::uint64_t unrounded = 0;
  long unroundedCount = 0;
};

// Writes every group's hashes; false when the file cannot be written.
bool writeNativeHashes(const std::string& path);
// The hashes read back, or nothing when the file cannot be read.
std::optional<std::vector<NativeHashes>> readNativeHashes(const std::string& path);

}  // namespace antenna::testing
