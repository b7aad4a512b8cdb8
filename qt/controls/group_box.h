#pragma once
// A group box: a frame with a caption. Controls inside it are placed from its
// top-left corner (the caption's row included), not from below the caption.
// Radio buttons inside one group box exclude each other; radio buttons in
// different group boxes are independent.
//   GroupBox g(page);  g.setGeometry(440, 48, 153, 81);
//   RadioButton r1(&g), r2(&g);  r1.setChecked(true);  r2.click();
//   r1.isChecked() -> false
#include <QGroupBox>
#include <QRadioButton>

namespace antenna::qt {

class GroupBox : public QGroupBox {
  Q_OBJECT
 public:
  explicit GroupBox(QWidget* parent = nullptr);
};

class RadioButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit RadioButton(QWidget* parent = nullptr);
};

}  // namespace antenna::qt
