/*
 * Stores one line of text per result group and reads such lines back; writing recomputes all the
 * groups first.
 */
#include "tests/core/result_hashes/native_hashes.h"

#include <cinttypes>
#include <cstdio>

namespace antenna::testing {

bool writeNativeHashes(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  for (const ResultGroupInfo& g : resultGroups()) {
    const ResultHash h = hashResults(g.group);
    std::fprintf(f, "%s %s %ld\n", g.key, hex(h.hash()).c_str(), h.results());
  }
  // Buffered lines may reach the disk only here, so a full disk shows up as false.
  return std::fclose(f) == 0;
}

std::optional<std::vector<GroupHash>> readNativeHashes(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "r");
  if (!f) return std::nullopt;
  std::vector<GroupHash> hashes;
  char key[64];
  std::uint64_t hash;
  long results;
  // Reading stops at the first line without three fields, so a damaged file gives a shorter list,
  // not nullopt.
  while (std::fscanf(f, "%63s %" SCNx64 " %ld", key, &hash, &results) == 3)
    hashes.push_back({key, hash, results});
  std::fclose(f);
  return hashes;
}

}  // namespace antenna::testing
