#pragma once
// What a built network shows at one frequency, written into an answer: Zin,
// |Z|, phase, return loss against Za, inside the tuning window, and Fr and Q
// as a sweep from f/2 to 2 f gives them (rf/network_outcome.h), each null with
// its reason when it cannot be given. The parts and spread requests use it
// for the network they build.
#include <nlohmann/json.hpp>

#include "cli/answer_values.h"
#include "rf/network.h"
#include "rf/network_outcome.h"
#include "rf/tuning_window.h"

namespace antenna::cli {

// Why Fr or Q of a nominal network is not there, in words.
std::string missingResonance(const rf::NetworkOutcome& outcome, double f_Hz);
std::string missingQ(const rf::NetworkOutcome& outcome, double f_Hz);

void putNetworkReport(nlohmann::ordered_json& answer, AnswerValues& values,
                      const rf::Network& network, rf::Port port, const rf::TuningWindow& window);

}  // namespace antenna::cli
