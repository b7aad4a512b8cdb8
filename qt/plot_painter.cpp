/*
 * Paints plot descriptions with QPainter and runs the widget that shows one with a cursor
 * read-out. A rebuild asks the builder for a figure at the widget's size, or on a larger canvas
 * with a scale below 1 when the widget is very small, and then reads the cursor again because the
 * curves under it may have changed. Mouse, keyboard and focus handlers change the cursor through
 * moveCursor, which keeps it in canvas pixels; painting multiplies by the scale to return to
 * widget pixels.
 */
#include "qt/plot_painter.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <exception>
#include <variant>

#include "plot/cursor.h"
#include "qt/controls/bundled_fonts.h"

namespace antenna::qt {

namespace {

bool finite(plot::Point p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

QColor color(plot::Color c) {
  return QColor(c.r, c.g, c.b, c.a);
}

QPen pen(const plot::Stroke& stroke) {
  if (!plot::visible(stroke)) return Qt::NoPen;
  QPen p(color(stroke.color), stroke.width_px, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  const std::vector<double> dashes = plot::dashPattern_px(stroke);
  if (!dashes.empty()) {
    // Qt counts dash lengths in pen widths; the description gives pixels.
    // Flat caps keep the lengths what the SVG writer and GDI+ draw.
    const double width = stroke.width_px > 0 ? stroke.width_px : 1;
    // A 6 px dash on a 2 px stroke becomes 3 pen widths. A width of zero counts as 1, which avoids
    // a division by zero.
    QList<qreal> pattern;
    for (double d : dashes) pattern << d / width;
    p.setDashPattern(pattern);
    p.setCapStyle(Qt::FlatCap);
  }
  return p;
}

QBrush brush(plot::Color fill) {
  return plot::visible(fill) ? QBrush(color(fill)) : QBrush(Qt::NoBrush);
}

void paintPath(QPainter& painter, const plot::Path& path) {
  if (!plot::visible(path.stroke) && !plot::visible(path.fill)) return;
  // A point that is not finite breaks a polyline into runs, as in the SVG
  // writer; a filled shape with a hole in its outline is left out.
  QPainterPath q;
  // True while the previous point was finite. Points A, B, NaN, C, D give two separate lines, A to
  // B and C to D, with nothing drawn across the gap.
  bool inRun = false;
  int drawn = 0;
  for (const plot::Point& p : path.points) {
    if (!finite(p)) {
      if (path.closed) return;
      inRun = false;
      continue;
    }
    if (inRun)
      q.lineTo(p.x, p.y);
    else
      q.moveTo(p.x, p.y);
    inRun = true;
    ++drawn;
  }
  if (drawn < 2) return;
  if (path.closed) q.closeSubpath();
  // The fill goes first, so the inner half of the outline stays visible on top of it.
  if (plot::visible(path.fill)) painter.fillPath(q, brush(path.fill));
  if (plot::visible(path.stroke)) painter.strokePath(q, pen(path.stroke));
}

void paintCircle(QPainter& painter, const plot::Circle& c) {
  if (!finite(c.centre) || !std::isfinite(c.radius_px) || !(c.radius_px > 0)) return;
  if (!plot::visible(c.stroke) && !plot::visible(c.fill)) return;
  painter.setPen(pen(c.stroke));
  painter.setBrush(brush(c.fill));
  painter.drawEllipse(QPointF(c.centre.x, c.centre.y), c.radius_px, c.radius_px);
}

void paintText(QPainter& painter, const plot::Text& t) {
  if (!finite(t.at) || !std::isfinite(t.size_px) || !(t.size_px > 0) || t.text.empty()) return;
  const QString text = QString::fromUtf8(t.text.data(), qsizetype(t.text.size()));
  const QFont font = plotFont(t.size_px, t.bold);
  const double width = QFontMetricsF(font).horizontalAdvance(text);
  double dx = 0;
  // The offset moves the text left of its anchor: for a text 40 px wide, Middle gives -20 and End
  // gives -40.
  if (t.h == plot::HAnchor::Middle) dx = -width / 2;
  if (t.h == plot::HAnchor::End) dx = -width;
  const double dy = plot::baselineShift_em(t.v) * t.size_px;

  painter.save();
  // The origin moves to the anchor before the rotation, so the text turns about its anchor and dx
  // and dy apply along the turned baseline. The save and restore around this keep the rotation
  // away from the next item.
  painter.translate(t.at.x, t.at.y);
  if (std::isfinite(t.rotation_deg) && t.rotation_deg != 0) painter.rotate(t.rotation_deg);
  painter.setFont(font);
  painter.setPen(color(t.color));
  painter.drawText(QPointF(dx, dy), text);
  painter.restore();
}

// Merges the lambdas given to std::visit into one visitor, so an item kind that none of them
// accepts fails to compile.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// The figure shown while a builder fails: the reason, where the chart would be.
plot::Figure errorFigure(QSize size, const std::string& message) {
  plot::Figure f;
  f.width_px = size.width();
  f.height_px = size.height();
  plot::Text t;
  t.at = {f.width_px / 2, f.height_px / 2};
  t.text = message;
  t.color = {160, 0, 0};
  t.h = plot::HAnchor::Middle;
  t.v = plot::VAnchor::Middle;
  f.items.push_back(t);
  return f;
}

}  // namespace

void paintFigure(QPainter& painter, const plot::Figure& figure) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.fillRect(QRectF(0, 0, figure.width_px, figure.height_px), color(figure.background));
  for (const plot::Item& item : figure.items) {
    std::visit(Overloaded{[&](const plot::Path& p) { paintPath(painter, p); },
                          [&](const plot::Circle& c) { paintCircle(painter, c); },
                          [&](const plot::Text& t) { paintText(painter, t); }},
               item);
  }
  painter.restore();
}

QFont plotFont(double size_px, bool bold) {
  loadBundledFonts();
  QFont font;
  font.setFamilies({kBundledLatinFamily, kBundledSansFamily});
  // Qt takes whole pixels; the layout's width estimates err wide, so rounding
  // up a fraction never makes a label collide.
  font.setPixelSize(std::max(1, int(std::lround(size_px))));
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QString cursorReadout(const plot::Figure& figure, QPointF px) {
  const auto readout = plot::readCursor(figure, {px.x(), px.y()});
  if (!readout) return {};
  return QString::fromStdString(plot::describe(figure, *readout));
}

PlotView::PlotView(QWidget* parent) : QWidget(parent) {
  // Without tracking, Qt sends mouse moves only while a button is held.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // Tells Qt not to clear the widget before painting, which is why paintEvent must cover the whole
  // area with white first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlotView::setBuilder(Builder builder) {
  builder_ = std::move(builder);
  rebuild();
}

void PlotView::rebuild() {
  // The chart builders lay out nothing smaller than this canvas.
  constexpr double kSmallestWidth = 200, kSmallestHeight = 150;
  // The tighter side decides: a 100 x 120 widget gives min(1, 0.5, 0.8) = 0.5 and so a 200 x 240
  // canvas, which keeps the widget's proportions.
  scale_ = std::min({1.0, width() / kSmallestWidth, height() / kSmallestHeight});
  const QSize canvas =
      scale_ < 1 ? QSize(int(std::ceil(width() / scale_)), int(std::ceil(height() / scale_)))
                 : size();
  if (!builder_ || width() <= 0 || height() <= 0) {
    scale_ = 1;
    figure_ = {};
    figure_.width_px = width();
    figure_.height_px = height();
  } else {
    try {
      figure_ = builder_(canvas);
    } catch (const std::exception& e) {
      figure_ = errorFigure(canvas, e.what());
    }
  }
  // The cursor keeps its canvas position while the figure beneath it is new. moveCursor returns
  // without a repaint when the text comes out the same, so the update() after it is still needed.
  moveCursor(cursor_);
  update();
}

void PlotView::moveCursor(std::optional<QPointF> px) {
  // Stored before the text is compared, so the arrow keys go on from the newest position even when
  // the read-out does not change.
  cursor_ = px;
  const QString text = px ? cursorReadout(figure_, *px) : QString();
  if (text == readout_) return;
  readout_ = text;
  setAccessibleDescription(readout_);
  update();
  emit readoutChanged(readout_);
}

void PlotView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.save();
  painter.scale(scale_, scale_);
  paintFigure(painter, figure_);
  painter.restore();
  if (!cursor_ || readout_.isEmpty()) return;

  // From here on the painter works in widget pixels again, so the cross lines and the read-out
  // keep their size however far the figure is scaled down.
  const QPointF at = *cursor_ * scale_;
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(QColor(0, 0, 0, 110), 1, Qt::DotLine));
  painter.drawLine(QPointF(at.x(), 0), QPointF(at.x(), height()));
  painter.drawLine(QPointF(0, at.y()), QPointF(width(), at.y()));

