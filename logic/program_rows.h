#pragma once
// The rows of a table that a program has, for tables whose rows say which
// programs have them (a `programs` member) and carry a `name`: the names, in
// table order, worked out when compiling.
//   rowNames<kButtonHandlers, Program::CompactCalculator> -> Button1Click ... Button3Click
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "logic/program.h"

namespace antenna {

template <const auto& table, Program program>
inline constexpr auto rowNames = [] {
  constexpr auto has = [](const auto& row) { return includes(row.programs, program); };
  std::array<std::string_view, static_cast<std::size_t>(std::ranges::count_if(table, has))> names{};
  std::size_t next = 0;
  for (const auto& row : table) {
    if (has(row)) names[next++] = row.name;
  }
  return names;
}();

}  // namespace antenna
