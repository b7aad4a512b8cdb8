#pragma once
// The order the Tab key walks the rows of one layout table, the same in both
// back ends: per parent by the rows' tab order (rows without one after those
// with one, in creation order), a container followed by its own controls;
// labels and picture boxes take no focus.
//   coil page rows -> Edit1 Edit2 Edit3 Button2 Edit4 Edit5 Edit6 GroupBox1
//                     RadioButton1 RadioButton2 Edit15 Edit16 Edit17 Button1 Memo1
#include <algorithm>
#include <climits>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "forms/layout_rows.h"

namespace antenna::forms {

namespace detail {
inline void appendTabOrder(std::span<const ControlRow> rows, const char* container,
                           std::vector<std::size_t>& order) {
  std::vector<std::size_t> own;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ControlRow& row = rows[i];
    if (isGraphicKind(row.kind)) continue;
    const bool same = container == nullptr ? row.container == nullptr
                                           : row.container != nullptr &&
                                                 std::string_view(row.container) == container;
    if (same) own.push_back(i);
  }
  std::stable_sort(own.begin(), own.end(), [&](std::size_t a, std::size_t b) {
    const auto key = [&](std::size_t i) {
      return rows[i].tabOrder == kNoTab ? INT_MAX : rows[i].tabOrder;
    };
    return key(a) < key(b);
  });
  for (std::size_t i : own) {
    order.push_back(i);
    if (rows[i].kind == ControlKind::GroupBox) appendTabOrder(rows, rows[i].name, order);
  }
}
}  // namespace detail

// Indices into `rows`, in the order the Tab key visits them.
inline std::vector<std::size_t> tabOrder(std::span<const ControlRow> rows) {
  std::vector<std::size_t> order;
  detail::appendTabOrder(rows, nullptr, order);
  return order;
}

}  // namespace antenna::forms
