/*
 * Provides the shapes and connectors of a flowchart and composes them into the tuning procedure.
 * Every shape helper sets its colours inside a save/restore pair and centres its formula
 * afterwards, so the shape's pen and brush do not reach the text. The chart first computes all
 * rectangles from column and row centres, then draws the shapes, then runs the connectors between
 * rectangle edges, so moving a centre moves the lines attached to it.
 */
#include "tools/picturegen/drawing/slide_flowchart.h"

#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/slide.h"

namespace picturegen {

using namespace formula;

namespace {

const QColor kStartGreen(120, 200, 110);
const QColor kEndGreen(150, 215, 130);
const QColor kGreenRim(40, 120, 40);
const QColor kActionBeige(245, 228, 196);
const QColor kActionRim(150, 120, 80);
const QColor kDecisionYellow(255, 236, 90);
const QColor kDecisionRim(170, 140, 20);
const QColor kLine(40, 40, 60);

// Changes the painter and does not undo it; the callers wrap it in save and restore.
void shape(QPainter& p, const QColor& fill, const QColor& rim) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(rim, 1.3));
  p.setBrush(fill);
}

}  // namespace

void flowStart(QPainter& p, const QRectF& r, const Node& content, qreal px) {
  p.save();
  shape(p, kStartGreen, kGreenRim);
  p.drawEllipse(r);
  p.restore();
  Formula(content, px).drawCentred(p, r);
}

void flowAction(QPainter& p, const QRectF& r, const Node& content, qreal px) {
  p.save();
  shape(p, kActionBeige, kActionRim);
  p.drawRect(r);
  p.restore();
  Formula(content, px).drawCentred(p, r);
}

void flowDecision(QPainter& p, const QRectF& r, const Node& content, qreal px) {
  p.save();
  shape(p, kDecisionYellow, kDecisionRim);
  // The corners are the midpoints of the sides of r, but the content is centred in the whole of r.
  // Text of width w and height h stays inside the diamond only while w/W + h/H is at most 1: in a
  // 116 by 58 diamond, text 29 high may be 58 wide.
  const QPolygonF diamond({QPointF(r.center().x(), r.top()), QPointF(r.right(), r.center().y()),
                           QPointF(r.center().x(), r.bottom()), QPointF(r.left(), r.center().y())});
  p.drawPolygon(diamond);
  p.restore();
  Formula(content, px).drawCentred(p, r);
}

void flowEnd(QPainter& p, const QRectF& r, const Node& content, qreal px) {
  p.save();
  shape(p, kEndGreen, kGreenRim);
  p.drawRoundedRect(r, 5, 5);
  p.restore();
  Formula(content, px).drawCentred(p, r);
}

void flowArrow(QPainter& p, const std::vector<QPointF>& pts, const QString& label,
               QPointF labelOffset) {
  // With fewer than two points there is no direction for the head, so nothing is drawn, not even
  // the label.
  if (pts.size() < 2) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kLine, 1.3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(pts.data(), int(pts.size()));
  const QPointF tip = pts.back(), from = pts[pts.size() - 2];
  const QLineF back(tip, from);
  // Only the last segment sets the head's direction. The angle runs from the tip back along the
  // line, with y negated because painter y grows downwards; the sine is negated again below. For a
  // line from (250, 165) to (275, 165) the barbs land at about (267.6, 162) and (267.6, 168). If
  // the last two points coincide the angle is zero and the head points left.
  const qreal a = std::atan2(-back.dy(), back.dx());
  const qreal len = 8, spread = 0.38;
  const QPointF h1 = tip + QPointF(std::cos(a + spread) * len, -std::sin(a + spread) * len);
  const QPointF h2 = tip + QPointF(std::cos(a - spread) * len, -std::sin(a - spread) * len);
  p.setPen(Qt::NoPen);
  p.setBrush(kLine);
  p.drawPolygon(QPolygonF({tip, h1, h2}));
  if (!label.isEmpty()) {
    p.setFont(latinSans(11, true));
    // Only the exact text "No" is red; other labels come out green.
    p.setPen(label == "No" ? QColor(190, 30, 30) : QColor(20, 120, 40));
    p.drawText(pts[0] + labelOffset, label);
  }
  p.restore();
}

void flowLine(QPainter& p, const std::vector<QPointF>& pts) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kLine, 1.3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  p.drawPolyline(pts.data(), int(pts.size()));
  p.restore();
}

void flowJoin(QPainter& p, QPointF at) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(kLine);
  p.drawEllipse(at, 2.5, 2.5);
  p.restore();
}

