#pragma once
// Layout tables on Qt: window and page code declares its controls as one row
// each (forms/layout_rows.h), in creation order, and buildLayout creates them.
//
//   buildLayout(page, kRows);
//   control<EditField>(page, "Edit1")->text() -> "Edit1"
//
// The rows' guarantees (geometry, z-order, tab order) are listed in
// forms/layout_rows.h; here each control's objectName is the row's name.
#include <QFont>
#include <QString>
#include <QWidget>
#include <span>
#include <stdexcept>
#include <vector>

#include "forms/layout_rows.h"

namespace antenna::qt {

// The Qt font a label's look asks for: the typeface's font at the look's
// pixel size, weight and underline.
QFont qtFont(const forms::FontLook& look);

// Creates the rows' controls on `parent`, in row order. Returns the windowed
// controls in tab order (containers' controls after their container), the
// order in which they are chained for the Tab key.
std::vector<QWidget*> buildLayout(QWidget* parent, std::span<const forms::ControlRow> rows);

// Gives each caption row's control, found under `root`, its accessible name
// (or, for a value label, description) and its unit as description. A name that
// finds no control is a programming error: std::logic_error.
void nameByCaptions(const QWidget* root, std::span<const forms::CaptionRow> rows);

// Chains focus in the given order (QWidget::setTabOrder pairwise).
void chainTabOrder(const std::vector<QWidget*>& order);

// The named control of type T under root. Missing or of another type: std::logic_error,
// so a misspelt name fails at once and not as a null pointer later.
template <class T>
T* control(const QObject* root, const char* name) {
  T* found = root->findChild<T*>(QString::fromUtf8(name));
  if (!found) throw std::logic_error(std::string("no control named ") + name);
  return found;
}

}  // namespace antenna::qt
