/*
 * Lists the focusable controls by a depth-first walk over the arrangement tree. An item is handled
 * before its children and children in their stored order, so moving an item in the arrangement
 * moves its Tab stop. The control table decides only whether a name takes the focus; its own order
 * plays no part.
 */
#include "forms/tuner/tab_order.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace antenna::forms::tuner {
namespace {

// Appends to the caller's list, so one vector gathers the whole tree across the recursive calls.
void walk(const Item& item, std::span<const ControlRow> controls,
          std::vector<std::string_view>& order) {
  // Unnamed items exist only to lay out others. They skip the lookup but not the descent below.
  if (!item.control.empty()) {
    const auto row = std::find_if(controls.begin(), controls.end(),
                                  [&](const ControlRow& r) { return r.name == item.control; });
    if (row == controls.end()) {
      throw std::logic_error("the arrangement names \"" + std::string(item.control) +
                             "\", which no control row describes");
    }
    // Stores the row's name and not the item's, so the views returned depend on the control table
    // and not on the arrangement's lifetime.
    if (takesFocus(row->kind)) order.push_back(row->name);
  }
  // Children are visited whether or not the parent takes the focus, which is how controls inside a
  // group frame are reached.
  for (const Item& child : item.children) walk(child, controls, order);
}

}  // namespace

std::vector<std::string_view> tabOrder(const Arrangement& arrangement,
                                       std::span<const ControlRow> controls) {
  std::vector<std::string_view> order;
  walk(arrangement, controls, order);
  return order;
}

}  // namespace antenna::forms::tuner
