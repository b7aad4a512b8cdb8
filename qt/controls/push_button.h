#pragma once
// A push button. The classic bitmap button without a glyph looks and acts the
// same, so both kinds are this class.
//
// It is never an "auto default" button: Enter in an edit field next to it
// must not press it behind the user's back.
#include <QPushButton>

namespace antenna::qt {

class PushButton : public QPushButton {
  Q_OBJECT
 public:
  explicit PushButton(QWidget* parent = nullptr);
};

}  // namespace antenna::qt
