#pragma once
// The engine's checks (validate() in rf/) name quantities by their SI fields,
// "coil.L_H" or "from_Hz"; a request names them by its keys, "coil.L_nH" or
// "from_MHz". A refusal from the engine reaches the user in the request's
// words, with the value in the key's unit:
//   rf: coil.L_H must be positive and finite (got 0)
//   ->  "network.coil.L_nH" must be positive and finite (got 0)
// The request's own checks come first and catch nearly everything; these are
// the engine's last word, so nothing it refuses is reported in names the user
// never wrote.
#include <string>
#include <string_view>
#include <vector>

#include "rf/input_check.h"

namespace antenna::cli {

struct EngineName {
  std::string quantity;  // the engine's name
  std::string key;       // the request's key, with its path
  double unit = 1;       // the key's unit in SI
};

class EngineNames {
 public:
  // The circuit and its parts ("coil.L_H", "emc.C0_F", "parts.C1_F", ...)
  // under `path` ("" at the top of the request, "network" inside it).
  EngineNames& network(std::string_view path);
  // The match target (Z_ohm, Q, f0_Hz -> f_MHz).
  EngineNames& matchTarget();
  // A sweep's range and options (from_Hz, to_Hz, points, reference_ohm, ...).
  EngineNames& sweep();
  // A tuning window under `path` ("window").
  EngineNames& window(std::string_view path);

  // Throws RequestError when `check` holds a refusal.
  void require(const rf::InputCheck& check) const;

 private:
  EngineNames& add(std::string quantity, std::string key, double unit);
  std::vector<EngineName> names_;
};

}  // namespace antenna::cli
