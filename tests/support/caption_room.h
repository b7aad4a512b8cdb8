#pragma once
// The caption rule of both windows: no caption that sizes itself (a label's,
// a radio button's) has ink under a control that lies above it, and every
// caption lies whole inside its parent.
//
// A caption's ink, and what a control above it paints, are found by painting
// each alone on a transparent image, so whatever font and style actually draw
// them are what is measured.
// "Above" is the toolkit's stacking: at the nearest parent the two controls
// share, the one whose branch comes later is painted later. Controls on
// different pages of a notebook never meet, and a hidden control covers
// nothing.
//
//   for (const QString& fault : captionRoomFaults(form)) qWarning() << fault;
//   -> "Label20 \"(Cs1||Cs2)(pF)=\" ink x 480..558, y 131..141 runs under Edit13"
// captionRoomFaultsAlongTheRoad checks a window as it opens and again once
// the given buttons have written their values into the value labels.
#include <QImage>
#include <QRadioButton>
#include <QStringList>
#include <QStyleOptionButton>
#include <QWidget>
#include <initializer_list>
#include <optional>

#include "qt/controls/form_label.h"
#include "qt/controls/tabbed_notebook.h"
#include "tests/support/window_driver.h"

namespace window_test {

// What a widget paints by itself, children included, on a transparent image
// of its size; its background only when it fills it on screen too.
inline QImage paintedAlone(QWidget* widget) {
  QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QWidget::RenderFlags flags = QWidget::DrawChildren;
  if (widget->autoFillBackground()) flags |= QWidget::DrawWindowBackground;
  widget->render(&image, QPoint(), QRegion(), flags);
  return image;
}

// Bounding box of the painted pixels of `image` inside `area`, or nothing.
inline std::optional<QRect> inkIn(const QImage& image, const QRect& area) {
  QRect ink;
  const QRect inside = area & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (qAlpha(image.pixel(x, y)) != 0) ink |= QRect(x, y, 1, 1);
    }
  }
  if (ink.isNull()) return std::nullopt;
  return ink;
}

// The area of a widget that holds its self-sized caption, in the widget's
// coordinates; nothing for a widget without one (a fixed-size label keeps
// the box it was given, and may cut its caption).
inline std::optional<QRect> captionArea(QWidget* widget) {
  if (auto* label = qobject_cast<antenna::qt::FormLabel*>(widget)) {
    if (!label->autoSize()) return std::nullopt;
    return label->rect();
  }
  if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
    QStyleOptionButton option;
    option.initFrom(radio);
    option.text = radio->text();
    const QRect text = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    return QRect(text.left(), 0, radio->width() - text.left(), radio->height());
  }
  return std::nullopt;
}

// Whether some pixel is painted in both images, each placed at its offset.
inline bool paintedPixelsMeet(const QImage& a, QPoint aAt, const QRect& aArea, const QImage& b,
                              QPoint bAt) {
  const QRect both = aArea.translated(aAt) & QRect(bAt, b.size());
  for (int y = both.top(); y <= both.bottom(); ++y) {
    for (int x = both.left(); x <= both.right(); ++x) {
      if (qAlpha(a.pixel(x - aAt.x(), y - aAt.y())) != 0 &&
          qAlpha(b.pixel(x - bAt.x(), y - bAt.y())) != 0) {
        return true;
      }
    }
  }
  return false;
}

// The child of `ancestor` whose branch holds `widget`.
inline QWidget* branchOf(QWidget* ancestor, QWidget* widget) {
  while (widget && widget->parentWidget() != ancestor) widget = widget->parentWidget();
  return widget;
}

// Whether `other` is painted over `widget`; false when either holds the other
// or they stand on different pages of a notebook (the notebook's pages are
// its children, one shown at a time).
inline bool liesAbove(QWidget* other, QWidget* widget) {
  if (other->isAncestorOf(widget) || widget->isAncestorOf(other)) return false;
  QWidget* shared = widget->parentWidget();
  while (shared && !shared->isAncestorOf(other)) shared = shared->parentWidget();
  if (!shared || qobject_cast<antenna::qt::TabbedNotebook*>(shared)) return false;
  const QObjectList& stack = shared->children();  // painted in this order
  return stack.indexOf(branchOf(shared, other)) > stack.indexOf(branchOf(shared, widget));
}

