#pragma once
// Axis ticks at "nice" steps: 1, 2 or 5 times a power of ten, each tick an
// integer multiple of the step computed as k*m/10^e (not by adding steps), so
// 0.3 is printed and placed as 0.3, not 0.30000000000000004.
//   niceTicks(10, 17, 8)    -> step 1,   10 11 12 ... 17
//   niceTicks(0, 1, 6)      -> step 0.2, 0 0.2 0.4 0.6 0.8 1
//   niceScale(3.2, 97, 6)   -> 0 ... 100, step 20 (the range widened to whole steps)
//   formatTick(-0.5, 1)     -> "−0.5" (a true minus sign);  formatTick(-0.0, 1) -> "0.0"
#include <string>
#include <vector>

namespace antenna::plot {

struct Ticks {
  double step = 0;   // 0 when there are no ticks (non-finite range)
  int decimals = 0;  // digits after the point that show every step exactly
  std::vector<double> values;
};

// The ticks inside [lo, hi] (either order) at the smallest nice step that
// gives at most maxCount of them (at least 2 are allowed), never finer than
// minStep (1 for counts). An empty range is widened around its value.
Ticks niceTicks(double lo, double hi, int maxCount, double minStep = 0);

// A range widened to whole steps of the smallest nice step whose widened
// range still has at most maxCount ticks; for axes that follow the data.
struct Scale {
  double lo = 0;
  double hi = 1;
  Ticks ticks;
};
Scale niceScale(double lo, double hi, int maxCount, double minStep = 0);

// Fixed-point text, locale independent, with a true minus sign (U+2212) and
// never a negative zero. Non-finite values give "" (nothing to print).
std::string formatTick(double value, int decimals);

}  // namespace antenna::plot
