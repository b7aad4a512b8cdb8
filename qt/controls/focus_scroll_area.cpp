#include "qt/controls/focus_scroll_area.h"

#include <QScrollBar>

namespace antenna::qt {
namespace {

// Room kept beside a control brought into view, so its frame is not flush
// with the window's edge.
constexpr int kRoom_px = 4;

}  // namespace

void FocusScrollArea::showWhole(QWidget* control) {
  if (control == nullptr || widget() == nullptr || !widget()->isAncestorOf(control)) return;
  const QRect inContent(control->mapTo(widget(), QPoint(0, 0)), control->size());
  const QRect wanted = inContent.adjusted(-kRoom_px, -kRoom_px, kRoom_px, kRoom_px);
  const QSize view = viewport()->size();
  auto scrollTo = [](QScrollBar* bar, int start, int end, int length) {
    int value = bar->value();
    if (end - value > length) value = end - length;
    if (start < value) value = start;  // the start wins when the control is larger than the view
    bar->setValue(value);
  };
  scrollTo(horizontalScrollBar(), wanted.left(), wanted.right() + 1, view.width());
  scrollTo(verticalScrollBar(), wanted.top(), wanted.bottom() + 1, view.height());
}

bool FocusScrollArea::focusNextPrevChild(bool next) {
  // As the toolkit's scroll area, which moves the focus through the window,
  // but showing the whole control rather than its text cursor.
  if (!QWidget::focusNextPrevChild(next)) return false;
  showWhole(focusWidget());
  return true;
}

}  // namespace antenna::qt
