// The three matching formulas beside the matching fields, one per band,
// separated by green rules. The page stretches the picture taller, so the
// bands are spaced evenly rather than packed.
#include <QPainter>

#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/formula.h"
#include "tools/picturegen/picture_registry.h"

using namespace picturegen;
using namespace picturegen::formula;

PICTURE(Image5) {
  QImage img = blankPicture("Image5");
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);

  const Node omega = var("ω");
  const Node lant = named("L", "ant");
  const Node rant = named("R", "ant");
  const Node rext = named("R", "ext");
  const Node cs = named("C", "s");
  const Node inverseOmega2L = frac(num("1"), row({sup(omega, num("2")), op("·"), lant}));

  const Node formulas[] = {
      row({rext, op("="), frac(row({omega, op("·"), lant}), num("35")), op("−"), rant}),
      row({cs, op("="), inverseOmega2L, op("×"),
           root(frac(row({rext, op("+"), rant}), var("Z")))}),
      row({named("C", "p"), op("="), inverseOmega2L, op("−"), cs}),
  };

  const QColor ruleGreen(0, 150, 60);
  const int w = img.width();
  const qreal band = img.height() / 3.0;
  for (int i = 0; i < 3; ++i) {
    const QRectF r(8, i * band, w - 16, band);
    Formula(formulas[i], 18).drawLeft(p, r);
    if (i > 0) {
      p.setPen(QPen(ruleGreen, 2));
      p.drawLine(QPointF(4, r.top()), QPointF(w - 4, r.top()));
    }
  }
  return img;
}
