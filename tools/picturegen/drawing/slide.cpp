/*
 * Paints the fixed look of the guide slides straight onto the caller's QPainter. drawSlideFrame
 * has to come first because it fills the whole picture white; boxes and panels are opaque too, so
 * each goes down before its contents. Functions that change the painter's state restore it before
 * returning, and those that place a title or a formula return its rectangle for laying out what
 * follows.
 */
#include "tools/picturegen/drawing/slide.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

#include "tools/picturegen/drawing/canvas.h"

namespace picturegen {

namespace {

// Our mark: a three-turn rectangular loop, like the coils this tool
// designs, ending in a feed dot, with two field arcs beside it.
void drawLoopMark(QPainter& p, QPointF topLeft) {
  p.save();
  p.translate(topLeft);
  p.setPen(QPen(slide::kSweepBlue, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  QPainterPath loop;
  const qreal step = 4.5;
  loop.moveTo(4, 38);
  for (int turn = 0; turn < 3; ++turn) {
    // Each turn lies one step further in and stops one step short of closing, which leads into the
    // next: turn 0 ends at (8.5, 36), where turn 1 starts up its left side.
    const qreal i = turn * step;
    loop.lineTo(4 + i, 4 + i);
    loop.lineTo(36 - i, 4 + i);
    loop.lineTo(36 - i, 36 - i);
    loop.lineTo(4 + i + step, 36 - i);
  }
  p.drawPath(loop);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 120, 20));
  p.drawEllipse(QPointF(4, 38), 3, 3);
  // The inner end of the loop, (17.5, 27). The factors 3 and 2 follow from the three turns and
  // must change with that count.
  p.drawEllipse(QPointF(4 + 3 * step, 36 - 2 * step), 2.5, 2.5);
  p.setPen(QPen(QColor(230, 120, 20), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (int k = 0; k < 2; ++k) {
    const qreal r = 6 + 5 * k;
    // Qt counts arc angles in sixteenths of a degree from three o'clock, so each arc spans -50° to
    // +50° and bulges to the right.
    p.drawArc(QRectF(40 - r, 20 - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
  }
  p.restore();
}

}  // namespace

void drawSlideFrame(QPainter& p, QSize size, LogoMark logo) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  drawLoopMark(p, logo == LogoMark::Whole ? QPointF(5, 4) : QPointF(5, -20));

  // The sweep: a band rising from the bottom left and thinning to the
  // right, with a lighter line above it.
  const qreal w = size.width(), h = size.height();
  QPainterPath band;
  band.moveTo(0, h);
  band.lineTo(0, h - 12);
  band.cubicTo(w * 0.3, h - 2, w * 0.6, h - 16, w, h - 6);
  band.lineTo(w, h);
  band.closeSubpath();
  QLinearGradient fill(0, 0, w, 0);
  fill.setColorAt(0, slide::kSweepBlue);
  fill.setColorAt(1, QColor(90, 150, 230));
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(band);
  QPainterPath line;
  // The band's upper edge raised by 3 px throughout. At its highest, on the left, it reaches 15.6
  // px with half the pen width, just inside slide::kSweepHeight.
  line.moveTo(0, h - 15);
  line.cubicTo(w * 0.3, h - 5, w * 0.6, h - 19, w, h - 9);
  p.setPen(QPen(QColor(120, 170, 235), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(line);
  p.restore();
}

QRectF drawSlideTitle(QPainter& p, QSize size, const QString& title, int px, qreal top) {
  p.save();
  p.setFont(latinSans(px, true));
  p.setPen(slide::kTitleBlue);
  // At 17 px with top 6 the box ends at 31.5. The rule is drawn 1 px below it, outside the
  // returned rectangle, so content has to start lower than that.
  const QRectF r(slide::kTitleLeft, top, size.width() - slide::kTitleLeft - 8, px * 1.5);
  p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, title);
  p.setPen(QPen(slide::kSweepBlue, 1.2));
  p.drawLine(QPointF(slide::kTitleLeft, r.bottom() + 1), QPointF(size.width() - 10, r.bottom() + 1));
  p.restore();
  return r;
}

void drawFormulaBox(QPainter& p, const QRectF& box) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(slide::kShadow);
  // Drawn first so that the box covers all but a 3 px strip at the right and bottom, which lies
  // outside the given rectangle.
  p.drawRect(box.translated(3, 3));
  p.setBrush(slide::kFormulaFill);
  p.setPen(QPen(slide::kFormulaBorder, 1));
  p.drawRect(box);
  p.restore();
}

QRectF drawFormulaBox(QPainter& p, const formula::Formula& f, QPointF topLeft, qreal pad) {
  const QRectF box(topLeft, f.size() + QSizeF(2 * pad, 2 * pad));
  drawFormulaBox(p, box);
  f.draw(p, topLeft + QPointF(pad, pad));
  return box;
}

void drawCircuitPanel(QPainter& p, const QRectF& panel) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(slide::kPanelBorder, 1.2));
  p.setBrush(slide::kPanelOrange);
  p.drawRoundedRect(panel, 4, 4);
  p.restore();
}

void drawStar(QPainter& p, QPointF centre, qreal radius, const QColor& fill) {
  QPainterPath star;
  // Ten points 36° apart alternate between tips and notches. y grows downwards, so -90° points
  // straight up: with radius 10 the first lies at (0, -10) from the centre, the second at about
  // (2.5, -3.4).
  for (int i = 0; i < 10; ++i) {
    const qreal r = i % 2 ? radius * 0.42 : radius;
    const qreal a = -M_PI / 2 + i * M_PI / 5;
    const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    if (i == 0) star.moveTo(pt); else star.lineTo(pt);
  }
  star.closeSubpath();
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(fill.darker(140), 0.8));
  p.setBrush(fill);
  p.drawPath(star);
  p.restore();
}

void drawBullet(QPainter& p, QPointF baselineLeft, qreal px) {
  // For 20 px text this gives a 6.4 px square that starts 15 px left of the text and is centred 7
  // px above the baseline.
  const qreal s = px * 0.32;
  p.fillRect(QRectF(baselineLeft.x() - px * 0.75, baselineLeft.y() - px * 0.35 - s / 2, s, s),
             slide::kSweepBlue);
}

}  // namespace picturegen
