/*
 * Clears the autoDefault property that QPushButton otherwise turns on inside a QDialog.
 */
#include "qt/controls/push_button.h"

namespace antenna::qt {

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setDefault(false);
}

}  // namespace antenna::qt
