// x87_result_hashes <file>: writes the hash of every result group of this
// build, for the Windows build's test to compare against on the same machine
// (make test-windows runs it first).
#include <cstdio>

#include "core/arithmetic_environment.h"
#include "tests/core/full_width/native_hashes.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: x87_result_hashes <file>\n");
    return 2;
  }
  antenna::establishArithmetic();
  if (!antenna::testing::writeNativeHashes(argv[1])) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
