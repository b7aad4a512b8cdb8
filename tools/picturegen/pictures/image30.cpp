// Damping resistor and capacitors of the 50 Ω matched antenna: the
// single-ended circuit, Rext for the target Q with a warning about the power
// it burns, and the two capacitor formulas with Za = 50 Ω.
#include <QPainter>

#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/slide.h"
#include "tools/picturegen/drawing/slide_circuits.h"
#include "tools/picturegen/drawing/slide_formulas.h"
#include "tools/picturegen/picture_registry.h"

using namespace picturegen;
using namespace picturegen::formula;

PICTURE(Image30) {
  QImage img = blankPicture("Image30");
  QPainter p(&img);
  drawSlideFrame(p, img.size(), LogoMark::Whole);
  drawSlideTitle(p, img.size(), "Rext, C1 and C2 of the 50 Ω antenna");

  const qreal scale = 0.9;
  drawHalfNetwork(p, {8, 48}, scale, HalfNetworkLabels::singleEnded());
  const qreal circuitBottom = 48 + kHalfNetworkSize.height() * scale;
  const Node za = row({named("Z", "a"), op("="), named("Z", "Ant"), op("="), num("50"), space(0.1),
                       num("Ω")});
  drawFormulaBox(p, Formula(za, 14), {12, circuitBottom + 10}, 5);
  // R is the coil alone in Rext's formula but the whole series loss in the
  // capacitors'; say so where the capacitors are.
  const Node loss = stack({row({sans("In "), named("C", "1"), sans(" and "), named("C", "2"), sans(":")}),
                           row({var("R"), op("="), named("R", "ext"), op("+"), named("R", "coil")})});
  Formula(loss, 13).draw(p, {14, 236});

  const Node rext = row({named("R", "ext"), op("="), parens(row({named("R", "L"), op("−"), var("R")})),
                         op("="), frac(row({var("ω"), var("L")}), var("Q")), op("−"),
                         named("R", "coil")});
  const QRectF rextBox = drawFormulaBox(p, Formula(rext, 16), {262, 42}, 6);
  p.setFont(latinSans(14, true));
  p.setPen(slide::kNoteRed);
  p.drawText(QPointF(rextBox.left(), rextBox.bottom() + 22), "Consider the power consumption!");

  const Formula c1(slideformula::seriesCapacitor(named("C", "1")), 13);
  drawFormulaBox(p, c1, {img.width() - c1.size().width() - 26, rextBox.bottom() + 34}, 6);
  const Formula c2(slideformula::shuntCapacitor(named("C", "2")), 13);
  drawFormulaBox(p, c2, {img.width() - c2.size().width() - 26, 222}, 6);
  return img;
}
