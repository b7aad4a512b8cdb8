#pragma once
// Every field and value label of the calculator, written once: the control's
// object name (which is also the key antenna_calc reads and writes), what it
// holds, its unit and the page it sits on. Code names a field by what it
// holds, `field::kRant`; the object name is for the edges (widgets, JSON keys,
// layout rows).
//
//   field::kRant.name   -> "Edit5"
//   field::kRant.page   -> CalculatorPage::Coil
//   kCalculatorFieldTable[6] is field::kOutlineSideA (Edit15): page order,
//   so the outline of the coil page comes before the matching page's Edit7.
//
// The design tool has every row; the compact calculator has no resonance
// check and lacks the last two (Label34, Label33).
#include <array>
#include <string_view>

namespace antenna {

// The calculator notebook's pages, in tab order.
enum class CalculatorPage { Requirements, Coil, Matching, Summary };

struct CalculatorField {
  const char* name;  // object name and antenna_calc key
  const char* role;  // what it holds
  const char* unit;  // "" when it has none
  CalculatorPage page;

  // Field texts are addressed by object name.
  constexpr operator std::string_view() const { return name; }
};

namespace field {
using enum CalculatorPage;
// Coil page: what is typed, and the coil's own parameters.
inline constexpr CalculatorField kTurns{"Edit1", "N, effective turns", "", Coil};
inline constexpr CalculatorField kPerimeter{"Edit2", "l, perimeter of one turn", "mm", Coil};
inline constexpr CalculatorField kTraceWidth{"Edit3", "D, trace width", "mm", Coil};
inline constexpr CalculatorField kCopperThickness{"Edit4", "t, copper thickness", "mm", Coil};
inline constexpr CalculatorField kRant{"Edit5", "Rant, coil resistance", "Ω", Coil};
inline constexpr CalculatorField kLant{"Edit6", "Lant, coil inductance", "nH", Coil};
inline constexpr CalculatorField kOutlineSideA{"Edit15", "a, rectangle side", "mm", Coil};
inline constexpr CalculatorField kOutlineSideB{"Edit16", "b, rectangle side", "mm", Coil};
inline constexpr CalculatorField kOutlineDiameter{"Edit17", "d, circle diameter", "mm", Coil};
// Matching page: the network that matches the coil to 50 Ω.
inline constexpr CalculatorField kRext{"Edit7", "Rext, damping resistor", "Ω", Matching};
inline constexpr CalculatorField kCs{"Edit8", "Cs, series capacitor", "pF", Matching};
inline constexpr CalculatorField kCp{"Edit9", "Cp, parallel capacitor", "pF", Matching};
// Summary page: the parts actually fitted (two decimals after the transfer).
inline constexpr CalculatorField kSummaryRant{"Edit10", "Rant, fitted", "Ω", Summary};
inline constexpr CalculatorField kSummaryLant{"Edit11", "Lant, fitted", "nH", Summary};
inline constexpr CalculatorField kSummaryRe{"Edit12", "Re, Re1||Re2 fitted", "Ω", Summary};
inline constexpr CalculatorField kSummaryCs{"Edit13", "Cs, Cs1||Cs2 fitted", "pF", Summary};
inline constexpr CalculatorField kSummaryCp{"Edit14", "Cp, Cp1||Cp2 fitted", "pF", Summary};
inline constexpr CalculatorField kQuality{"Label27", "Q, quality estimate", "", Summary};
// Design tool only: the resonance check.
inline constexpr CalculatorField kResonance{"Label34", "Fr, resonant frequency", "MHz", Summary};
inline constexpr CalculatorField kDeviation{"Label33", "deviation of Fr from 13.56 MHz", "%",
                                            Summary};
}  // namespace field

inline constexpr std::array<CalculatorField, 20> kCalculatorFieldTable = {
    field::kTurns,        field::kPerimeter,   field::kTraceWidth,  field::kCopperThickness,
    field::kRant,         field::kLant,        field::kOutlineSideA, field::kOutlineSideB,
    field::kOutlineDiameter, field::kRext,     field::kCs,          field::kCp,
    field::kSummaryRant,  field::kSummaryLant, field::kSummaryRe,   field::kSummaryCs,
    field::kSummaryCp,    field::kQuality,     field::kResonance,   field::kDeviation,
};

}  // namespace antenna
