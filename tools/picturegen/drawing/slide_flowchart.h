#pragma once
// Flowchart pieces for the tuning slides: a green oval to start, beige
// action boxes, yellow decision diamonds, a green box to end, and arrows
// routed as polylines with a head at the last point and an optional label
// ("Yes", "No") near the first.
//
//   flowDecision(p, {130, 140, 120, 50}, sans("Possible?"));
//   flowArrow(p, {{250, 165}, {275, 165}}, "Yes");
#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

#include "tools/picturegen/drawing/formula.h"

namespace picturegen {

// Content is centred in the shape at `px`.
void flowStart(QPainter& p, const QRectF& r, const formula::Node& content, qreal px = 12);
void flowAction(QPainter& p, const QRectF& r, const formula::Node& content, qreal px = 12);
void flowDecision(QPainter& p, const QRectF& r, const formula::Node& content, qreal px = 12);
void flowEnd(QPainter& p, const QRectF& r, const formula::Node& content, qreal px = 12);
// Line through `points`, arrowhead at the last; `label` beside the first
// segment, offset by `labelOffset` from its start.
void flowArrow(QPainter& p, const std::vector<QPointF>& points, const QString& label = QString(),
               QPointF labelOffset = {4, -4});
// The same without a head, for a line that joins another.
void flowLine(QPainter& p, const std::vector<QPointF>& points);
// A dot where a line joins another.
void flowJoin(QPainter& p, QPointF at);

// The tuning procedure of a matched antenna towards `target` ohms at zero
// phase, drawn on a full slide.
void drawTuningFlowchart(QPainter& p, QSize size, const QString& target);

}  // namespace picturegen
