#include "ui/form_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/accessible_controls.h"

namespace antenna::ui {

FormLabel::FormLabel(QWidget* parent) : QWidget(parent) {
  installAccessibleControls();
  // Painted on the parent: whatever is beneath shows around the glyphs.
  setAutoFillBackground(false);
  fitToCaption();
}

void FormLabel::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  fitToCaption();
  update();
  announceNameChange(this);
}

void FormLabel::setAutoSize(bool on) {
  autoSize_ = on;
  fitToCaption();
}

void FormLabel::setTextColour(const QColor& colour) {
  foreground_ = colour;
  update();
}

QColor FormLabel::textColour() const {
  return foreground_.isValid() ? foreground_ : palette().color(QPalette::WindowText);
}

void FormLabel::setBackgroundColour(const QColor& colour) {
  background_ = colour;
  update();
}

int FormLabel::baseline() const { return QFontMetrics(font()).ascent(); }

int FormLabel::lineHeight() const {
  const QFontMetrics metrics(font());
  // An underlined caption's rule may sit lower than the font's descent.
  const int below = std::max(metrics.descent(), metrics.underlinePos() + metrics.lineWidth());
  const int height = metrics.ascent() + below;
  // The window font's line on the classic desktop is 13 px whatever face
  // stands in for it (a stand-in at 11 px may measure 12), and the layout
  // tables space their rows for that line; the extra row goes below the
  // baseline, where descenders and underlines need it.
  if (font().pixelSize() == kWindowFontPixelSize) return std::max(height, kWindowLineHeight);
  return height;
}

QSize FormLabel::captionSize() const {
  // The advance of the whole caption includes glyphs taken from fallback
  // fonts (Chinese in a Latin face), which is what is painted.
  return {QFontMetrics(font()).horizontalAdvance(text_), lineHeight()};
}

void FormLabel::fitToCaption() {
  if (autoSize_) resize(captionSize());
}

void FormLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) fitToCaption();
  QWidget::changeEvent(event);
}

void FormLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (background_.isValid()) painter.fillRect(rect(), background_);
  painter.setPen(textColour());
  painter.setFont(font());
  // Drawn at a point, not in a rectangle: laid out in a rectangle, a caption
  // that mixes Chinese and Latin takes the taller line of the Chinese fallback
  // and its baseline drops about 2 px, cutting descenders and underlines at the
  // label's bottom. Every glyph, from whichever font, sits on the primary
  // font's baseline, as on the classic desktop.
  painter.drawText(QPoint(0, baseline()), text_);
}

void FormLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = clickable_ && event->button() == Qt::LeftButton;
  QWidget::mousePressEvent(event);
}

void FormLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  pressed_ = false;
  QWidget::mouseReleaseEvent(event);
  if (click) emit clicked();
}

}  // namespace antenna::ui