  // The read-out in the bottom-left corner, on a pale box so it stays legible
  // over the grid.
  const QFont font = plotFont(11, false);
  painter.setFont(font);
  const QFontMetricsF metrics(font);
  // The 8 px are the box's left offset of 2 plus its 6 px of padding. In a 200 px view the text
  // gets at most 192, and the box ends at the right edge.
  const QString text = metrics.elidedText(readout_, Qt::ElideRight, width() - 8);
  const QRectF box(2, height() - metrics.height() - 6, metrics.horizontalAdvance(text) + 6,
                   metrics.height() + 4);
  painter.fillRect(box, QColor(255, 255, 224, 235));
  painter.setPen(QColor(80, 80, 80));
  painter.drawRect(box);
  painter.setPen(Qt::black);
  painter.drawText(box.adjusted(3, 2, -3, -2), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void PlotView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  rebuild();
}

void PlotView::mouseMoveEvent(QMouseEvent* event) {
  // Widget pixels to canvas pixels: at scale 0.5 the mouse at (50, 40) reads the canvas at (100,
  // 80).
  moveCursor(event->position() / scale_);
}

void PlotView::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  // With the focus the cursor also belongs to the keyboard, so it stays when the mouse leaves.
  if (!hasFocus()) moveCursor(std::nullopt);
}

void PlotView::keyPressEvent(QKeyEvent* event) {
  // With the focus, the arrow keys move the cursor a pixel, ten with Shift,
  // so a keyboard user reads the curves as a mouse user does.
  const double step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
  QPointF delta;
  switch (event->key()) {
    case Qt::Key_Left:
      delta = {-step, 0};
      break;
    case Qt::Key_Right:
      delta = {step, 0};
      break;
    case Qt::Key_Up:
      delta = {0, -step};
      break;
    case Qt::Key_Down:
      delta = {0, step};
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  const double w = figure_.width_px, h = figure_.height_px;
  const QPointF from = cursor_.value_or(QPointF(w / 2, h / 2));
  // Keeps the cursor on the canvas: on one 200 px wide, Shift+Right from 195 stops at 199, not
  // 205. The inner max holds the upper bound at zero or more, since std::clamp needs its bounds in
  // order.
  const QPointF to(std::clamp(from.x() + delta.x(), 0.0, std::max(0.0, w - 1)),
                   std::clamp(from.y() + delta.y(), 0.0, std::max(0.0, h - 1)));
  moveCursor(to);
}

void PlotView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Start the keyboard's cursor in the middle of the first panel.
  if (!cursor_ && !figure_.panels.empty()) {
    const plot::Rect& a = figure_.panels.front().area;
    moveCursor(QPointF(a.x + a.width / 2, a.y + a.height / 2));
  }
}

}  // namespace antenna::qt