void drawTuningFlowchart(QPainter& p, QSize size, const QString& target) {
  drawSlideFrame(p, size, LogoMark::Whole);
  drawSlideTitle(p, size, "Tuning procedure");

  // Columns: the C2 branch, the main trunk, and the two |Z| checks.
  const qreal w = size.width();
  // Columns scale with the width while rows and box sizes are fixed pixels. A width of 600 puts
  // the columns at 72, 207, 354 and 507. The lowest box ends at y = 273, and below a width of
  // about 550 the return line at x = 8 would run into the left diamond.
  const qreal c1 = w * 0.12, c2 = w * 0.345, c3 = w * 0.59, c4 = w * 0.845;
  // Rows: start, tuning, checks, outcomes.
  const qreal r0 = 50, rJoin = 72, r1 = 102, r2 = 168, r3 = 240;
  const qreal boxH = 34, diaW = 116, diaH = 58;

  const Node zant = named("Z", "ant");
  const Node absZ = row({num("|"), var("Z"), num("|")});
  const auto centred = [](qreal cx, qreal cy, qreal bw, qreal bh) {
    return QRectF(cx - bw / 2, cy - bh / 2, bw, bh);
  };

  const QRectF start = centred(c2, r0, 80, 26);
  const QRectF tune = centred(c2, r1, 138, boxH + 4);
  const QRectF possible = centred(c2, r2, diaW - 20, diaH - 12);
  const QRectF freq = centred(c1, r2, diaW, diaH);
  const QRectF incC2 = centred(c1, r1, 88, boxH - 8);
  const QRectF decC2 = centred(c1, r3, 88, boxH - 8);
  const QRectF below = centred(c3, r2, diaW, diaH);
  const QRectF above = centred(c4, r2, diaW, diaH);
  const QRectF decC1 = centred(c3, r1, 88, boxH - 8);
  const QRectF incC1 = centred(c4, r1, 88, boxH - 8);
  const QRectF done = centred(c4, r3 + 6, 140, 54);

  const Node deg10 = row({num("0°"), op("±"), num("10°")});
  flowStart(p, start, sans("Start"));
  flowAction(p, tune, stack({row({sans("Tune phase to "), deg10}),
                             row({sans("with "), named("C", "2")})}), 11);
  flowDecision(p, possible, sans("Possible?"));
  flowDecision(p, freq, stack({row({named("f", "res"), op(">")}), sans("13.56 MHz?")}), 11);
  flowAction(p, incC2, row({sans("Increase "), named("C", "2")}));
  flowAction(p, decC2, row({sans("Decrease "), named("C", "2")}));
  flowDecision(p, below, stack({row({absZ, op("<")}), row({zant, op("−"), num("10 %?")})}), 11);
  flowDecision(p, above, stack({row({absZ, op(">")}), row({zant, op("+"), num("10 %?")})}), 11);
  flowAction(p, decC1, row({sans("Decrease "), named("C", "1")}));
  flowAction(p, incC1, row({sans("Increase "), named("C", "1")}));
  // The end box lists what "tuned" means.
  p.save();
  // Drawn with empty content because the three text lines are placed by hand, in bands 16 high
  // that end at 51 of the box's 54.
  flowEnd(p, done, sans(""));
  Formula(bold(sans("Tuning OK")), 12).drawCentred(p, QRectF(done.left(), done.top() + 2, done.width(), 16));
  Formula(row({absZ, op("="), zant, op("±"), num("10 %")}), 11)
      .drawCentred(p, QRectF(done.left(), done.top() + 18, done.width(), 16));
  Formula(row({sans("phase"), op("="), deg10}), 11)
      .drawCentred(p, QRectF(done.left(), done.top() + 35, done.width(), 16));
  p.restore();

  // The trunk and the loops back into the tuning step, which all join the
  // line between Start and the tuning box.
  flowArrow(p, {{c2, start.bottom()}, {c2, tune.top()}});
  flowArrow(p, {{c2, tune.bottom()}, {c2, possible.top()}});
  // This arrow runs left, so its label needs a negative x offset to sit over the line instead of
  // over the diamond.
  flowArrow(p, {{possible.left(), r2}, {freq.right(), r2}}, "No", {-22, -5});
  flowArrow(p, {{c1, freq.top()}, {c1, incC2.bottom()}}, "Yes", {5, -3});
  flowArrow(p, {{c1, freq.bottom()}, {c1, decC2.top()}}, "No", {5, 12});
  // Increase C2 and Decrease C1 are level with the tuning box and enter its sides directly.
  // Decrease C2 and Increase C1 go round the outside to the trunk at rJoin, using headless lines
  // because the trunk's own arrowhead leads on into the box.
  flowArrow(p, {{incC2.right(), r1}, {tune.left(), r1}});
  flowLine(p, {{decC2.left(), r3}, {8, r3}, {8, rJoin}, {c2, rJoin}});
  flowArrow(p, {{possible.right(), r2}, {below.left(), r2}}, "Yes", {2, -5});
  flowArrow(p, {{c3, below.top()}, {c3, decC1.bottom()}}, "Yes", {5, -3});
  flowArrow(p, {{decC1.left(), r1}, {tune.right(), r1}});
  flowArrow(p, {{below.right(), r2}, {above.left(), r2}}, "No", {2, -5});
  flowArrow(p, {{c4, above.top()}, {c4, incC1.bottom()}}, "Yes", {5, -3});
  flowLine(p, {{c4, incC1.top()}, {c4, rJoin}, {c2, rJoin}});
  flowArrow(p, {{c4, above.bottom()}, {c4, done.top()}}, "No", {5, 12});
  // One dot serves both outer loops, as they end at the same point; it is drawn after them to sit
  // on top.
  flowJoin(p, {c2, rJoin});

  // The target the procedure tunes to.
  const Node targetZ = row({sans("Target: "), zant, op("="), num(target), space(0.1), num("Ω"),
                            op("·"), sup(var("e"), row({var("j"), num("0°")}))});
  const Formula f(targetZ, 14);
  // The formula is measured first so that half its size can be taken off, centring it near (c2 +
  // 30, r3 - 6).
  drawFormulaBox(p, f, {c2 - f.size().width() / 2 + 30, r3 - f.size().height() / 2 - 6}, 6);
}

}  // namespace picturegen
