#include "ui/group_box.h"

namespace antenna::ui {

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent) { setCheckable(false); }

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent) {
  // Siblings exclude each other, which is what a group box needs.
  setAutoExclusive(true);
}

}  // namespace antenna::ui
