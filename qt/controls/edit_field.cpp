/*
 * Sets a line edit's fixed height and length limit, and stops a paste keystroke that would bring
 * no text.
 */
#include "qt/controls/edit_field.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace antenna::qt {

EditField::EditField(QWidget* parent) : QLineEdit(parent) {
  setFixedHeight(kHeight);
  setMaxLength(forms::kFieldTextLimit);
}

void EditField::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste) && QGuiApplication::clipboard()->text().isEmpty()) {
    // Accepted, so the key does not travel on to the parent widget.
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace antenna::qt
