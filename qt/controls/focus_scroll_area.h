#pragma once
// A scroll area that brings the control the Tab key reaches wholly into
// view. The toolkit's own scroll area shows only an edit's text cursor, so
// an empty field reached by Tab in a small window stayed cut at its right
// or bottom edge, frame and all.
#include <QScrollArea>

namespace antenna::qt {

class FocusScrollArea : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;

  // Scrolls as little as shows `control` (inside the content) whole with a
  // few pixels around it; a control larger than the view shows its top left.
  void showWhole(QWidget* control);

 protected:
  bool focusNextPrevChild(bool next) override;
};

}  // namespace antenna::qt
