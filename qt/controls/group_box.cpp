#include "qt/controls/group_box.h"

namespace antenna::qt {

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent) { setCheckable(false); }

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent) {
  // Siblings exclude each other, which is what a group box needs.
  setAutoExclusive(true);
}

}  // namespace antenna::qt
