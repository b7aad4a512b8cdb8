#pragma once
// The two programs that share the calculator pages. They differ in start
// texts, in the summary page's checks and in how a failed click is reported.
//
// Every table whose rows not both programs have (the field table, the button
// table, the summary page's rows and captions) says which have a row the same
// way, with a Programs:
//   includes(Programs::DesignToolOnly, Program::CompactCalculator) -> false

namespace antenna {

enum class Program {
  DesignTool,         // antenna_design_tool: resonance check, fixed prompt on failure
  CompactCalculator,  // antenna_calculator: Q at 13.56 MHz, every failure uncaught
};

// Which programs have a table's row.
enum class Programs { Both, DesignToolOnly, CompactCalculatorOnly };

constexpr bool includes(Programs programs, Program program) {
  switch (programs) {
    case Programs::DesignToolOnly:
      return program == Program::DesignTool;
    case Programs::CompactCalculatorOnly:
      return program == Program::CompactCalculator;
    case Programs::Both:
      break;
  }
  return true;
}

}  // namespace antenna
