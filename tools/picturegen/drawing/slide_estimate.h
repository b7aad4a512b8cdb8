#pragma once
// The layout shared by the two "measure or estimate L and R" slides: the
// coil model on the left, what to measure and the typical ranges beside it,
// then the estimate formula in a box and its legend.
#include <QPainter>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>

#include "tools/picturegen/drawing/formula.h"

namespace picturegen {

struct EstimateSlide {
  QString title;
  // Draws the coil model with its top-left at the point given, at a scale.
  std::function<void(QPainter&, QPointF, qreal)> coil;
  QSizeF coilSize;         // the model's unscaled size
  qreal coilScale = 0.82;  // larger on a larger slide
  std::vector<formula::Node> ranges;  // one line each
};
void drawEstimateSlide(QPainter& p, QSize size, const EstimateSlide& s);

}  // namespace picturegen
