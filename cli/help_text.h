#pragma once
// What `antenna_calc --help` prints.
#include <string_view>

namespace antenna::cli {

extern const std::string_view kHelpText;

}  // namespace antenna::cli
