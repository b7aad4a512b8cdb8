/*
 * Folds results into one running hash and counts them; each kind of result starts with its own
 * tag, and the order of calls matters.
 */
#include "tests/core/result_hashes/result_hash.h"

#include <cstdio>

namespace antenna::testing {

void ResultHash::bytes(const void* data, std::size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  // The FNV-1a step, wrapping modulo 2^64.
  for (std::size_t i = 0; i < n; ++i) hash_ = (hash_ ^ p[i]) * 0x100000001B3ULL;
}

void ResultHash::value(long double x) {
  tag('x');
  bytes(&x, 10);  // the padding bytes carry nothing
  ++results_;
}

void ResultHash::value(float x) {
  tag('f');
  bytes(&x, sizeof x);
  ++results_;
}

void ResultHash::text(const std::string& s) {
  tag('t');
  bytes(s.data(), s.size());
  // Ends the text, whose length is not hashed: without it "a" then "b" would hash like "atb".
  tag('\n');
  ++results_;
}

void ResultHash::fault(const CalcFault& f) {
  tag('!');
  const auto kind = static_cast<unsigned char>(f.kind());
  bytes(&kind, 1);
  ++results_;
}

std::string hex(std::uint64_t h) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "0x%016llX", static_cast<unsigned long long>(h));
  return buf;
}

}  // namespace antenna::testing
