// Inductance and resistance of the single-ended coil of the 50 Ω antenna:
// measure them, or estimate the inductance. The page cuts the rightmost
// columns, so nothing important runs to the right edge.
#include <QPainter>

#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/slide_circuits.h"
#include "tools/picturegen/drawing/slide_estimate.h"
#include "tools/picturegen/picture_registry.h"

using namespace picturegen;
using namespace picturegen::formula;

PICTURE(Image29) {
  QImage img = blankPicture("Image29");
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const Node to = sans(" to ");
  EstimateSlide s;
  s.title = "Single-ended coil: inductance and resistance";
  s.coil = drawSingleEndedCoil;
  s.coilSize = kSingleEndedCoilSize;
  s.coilScale = 0.95;
  s.ranges = {
      row({var("L"), op("="), named("L", "a+b"), op("="), num("300 nH"), to, num("2 µH")}),
      row({named("R", "coil"), op("="), num("0.2 Ω"), to, num("2 Ω"), sans(" at 13.56 MHz")}),
  };
  drawEstimateSlide(p, img.size(), s);
  return img;
}
