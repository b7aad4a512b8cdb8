// Capacitors of the directly matched network: the half circuit and the two
// capacitor formulas, each half matched to Za = 350 Ω.
#include <QPainter>

#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/slide.h"
#include "tools/picturegen/drawing/slide_circuits.h"
#include "tools/picturegen/drawing/slide_formulas.h"
#include "tools/picturegen/picture_registry.h"

using namespace picturegen;
using namespace picturegen::formula;

PICTURE(Image25) {
  QImage img = blankPicture("Image25");
  QPainter p(&img);
  drawSlideFrame(p, img.size(), LogoMark::Whole);
  drawSlideTitle(p, img.size(), "Capacitor calculation");

  drawHalfNetwork(p, {8, 48}, 0.72, HalfNetworkLabels::symmetric());
  // Beside the circuit: what R stands for and the matched impedance.
  const Node notes = row({var("R"), op("="), named("R", "ext"), op("+"), named("R", "coil")});
  Formula(notes, 13).draw(p, {10, 146});
  drawFormulaBox(p, Formula(row({named("Z", "a"), op("="), num("350"), space(0.2), num("Ω")}), 13),
                 {12, 176}, 5);

  const Node c1 = slideformula::seriesCapacitor(
      row({named("C", "1a"), op("="), named("C", "1b")}));
  const Node c2 = slideformula::shuntCapacitor(
      row({named("C", "2a"), op("="), named("C", "2b")}));
  drawFormulaBox(p, Formula(c1, 13), {214, 38}, 6);
  const Formula f2(c2, 13);
  drawFormulaBox(p, f2, {img.width() - f2.size().width() - 16, 150}, 6);
  return img;
}
