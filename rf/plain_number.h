#pragma once
// Numbers inside the engine's sentences (reasons, advice): a few significant
// digits, as a person reads them off a meter, never in exponent form for the
// sizes a sentence holds once the unit is chosen.
//   plainNumber(24.948118, 4) -> "24.95";  plainNumber(-0.2137, 3) -> "-0.214"
#include <string>

namespace antenna::rf {

std::string plainNumber(double value, int significant_digits = 4);

}  // namespace antenna::rf
