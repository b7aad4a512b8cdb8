/*
 * Moves result hashes between two builds as plain text: one function computes and prints a line
 * for every group, the other scans lines back until one lacks any of its five fields.
 */
#include "tests/core/full_width/native_hashes.h"

#include <cinttypes>
#include <cstdio>

namespace antenna::testing {

bool writeNativeHashes(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  for (const ResultGroupInfo& g : resultGroups()) {
    const GroupHashes h = hashWithUnrounded(g.group);
    std::fprintf(f, "%s %s %ld %s %ld\n", g.key, hex(h.results.hash()).c_str(),
                 h.results.results(), hex(h.unrounded.hash()).c_str(), h.unrounded.results());
  }
  return std::fclose(f) == 0;
}

std::optional<std::vector<NativeHashes>> readNativeHashes(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "r");
  if (!f) return std::nullopt;
  std::vector<NativeHashes> hashes;
  char key[64];
  NativeHashes n;
  // The hex conversion accepts the 0x prefix of the written hashes, and %63s leaves room in key
  // for the terminator.
  while (std::fscanf(f, "%63s %" SCNx64 " %ld %" SCNx64 " %ld", key, &n.results, &n.resultCount,
                     &n.unrounded, &n.unroundedCount) == 5) {
    n.key = key;
    hashes.push_back(n);
  }
  std::fclose(f);
  return hashes;
}

}  // namespace antenna::testing
