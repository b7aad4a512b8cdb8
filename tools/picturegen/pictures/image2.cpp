// Inductance estimate beside the coil fields: the formula and its legend,
// black on white. The page shows only the top 137 rows, so everything stays
// above that.
//
// With l in cm the formula gives nH (the typical coil, l = 23 cm, D = 0.1 cm,
// N = 2, k = 1.47, comes to about 636), the unit of the Lant field beside it,
// so the picture says nH.
#include <QPainter>

#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/formula.h"
#include "tools/picturegen/picture_registry.h"

using namespace picturegen;
using namespace picturegen::formula;

PICTURE(Image2) {
  QImage img = blankPicture("Image2");
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  const Node perimeter = row({var("l"), scaled(0.72, row({num("("), cjk("周长"), num("cm)")}))});
  const Node inductance =
      row({var("L"), num("(nH)"), op("="), num("2"), op("×"), perimeter, op("×"),
           parens(row({num("Ln"), parens(row({var("l"), num("/"), var("D")})), op("−"), var("k")})),
           op("×"), sup(var("N"), num("1.8"))});
  Formula(inductance, 17).drawLeft(p, QRectF(10, 12, 370, 40));

  // The legend: one quantity per line, symbols aligned in one column.
  struct LegendLine {
    Node symbol;
    Node meaning;
  };
  const LegendLine legend[] = {
      {var("k"), row({num("1.47 / 1.07"), space(0.5), scaled(0.85, cjk("(矩形 / 圆形)"))})},
      {var("N"), cjk("圈数")},
      {var("l"), row({cjk("周长"), space(0.2), num("(cm)")})},
      {var("D"), row({cjk("铜箔宽度"), space(0.2), num("(cm)")})},
  };
  qreal y = 62;
  for (const LegendLine& line : legend) {
    Formula(line.symbol, 16).drawLeft(p, QRectF(40, y, 30, 19));
    Formula(op("="), 16).drawLeft(p, QRectF(56, y, 30, 19));
    Formula(line.meaning, 16).drawLeft(p, QRectF(84, y, 290, 19));
    y += 17.5;
  }
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.drawLine(QPointF(12, 57.5), QPointF(374, 57.5));
  return img;
}
