#pragma once
// A first estimate of a planar coil's self-capacitance and the self-resonance
// it gives, for one purpose: to warn when the coil is no longer a plain
// inductor at the carrier. The model is the turn-to-turn capacitance alone:
//   - neighbouring turns are coplanar strips of width w and gap s, with the
//     conformal-mapping capacitance per length
//       C' = eps0 eps_eff K(k') / K(k),  k = s / (s + 2 w),  k' = sqrt(1 - k^2)
//     (K the complete elliptic integral of the first kind), and the board below
//     and air above giving eps_eff = (eps_r + 1) / 2;
//   - the voltage falls evenly along the winding, so neighbouring turns are
//     V / N apart and the N - 1 gaps, each one turn long, store the energy of
//       C_self = C' (N - 1) p_avg / N^2,
//     p_avg the perimeter of the middle turn.
// Leads, pads, a ground plane and the reader's connector add to it, so the
// true self-capacitance is larger and the true self-resonance lower. A single
// turn has no turn-to-turn capacitance here: no estimate.
//   The calculator's typical road (2 turns, 60.5 x 54.5 mm, w = s = 1 mm) on
//   FR-4 (eps_r 4.4): C' = 37.4 pF/m, C_self = 2.04 pF, with 635.6 nH a
//   self-resonance near 140 MHz.
#include <optional>

#include "rf/coil_layout.h"

namespace antenna::rf {

// FR-4, the usual reader board.
inline constexpr double kFr4Permittivity = 4.4;

// K(k) by the arithmetic-geometric mean, K = pi / (2 agm(1, sqrt(1 - k^2))).
double completeEllipticK(double k);

// C' of two coplanar strips of width w with gap s in a medium of eps_eff.
double coplanarStripCapacitance_F_per_m(double width_m, double gap_m, double effectivePermittivity);

// C_self above; zero for a single turn, and for turns that reach past the
// centre (no middle turn).
double turnToTurnCapacitance_F(const CoilLayout& coil,
                               double substratePermittivity = kFr4Permittivity);

// 1 / (2 pi sqrt(L C)); none without capacitance or without a positive L.
std::optional<double> selfResonance_Hz(double L_H, double C_F);

}  // namespace antenna::rf
