#pragma once
// What an estimate says about its own footing. An estimate outside its model's
// range still comes, with a warning that names the limit it crosses, so that the
// engineer decides; the code is for programs, the text for people.
//   {FillRatioOutOfRange, "fill ratio 0.052 is outside 0.1 to 0.9, where the
//    model's stated error band holds"}
#include <string>
#include <string_view>
#include <vector>

namespace antenna::rf {

enum class CoilWarning {
  // rho = (d_out - d_in) / (d_out + d_in) outside 0.1 .. 0.9 (Mohan et al.'s range).
  FillRatioOutOfRange,
  // s > 3 w: the current-sheet picture behind the closed forms no longer holds.
  SpacingAboveThreeWidths,
  // The self-resonance estimate is under 3 x 13.56 MHz: the coil is no longer a
  // plain inductor at the carrier and its effective L rises.
  SelfResonanceBelowThreeCarriers,
  // d_in <= 0: N w + (N - 1) s does not fit into half the outer size.
  TurnsDoNotFit,
  // A closed form made for a square applied to a rectangle through the square
  // of the same perimeter.
  RectangleAsSquare,
  // The segment sum lays out whole turns; N is not a whole number.
  WholeTurnsOnly,
  // The calculator's N^1.8 rule comes with no error band.
  NoStatedErrorBand,
  // Calibrated on a coil of another outline than the one estimated.
  CalibratedOnOtherOutline,
  // The calibration moves the model by more than 20 %: more than any model's
  // error, so the reference coil or its measurement (fixture, leads) is suspect.
  CalibrationFactorLarge,
};

struct CoilWarningNote {
  CoilWarning code;
  std::string text;  // plain English, with the number that crossed the limit
  // The text's numbers as it prints them, units left out, in its order, so a
  // program can word the warning in another language with the same digits:
  // {"0.052"} for the fill ratio above. Calibration warnings name outlines
  // and carry the factor only.
  std::vector<std::string> figures;
};

// Stable lower-case key for files and antenna_calc: "fill_ratio", ...
std::string_view coilWarningKey(CoilWarning code);

}  // namespace antenna::rf
