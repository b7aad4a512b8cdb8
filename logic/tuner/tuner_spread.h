#pragma once
// The yield of the parts on the board: a seeded Monte Carlo run (1,000 trials
// by default, uniform within each tolerance) over every fitted part, each half
// of a pair on its own, and the coil's L and R, judged against the tuning
// window at the carrier. The same inputs give the same trials bit for bit.
//   typical road, E24 pairs with their 5 % grade, coil L +-2 %, R +-10 %
//     -> a yield of some 16 % (docs/tuning-engine.md: 0.157 for 10,000 trials)
#include <array>
#include <optional>
#include <string>

#include "logic/tuner/tuner_inputs.h"
#include "logic/tuner/tuner_results.h"
#include "rf/monte_carlo_spread.h"
#include "rf/network_outcome.h"

namespace antenna::tuner {

struct SpreadRun {
  std::optional<rf::MonteCarloSpread> spread;  // every trial's outcome kept
  MissingSpread missing;                       // why there is none
};

SpreadRun runSpread(const TunerInputs& inputs, const std::array<PartResult, 3>& parts,
                    const rf::Network& nominal, const rf::NetworkOutcome& outcome);

}  // namespace antenna::tuner
