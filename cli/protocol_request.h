#pragma once
// {"request":"protocol","Q":35}: the Q against each protocol's limit, from the
// built-in table (ISO/IEC 14443 Type A at 106..848 kbit/s, ISO/IEC 15693) or a
// table of the user's own ("limits": [{"name":..., "max_Q":...} or
// {"name":..., "fall_time_us":...}, ...]), or the reference pages' presets
// ("table":"reference").
//   {"request":"protocol","Q":35}
//   -> {"checks":[{"limit":"ISO/IEC 14443 A 106 kbit/s","Q":35,"max_Q":33.5,
//                  "within":false,"basis":"..."},...]}
#include <nlohmann/json.hpp>

#include "cli/request_keys.h"

namespace antenna::cli {

nlohmann::ordered_json answerProtocolRequest(RequestKeys& keys);

}  // namespace antenna::cli
