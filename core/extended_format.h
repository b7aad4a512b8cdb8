#pragma once
// Every digit the tool shows depends on long double being the 80-bit x87
// extended format (64-bit significand, explicit integer bit). Refuse to build
// anywhere else rather than show wrong digits.
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the calculation core needs long double to be the 80-bit x87 extended format");
static_assert(std::numeric_limits<long double>::max_exponent == 16384,
              "the calculation core needs long double to be the 80-bit x87 extended format");
#if !(defined(__x86_64__) || defined(__i386__))
#error "the calculation core uses the x87 floating-point unit"
#endif
