/*
 * Lays out tabs exactly as wide as their captions plus a fixed padding, and paints them itself:
 * the style draws each tab's shape, this code its caption and focus frame. tabSizeHint sets both
 * the real layout and the total from tabsWidth, so the two agree.
 */
#include "qt/controls/classic_tab_bar.h"

#include <QFontMetrics>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace antenna::qt {

ClassicTabBar::ClassicTabBar(int rowHeight, QWidget* parent)
    : QTabBar(parent), rowHeight_(rowHeight) {
  // Tabs are neither stretched nor shortened to fit; a row too long for the bar gets scroll
  // buttons.
  setDrawBase(false);
  setExpanding(false);
  setElideMode(Qt::ElideNone);
  setUsesScrollButtons(true);
}

QSize ClassicTabBar::tabSizeHint(int index) const {
  return {fontMetrics().horizontalAdvance(tabText(index)) + kTabPadding, rowHeight_};
}

int ClassicTabBar::tabsWidth() const {
  int total = 0;
  for (int i = 0; i < count(); ++i) total += tabSizeHint(i).width();
  return total;
}

void ClassicTabBar::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  const int selected = currentIndex();
  auto drawTab = [&](int index) {
    QStyleOptionTab option;
    initStyleOption(&option, index);
    if (!option.rect.intersects(rect())) return;
    painter.drawControl(QStyle::CE_TabBarTabShape, option);
    // The raised, selected tab carries its caption up with it.
    QRect textRect = option.rect;
    if (index != selected) {
      // With a vertical shift of 2, an unselected caption sits 2 px lower than the selected one.
      textRect.translate(style()->pixelMetric(QStyle::PM_TabBarTabShiftHorizontal, &option, this),
                         style()->pixelMetric(QStyle::PM_TabBarTabShiftVertical, &option, this));
    }
    painter.setPen(palette().color(isTabEnabled(index) ? QPalette::Active : QPalette::Disabled,
                                   QPalette::WindowText));
    // Without TextShowMnemonic an ampersand is drawn as it stands, matching the raw text that
    // tabSizeHint measures.
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip,
                     tabText(index));
    if (index == selected && hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = textRect.adjusted(3, 3, -3, -3);
      painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
  };
  // The selected tab last: it overlaps its neighbours' edges.
  for (int i = 0; i < count(); ++i) {
    if (i != selected) drawTab(i);
  }
  // An empty bar has current index -1.
  if (selected >= 0) drawTab(selected);
}

}  // namespace antenna::qt
