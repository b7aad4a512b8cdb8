#pragma once
// The file in which one build writes the hash of every result group, for
// another build on the same machine to compare against (make test-windows:
// the native Linux build writes it, the Windows build under wine reads it).
// One line per group: key, hash, number of results.
//   field-texts 0x61422ABDB65759CA 840000
#include <optional>
#include <string>
#include <vector>

#include "tests/core/result_hashes/result_groups.h"

namespace antenna::testing {

struct GroupHash {
  std::string key;
  std::uint64_t hash = 0;
  long results = 0;
};

// Writes every group's hash; false when the file cannot be written.
bool writeNativeHashes(const std::string& path);
// The hashes read back, or nothing when the file cannot be read.
std::optional<std::vector<GroupHash>> readNativeHashes(const std::string& path);

}  // namespace antenna::testing
