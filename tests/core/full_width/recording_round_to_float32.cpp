// roundToFloat32 as shipped, which first hands its argument to the recording
// in force (unrounded_values.h). The shipped source is compiled
// right here under another name, so the rounding itself is the real one.
#include "core/round_to_float32.h"
#include "tests/core/full_width/unrounded_values.h"

#define roundToFloat32 shippedRoundToFloat32
#include "core/round_to_float32.cpp"
#undef roundToFloat32

namespace antenna {

float roundToFloat32(long double x) {
  testing::recordUnrounded(x);
  return shippedRoundToFloat32(x);
}

}  // namespace antenna
