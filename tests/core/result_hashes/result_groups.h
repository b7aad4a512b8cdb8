#pragma once
// The results the core produces, in four groups, each folded into one hash
// over a large, fixed, pseudo-random set of inputs (the same on every build).
//
// Two of the groups are exactly defined on every x87, whoever made it: parsing,
// formatting, rounding to 32 bits, and the formulas that use only the four
// operations and scaling. Their hashes are pinned to constants.
//
// The other two go through extLn and extExp, whose fyl2x and f2xm1 are not
// correctly rounded: Intel and AMD processors give a different last bit for
// some operands, so a hash of their full-width results belongs to one machine
// and is only ever compared with another build on that same machine, or
// pinned where correctly rounded stand-ins take their place
// (full_width/formula_arithmetic_test.cpp).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tests/core/result_hashes/result_hash.h"

namespace antenna::testing {

enum class ResultGroup {
  FieldTexts,           // exact everywhere
  ExactFormulas,        // exact everywhere
  ElementaryFormulas,   // last bit may depend on the processor
  ElementaryFunctions,  // last bit may depend on the processor
};

struct ResultGroupInfo {
  ResultGroup group;
  const char* key;    // one word, as written in the file of the native build's hashes
  const char* holds;  // what the group's results are, for failure messages
};

const std::array<ResultGroupInfo, 4>& resultGroups();
const ResultGroupInfo& resultGroup(ResultGroup group);

// The field texts typed with the given decimal separator; the texts written
// are hashed with '.', so both separators give one hash.
ResultHash hashFieldTexts(char separator);
// Any group; FieldTexts with '.'. Run under the established arithmetic
// environment.
ResultHash hashResults(ResultGroup group);

// A failure message that says what moved and where: the group and what it
// holds, which of its hashes ("results", "unrounded values"), both hashes,
// where the expected one came from, the processor this ran on, and what the
// difference means.
std::string movedMessage(const ResultGroupInfo& group, std::string_view which,
                         const ResultHash& got, std::uint64_t expected,
                         std::string_view expectedFrom, std::string_view meaning);

}  // namespace antenna::testing
