// The engine's refusals in the request's words: SI field names become the
// request's keys with their paths, and values come back in the key's unit.
// Driven in-process: the request's own checks come first, so no request line
// reaches these.
#include "cli/engine_names.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/request_error.h"
#include "rf/network.h"
#include "rf/sweep.h"
#include "rf/tuning_window.h"

namespace antenna::cli {
namespace {

std::string refusal(const EngineNames& names, const rf::InputCheck& check) {
  try {
    names.require(check);
  } catch (const RequestError& e) {
    return e.what();
  }
  return "";
}

TEST(CliEngineNames, EngineRefusalsSpeakInTheRequestsKeys) {
  rf::Network network{.coil = {1e-6, 0.5, 0}, .parts = {1, 30e-12, 100e-12}};
  EngineNames names;
  names.network("network").sweep().window("window");
  EXPECT_EQ(refusal(names, std::nullopt), "");

  rf::Network no_L = network;
  no_L.coil.L_H = 0;
  EXPECT_EQ(refusal(names, rf::validate(no_L)),
            "\"network.coil.L_nH\" must be positive and finite (got 0)");
  rf::Network negative_C2 = network;
  negative_C2.parts.C2_F = -2e-12;
  EXPECT_EQ(refusal(names, rf::validate(negative_C2)),
            "\"network.C2_pF\" must be zero or positive, and finite (got -2)");
  // A rule that names another quantity names its key too.
  EXPECT_EQ(refusal(names, rf::validate(rf::SweepRange{17e6, 10e6, 701})),
            "\"to_MHz\" must be above \"from_MHz\" (got 10)");
  rf::TuningWindow window;
  window.Z_tolerance_fraction = 1.5;
  // A bound in the engine's unit inside the rule: said in the engine's words.
  EXPECT_EQ(refusal(names, rf::validate(window)),
            "\"window.Z_tolerance_pct\": Z_tolerance_fraction must be below 1 (got 1.5)");
  // A quantity the request has no key for keeps the engine's name.
  EXPECT_EQ(refusal(EngineNames(), rf::InputCheck(rf::InvalidInput{"max_inductance_ratio",
                                                                   "must be above 1", 0.5})),
            "\"max_inductance_ratio\" must be above 1 (got 0.5)");
}

}  // namespace
}  // namespace antenna::cli
