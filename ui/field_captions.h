#pragma once
// The caption that names an edit field for a screen reader: the label that
// stands before the field on its line. The tables place each field's caption
// to its left, on the same line, within the same container:
//   Edit1 (520, 24)               <- Label7 "有效圈数N:" (440, 24)
//   Edit12 (558, 96), compact     <- Label18 "(Re1||Re2)(R)=" (480, 104)
//   Edit16 (104, 24) in GroupBox1 <- Label22 "X" (96, 32)
//   Edit15 (48, 24) in GroupBox1  -> none: only a radio button stands before it
//   Edit8 (400, 200)              <- Label14 "Cs=" (344, 192), not Label15 "Cp=" (344, 216)
// Of the labels that start left of the field and share some of its height,
// the one starting nearest to the field; between labels starting at the same
// place, the one whose top is nearest to the field's.
#include <span>
#include <string_view>

#include "ui/layout_rows.h"

namespace antenna::ui {

inline const ControlRow* captionLabelOf(std::span<const ControlRow> rows, const ControlRow& field) {
  const auto sameContainer = [&](const ControlRow& row) {
    if (row.container == nullptr || field.container == nullptr) {
      return row.container == field.container;
    }
    return std::string_view(row.container) == field.container;
  };
  const int fieldBottom = field.top + kEditFieldHeight;
  const auto topDistance = [&](const ControlRow& row) {
    return row.top > field.top ? row.top - field.top : field.top - row.top;
  };
  const ControlRow* best = nullptr;
  for (const ControlRow& row : rows) {
    if (row.kind != ControlKind::Label || !sameContainer(row)) continue;
    const bool before = row.left < field.left;
    const bool sharesLine = row.top < fieldBottom && row.top + row.height > field.top;
    if (!before || !sharesLine) continue;
    if (best == nullptr || row.left > best->left ||
        (row.left == best->left && topDistance(row) < topDistance(*best))) {
      best = &row;
    }
  }
  return best;
}

}  // namespace antenna::ui
