#pragma once
// Closed forms for the inductance of a planar spiral from S. S. Mohan,
// M. del Mar Hershenson, S. P. Boyd, T. H. Lee, "Simple accurate expressions for
// planar spiral inductances", IEEE JSSC 34(10), 1999, pp. 1419-1424. With
// d_avg = (d_out + d_in) / 2 and the fill ratio rho = (d_out - d_in) / (d_out + d_in):
//   modified Wheeler  L = K1 mu0 N^2 d_avg / (1 + K2 rho)
//   current sheet     L = (mu0 N^2 d_avg c1 / 2) (ln(c2 / rho) + c3 rho + c4 rho^2)
// Both are stated with a typical error of 2-3 % for 0.1 < rho < 0.9 and s <= 3 w;
// outside that they still give a number, which the caller marks.
//   The paper's square, N = 4, d_out 50 mm, d_in 30 mm:
//   modifiedWheeler_H(wheelerCoefficients(Square), 4, 0.05, 0.03) -> 1.1152e-6
//   currentSheet_H(currentSheetCoefficients(Square), 4, 0.05, 0.03) -> 1.1067e-6
#include <optional>

#include "rf/coil_layout.h"

namespace antenna::rf {

// Typical error the paper states for both forms inside their range, +/- %.
inline constexpr double kClosedFormBand_pct = 3;
inline constexpr double kClosedFormMinFillRatio = 0.1;
inline constexpr double kClosedFormMaxFillRatio = 0.9;
inline constexpr double kClosedFormMaxSpacingPerWidth = 3;

struct WheelerCoefficients {
  double K1 = 0;
  double K2 = 0;
};

struct CurrentSheetCoefficients {
  double c1 = 0;
  double c2 = 0;
  double c3 = 0;
  double c4 = 0;
};

// Square 2.34/2.75, hexagonal 2.33/3.82, octagonal 2.25/3.55; a rectangle takes
// the square's. None for a circle, for which the paper gives none.
std::optional<WheelerCoefficients> wheelerCoefficients(CoilOutline outline);
// Square 1.27/2.07/0.18/0.13, hexagonal 1.09/2.23/0/0.17, octagonal
// 1.07/2.29/0/0.19, circle 1.00/2.46/0/0.20; a rectangle takes the square's.
CurrentSheetCoefficients currentSheetCoefficients(CoilOutline outline);

// NaN where the form is undefined (d_avg <= 0: turns far past the centre).
double modifiedWheeler_H(const WheelerCoefficients& k, double turns, double dOut_m, double dIn_m);
double currentSheet_H(const CurrentSheetCoefficients& c, double turns, double dOut_m, double dIn_m);

// d_out as the closed forms take it: the outer size, and for a rectangle the
// side of the square with the same perimeter, (a + b) / 2. d_in follows as
// d_out - 2 (N w + (N - 1) s).
double closedFormOuterSize_m(const CoilLayout& coil);
double closedFormInnerSize_m(const CoilLayout& coil);

}  // namespace antenna::rf
