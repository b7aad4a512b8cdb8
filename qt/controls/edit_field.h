#pragma once
// A one-line edit field, always 21 px high and always editable: result fields
// are ordinary fields the user may type over. It holds at most
// forms::kFieldTextLimit characters, as the Windows fields do.
//   EditField e(page);  e.setGeometry(520, 24, 73, 40);
//   e.height() -> 21
//
// Ctrl+V or Shift+Insert with no text on the clipboard (nothing copied yet,
// or only a picture) changes nothing; the toolkit's own paste would delete
// the selected text and put nothing in its place.
#include <QLineEdit>

#include "forms/layout_rows.h"

namespace antenna::qt {

class EditField : public QLineEdit {
  Q_OBJECT
 public:
  static constexpr int kHeight = forms::kEditFieldHeight;
  explicit EditField(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace antenna::qt
