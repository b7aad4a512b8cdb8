/*
 * Fixes the height here, so a later setGeometry changes only place and width.
 */
#include "ui/edit_field.h"

namespace antenna::ui {

EditField::EditField(QWidget* parent) : QLineEdit(parent) {
  setFixedHeight(kHeight);
}

}  // namespace antenna::ui
