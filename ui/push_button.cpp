/*
 * Turns off autoDefault, so focus alone does not give Enter to this button.
 */
#include "ui/push_button.h"

namespace antenna::ui {

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setDefault(false);
}

}  // namespace antenna::ui
