/*
 * Maps each warning code to a fixed text key through a switch, so the keys do not depend on the
 * order or numbering of the enum.
 */
#include "rf/coil_warning.h"

namespace antenna::rf {

std::string_view coilWarningKey(CoilWarning code) {
  switch (code) {
    case CoilWarning::FillRatioOutOfRange:
      return "fill_ratio";
    case CoilWarning::SpacingAboveThreeWidths:
      return "spacing_above_3w";
    case CoilWarning::SelfResonanceBelowThreeCarriers:
      return "self_resonance_low";
    case CoilWarning::TurnsDoNotFit:
      return "turns_do_not_fit";
    case CoilWarning::RectangleAsSquare:
      return "rectangle_as_square";
    case CoilWarning::WholeTurnsOnly:
      return "whole_turns_only";
    case CoilWarning::NoStatedErrorBand:
      return "no_stated_error_band";
    case CoilWarning::CalibratedOnOtherOutline:
      return "calibrated_on_other_outline";
    case CoilWarning::CalibrationFactorLarge:
      return "calibration_factor_large";
  }
  // Reached only by a value outside the enumerators above; a new warning needs its own case, or it
  // shares this key.
  return "unknown";
}

}  // namespace antenna::rf
