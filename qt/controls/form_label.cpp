#include "qt/controls/form_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "qt/controls/accessible_controls.h"

namespace antenna::qt {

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

namespace {

constexpr int kUnderlineGap = 1;

QFont withoutUnderline(QFont font) {
  font.setUnderline(false);
  return font;
}

}  // namespace

int FormLabel::lowestDescender() const {
  // The glyphs' outlines, fallback glyphs included: the Chinese face and the
  // Latin one reach to different depths below the shared baseline.
  QPainterPath outlines;
  outlines.addText(QPointF(0, 0), withoutUnderline(font()), text_);
  const int ink = outlines.isEmpty() ? 0 : int(std::ceil(outlines.boundingRect().bottom()));
  return std::max(ink, QFontMetrics(font()).underlinePos());
}

int FormLabel::underlineTop() const {
  // One rule for the whole caption, a clear row below every descender (the
  // smoothed edge of a glyph spills into the row after its outline ends), but
  // never below the caption's line: in the classic 13 px line of the window
  // font there is no row to spare, and the rule takes the last one.
  const int lowest = baseline() + lowestDescender() + kUnderlineGap;
  return std::min(lowest, lineHeight() - QFontMetrics(font()).lineWidth());
}

int FormLabel::lineHeight() const {
  // The window font's line on the classic desktop is 13 px whatever face
  // stands in for it, and the layout tables space their rows for that line:
  // a link label at the foot of a page has exactly 13 px left below it.
  if (font().pixelSize() == kWindowFontPixelSize) return kWindowLineHeight;
  const QFontMetrics metrics(font());
  // An underlined caption's rule lies below its lowest descender.
  const int below = font().underline()
                        ? std::max(metrics.descent(),
                                   lowestDescender() + kUnderlineGap + metrics.lineWidth())
                        : metrics.descent();
  return metrics.ascent() + below;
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
  // The toolkit underlines each font's run at that font's own depth, so a
  // caption of Chinese and Latin got two rules, the Chinese one through the
  // bottom strokes of the ideographs. The label draws a single rule itself.
  painter.setFont(withoutUnderline(font()));
  // Drawn at a point, not in a rectangle: laid out in a rectangle, a caption
  // that mixes Chinese and Latin takes the taller line of the Chinese fallback
  // and its baseline drops about 2 px, cutting descenders and underlines at the
  // label's bottom. Every glyph, from whichever font, sits on the primary
  // font's baseline, as on the classic desktop.
  painter.drawText(QPoint(0, baseline()), text_);
  if (font().underline() && !text_.isEmpty()) {
    const QFontMetrics metrics(font());
    painter.fillRect(QRect(0, underlineTop(), metrics.horizontalAdvance(text_), metrics.lineWidth()),
                     textColour());
  }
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

}  // namespace antenna::qt
