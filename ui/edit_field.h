#pragma once
// A one-line edit field, always 21 px high and always editable: result fields
// are ordinary fields the user may type over.
//   EditField e(page);  e.setGeometry(520, 24, 73, 40);
//   e.height() -> 21
#include <QLineEdit>

#include "ui/layout_rows.h"

namespace antenna::ui {

class EditField : public QLineEdit {
  Q_OBJECT
 public:
  static constexpr int kHeight = kEditFieldHeight;
  explicit EditField(QWidget* parent = nullptr);
};

}  // namespace antenna::ui
