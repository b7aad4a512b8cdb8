#include "pages/logic/calculator_buttons.h"

#include <stdexcept>

#include "core/arithmetic_environment.h"
#include "core/coil.h"
#include "core/format_fixed2.h"
#include "core/format_general.h"
#include "core/matching_network.h"
#include "core/parse_field_number.h"
#include "core/round_to_float32.h"
#include "core/summary_checks.h"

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
    long double a = extended("Edit15");
    long double b = extended("Edit16");
    p = coilPerimeter(CoilShape::Rectangular, a, b, 0.0L);
  } else {
    long double d = extended("Edit17");
    p = coilPerimeter(CoilShape::Circular, 0.0L, 0.0L, d);
  }
  write("Edit2", formatGeneral(p));
}

void CalculatorButtons::coilSteps() {
  CoilInputs in;
  in.turns = quantity("Edit1");
  in.perimeter = quantity("Edit2");
  in.width = quantity("Edit3");
  in.thickness = quantity("Edit4");
  in.shape = fields_.shape();
  // Rant is on screen before the inductance step can fault.
  write("Edit5", formatGeneral(coilResistance(in)));
  write("Edit6", formatGeneral(coilInductance(in)));
}

void CalculatorButtons::matchingSteps() {
  // Lant is read first, so it is the text a report names when both are bad.
  float lant = quantity("Edit6");
  float rant = quantity("Edit5");
  float rext = matchingRext(lant, rant);
  write("Edit7", formatGeneral(rext));
  float cs = matchingCs(lant, rant, rext);
  write("Edit8", formatGeneral(cs));
  float cp = matchingCp(lant, cs);
  write("Edit9", formatGeneral(cp));
}

void CalculatorButtons::transferSteps() {
  // All five are parsed before anything is written: a bad source leaves the
  // whole summary as it was.
  float rant = quantity("Edit5");
  float lant = quantity("Edit6");
  float rext = quantity("Edit7");
  float cs = quantity("Edit8");
  float cp = quantity("Edit9");
  auto texts = summaryTransfer(rant, lant, rext, cs, cp);
  write("Edit10", std::move(texts[0]));
  write("Edit11", std::move(texts[1]));
  write("Edit12", std::move(texts[2]));
  write("Edit13", std::move(texts[3]));
  write("Edit14", std::move(texts[4]));
}

void CalculatorButtons::resonanceSteps() {
  check("Edit10");  // Rant is not used, but a non-number still fails the click
  float lant = quantity("Edit11");
  float cs = quantity("Edit13");
  float cp = quantity("Edit14");
  float fr = resonanceFrequency(lant, cs, cp);
  write("Label34", formatFixed2(fr));
  write("Label33", formatFixed2(resonanceDeviation(fr)) + "%");
}

void CalculatorButtons::qualitySteps() {
  float rant = quantity("Edit10");
  float lant = quantity("Edit11");
  float re = quantity("Edit12");
  float q = 0;
  if (program_ == Program::DesignTool) {
    check("Edit13");
    check("Edit14");
    // The two-decimal Fr on screen, not the unrounded frequency.
    float fr = quantity("Label34");
    q = qEstimate(rant, lant, re, fr);
  } else {
    q = qEstimate(rant, lant, re);
  }
  write("Label27", formatFixed2(q));
}

long double CalculatorButtons::extended(std::string_view field) const {
  return parseFieldNumber(fields_.text(field));
}

float CalculatorButtons::quantity(std::string_view field) const {
  return roundToFloat32(parseFieldNumber(fields_.text(field)));
}

void CalculatorButtons::check(std::string_view field) const {
  (void)parseFieldNumber(fields_.text(field));
}

void CalculatorButtons::write(std::string_view field, std::string text) {
  fields_.setText(field, std::move(text));
}

}  // namespace antenna
