#include "ui/form_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace antenna::ui {

FormLabel::FormLabel(QWidget* parent) : QWidget(parent) {
  // Painted on the parent: whatever is beneath shows around the glyphs.
  setAutoFillBackground(false);
  fitToCaption();
}

void FormLabel::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  fitToCaption();
  update();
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

QSize FormLabel::captionSize() const {
  const QFontMetrics metrics(font());
  return {metrics.horizontalAdvance(text_), metrics.height()};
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
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text_);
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