inline QString describe(QWidget* widget, const QRect& ink) {
  const auto* label = qobject_cast<antenna::qt::FormLabel*>(widget);
  const auto* radio = qobject_cast<QRadioButton*>(widget);
  const QString caption = label ? label->text() : radio ? radio->text() : QString();
  return QStringLiteral("%1 \"%2\" ink x %3..%4, y %5..%6")
      .arg(widget->objectName(), caption)
      .arg(ink.left())
      .arg(ink.right())
      .arg(ink.top())
      .arg(ink.bottom());
}

// Where the layout itself puts a caption's first column under a control: the
// caption's ink may meet that control in that one column and nowhere else.
struct LayoutTouch {
  const char* caption;
  const char* control;
};
inline constexpr LayoutTouch kLayoutTouches[] = {
    // "X" between the rectangle's sides starts at 96, the last column of
    // Edit15 (48 + 49 - 1), so its first column lies on the field's frame.
    {"Label22", "Edit15"},
};

inline bool layoutTouches(QWidget* caption, QWidget* control) {
  for (const LayoutTouch& touch : kLayoutTouches) {
    if (caption->objectName() == QLatin1String(touch.caption) &&
        control->objectName() == QLatin1String(touch.control)) {
      return true;
    }
  }
  return false;
}

// Every breach of the rule under `window`, one line each; empty when it holds.
// Only named controls count: the pieces a control is made of are part of it.
// A control covers a caption only where it paints: a radio button or a group
// box frame leaves what lies beneath visible around its own ink.
inline QStringList captionRoomFaults(QWidget* window) {
  QStringList faults;
  const QList<QWidget*> controls = window->findChildren<QWidget*>();
  for (QWidget* widget : controls) {
    if (widget->objectName().isEmpty()) continue;
    const std::optional<QRect> area = captionArea(widget);
    if (!area) continue;
    const QImage caption = paintedAlone(widget);
    const std::optional<QRect> ink = inkIn(caption, *area);
    if (!ink) continue;
    // In the parent's coordinates, where its siblings are placed.
    const QRect placed = ink->translated(widget->pos());
    if (!widget->parentWidget()->rect().contains(placed)) {
      faults << describe(widget, placed) + QStringLiteral(" leaves %1")
                                                .arg(widget->parentWidget()->objectName());
    }
    const QPoint captionAt = widget->mapTo(window, QPoint(0, 0));
    const QRect inkOnWindow = ink->translated(captionAt);
    for (QWidget* other : controls) {
      if (other == widget || other->objectName().isEmpty() || other->isHidden()) continue;
      const QPoint otherAt = other->mapTo(window, QPoint(0, 0));
      if (!QRect(otherAt, other->size()).intersects(inkOnWindow)) continue;
      if (!liesAbove(other, widget)) continue;
      const QRect checked = layoutTouches(widget, other) ? ink->adjusted(1, 0, 0, 0) : *ink;
      if (paintedPixelsMeet(caption, captionAt, checked, paintedAlone(other), otherAt)) {
        faults << describe(widget, placed) + QStringLiteral(" runs under ") + other->objectName();
      }
    }
  }
  return faults;
}

// The rule at start, then after clicking `buttons` in order (each must
// succeed), with the values they wrote in place.
inline QStringList captionRoomFaultsAlongTheRoad(QWidget& form,
                                                 std::initializer_list<const char*> buttons) {
  QStringList faults;
  for (const QString& fault : captionRoomFaults(&form)) faults << QStringLiteral("at start: ") + fault;
  for (const char* button : buttons) {
    bool timedOut = false;
    if (!click(form, button, &timedOut).empty() || timedOut) {
      faults << QStringLiteral("%1 reported a failure").arg(QLatin1String(button));
    }
  }
  for (const QString& fault : captionRoomFaults(&form)) faults << QStringLiteral("with values: ") + fault;
  return faults;
}

}  // namespace window_test
