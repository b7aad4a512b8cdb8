#include "logic/calculator_buttons.h"

#include <stdexcept>

#include "core/arithmetic_environment.h"
#include "core/coil.h"
#include "core/format_fixed2.h"
#include "core/format_general.h"
#include "core/matching_network.h"
#include "core/parse_field_number.h"
#include "core/round_to_float32.h"
#include "core/summary_checks.h"
#include "logic/calculator_field_table.h"

namespace antenna {

CalculatorButtons::CalculatorButtons(Program program, CalculatorFields& fields,
                                     ReportSink& reports)
    : program_(program), fields_(fields), reports_(reports) {}

void CalculatorButtons::Button1Click() {
  // The perimeter is never caught, in either program: a bad side or an
  // extended overflow reaches the default error report.
  perimeterSteps();
}

void CalculatorButtons::Button2Click() { route(&CalculatorButtons::coilSteps); }
void CalculatorButtons::BitBtn1Click() { route(&CalculatorButtons::matchingSteps); }
void CalculatorButtons::Button5Click() { route(&CalculatorButtons::transferSteps); }

void CalculatorButtons::Button6Click() {
  if (program_ != Program::DesignTool)
    throw std::logic_error("Button6Click: the compact calculator has no resonance check");
  route(&CalculatorButtons::resonanceSteps);
}

void CalculatorButtons::Button3Click() { route(&CalculatorButtons::qualitySteps); }

void CalculatorButtons::route(Steps steps) {
  if (program_ != Program::DesignTool) {
    (this->*steps)();
    return;
  }
  try {
    (this->*steps)();
  } catch (...) {
    // Whatever went wrong (typing error, placeholder, zero divisor or
    // something unforeseen), the user gets the same prompt and the window
    // goes on; the next click must start from the same arithmetic as the
    // first one after start-up.
    resetArithmetic();
    reports_.showFixedPrompt(kFixedPromptText);
  }
}

void CalculatorButtons::perimeterSteps() {
  long double p = 0;
  if (fields_.shape() == CoilShape::Rectangular) {
    long double a = extended(field::kOutlineSideA);
    long double b = extended(field::kOutlineSideB);
    p = coilPerimeter(CoilShape::Rectangular, a, b, 0.0L);
  } else {
    long double d = extended(field::kOutlineDiameter);
    p = coilPerimeter(CoilShape::Circular, 0.0L, 0.0L, d);
  }
  write(field::kPerimeter, formatGeneral(p));
}

void CalculatorButtons::coilSteps() {
  CoilInputs in;
  in.turns = quantity(field::kTurns);
  in.perimeter = quantity(field::kPerimeter);
  in.width = quantity(field::kTraceWidth);
  in.thickness = quantity(field::kCopperThickness);
  in.shape = fields_.shape();
  // Rant is on screen before the inductance step can fault.
  write(field::kRant, formatGeneral(coilResistance(in)));
  write(field::kLant, formatGeneral(coilInductance(in)));
}

void CalculatorButtons::matchingSteps() {
  // Lant is read first, so it is the text a report names when both are bad.
  float lant = quantity(field::kLant);
  float rant = quantity(field::kRant);
  float rext = matchingRext(lant, rant);
  write(field::kRext, formatGeneral(rext));
  float cs = matchingCs(lant, rant, rext);
  write(field::kCs, formatGeneral(cs));
  float cp = matchingCp(lant, cs);
  write(field::kCp, formatGeneral(cp));
}

void CalculatorButtons::transferSteps() {
  // All five are parsed before anything is written: a bad source leaves the
  // whole summary as it was.
  float rant = quantity(field::kRant);
  float lant = quantity(field::kLant);
  float rext = quantity(field::kRext);
  float cs = quantity(field::kCs);
  float cp = quantity(field::kCp);
  auto texts = summaryTransfer(rant, lant, rext, cs, cp);
  write(field::kSummaryRant, std::move(texts[0]));
  write(field::kSummaryLant, std::move(texts[1]));
  write(field::kSummaryRe, std::move(texts[2]));
  write(field::kSummaryCs, std::move(texts[3]));
  write(field::kSummaryCp, std::move(texts[4]));
}

void CalculatorButtons::resonanceSteps() {
  check(field::kSummaryRant);  // Rant is not used, but a non-number still fails the click
  float lant = quantity(field::kSummaryLant);
  float cs = quantity(field::kSummaryCs);
  float cp = quantity(field::kSummaryCp);
  float fr = resonanceFrequency(lant, cs, cp);
  write(field::kResonance, formatFixed2(fr));
  write(field::kDeviation, formatFixed2(resonanceDeviation(fr)) + "%");
}

void CalculatorButtons::qualitySteps() {
  float rant = quantity(field::kSummaryRant);
  float lant = quantity(field::kSummaryLant);
  float re = quantity(field::kSummaryRe);
  float q = 0;
  if (program_ == Program::DesignTool) {
    check(field::kSummaryCs);
    check(field::kSummaryCp);
    // The two-decimal Fr on screen, not the unrounded frequency.
    float fr = quantity(field::kResonance);
    q = qEstimate(rant, lant, re, fr);
  } else {
    q = qEstimate(rant, lant, re);
  }
  write(field::kQuality, formatFixed2(q));
}

long double CalculatorButtons::extended(CalculatorField field) const {
  return parseFieldNumber(fields_.text(field));
}

float CalculatorButtons::quantity(CalculatorField field) const {
  return roundToFloat32(parseFieldNumber(fields_.text(field)));
}

void CalculatorButtons::check(CalculatorField field) const {
  (void)parseFieldNumber(fields_.text(field));
}

void CalculatorButtons::write(CalculatorField field, std::string text) {
  fields_.setText(field, std::move(text));
}

}  // namespace antenna
