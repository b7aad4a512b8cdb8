#pragma once
// The two programs that share the calculator pages. They differ in start
// texts, in the summary page's checks and in how a failed click is reported.

namespace antenna {

enum class Program {
  DesignTool,         // antenna_design_tool: resonance check, fixed prompt on failure
  CompactCalculator,  // antenna_calculator: Q at 13.56 MHz, every failure uncaught
};

}  // namespace antenna
