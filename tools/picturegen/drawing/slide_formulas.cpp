/*
 * Builds formula trees for the slides; nothing is evaluated here. The two capacitor formulas
 * describe one network, R and L in series, with C2 across them and C1 in series with the input, so
 * a change of sign or term in one has to agree with the other.
 */
#include "tools/picturegen/drawing/slide_formulas.h"

namespace picturegen::slideformula {

using namespace formula;

namespace {
Node omegaL() { return row({var("ω"), var("L")}); }
Node omegaC2() { return row({var("ω"), named("C", "2")}); }
Node rSquared() { return sup(var("R"), num("2")); }
}  // namespace

// Zero reactance at the input:
//   C1 = (R² + (ωL − 1/(ωC2))²) / ((ωL/C2)·(1/(ωC2) − ωL) − R²/C2)
Node seriesCapacitor(Node lhs) {
  const Node c2 = named("C", "2");
  const Node numerator =
      row({rSquared(), op("+"),
           sup(parens(row({omegaL(), op("−"), frac(num("1"), omegaC2())})), num("2"))});
  // With R = 3, ωL = 4 and 1/(ωC2) = 10 the fraction gives C1 = 45/15 · C2 = 3·C2. The denominator
  // must be positive for a real capacitor.
  const Node denominator =
      row({parens(frac(omegaL(), c2)), op("·"),
           parens(row({frac(num("1"), omegaC2()), op("−"), omegaL()})), op("−"),
           frac(rSquared(), c2)});
  return row({lhs, op("="), frac(numerator, denominator)});
}

// Real part Za at the input; with k = 1 − R/Za:
//   C2 = 1 / (ω·(√((ωL/k)² − (R² + ω²L²)/k) + ωL/k))
Node shuntCapacitor(Node lhs) {
  // Written with a slash because it sits inside other fractions.
  const Node kFlat = row({num("1"), op("−"), var("R"), num("/"), named("Z", "a")});
  const Node underRoot =
      row({sup(parens(frac(omegaL(), kFlat)), num("2")), op("−"),
           frac(row({rSquared(), op("+"), sup(var("ω"), num("2")), sup(var("L"), num("2"))}),
                kFlat)});
  // Same numbers with Za = 20/3: k = 0.55, and the root 2.73 plus 7.27 gives 1/(ωC2) = 10 again.
  const Node denominator =
      row({var("ω"), op("·"), parens(row({root(underRoot), op("+"), frac(omegaL(), kFlat)}))});
  return row({lhs, op("="), frac(num("1"), denominator)});
}

Node inductanceEstimate() {
  return row({var("L"), op("≈"), num("0.2"), space(0.15), num("µH/m"), op("·"), var("l"), op("·"),
              parens(row({num("ln"), parens(row({var("l"), num("/"), var("D")})), op("−"), var("α")})),
              op("·"), sup(var("N"), num("1.8"))});
}

}  // namespace picturegen::slideformula
