// Inductance and resistance of the centre-tapped coil of the directly
// matched antenna: measure them, or estimate the inductance.
#include <QPainter>

#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/slide_circuits.h"
#include "tools/picturegen/drawing/slide_estimate.h"
#include "tools/picturegen/picture_registry.h"

using namespace picturegen;
using namespace picturegen::formula;

// Fills an EstimateSlide and hands it to drawEstimateSlide, which does the drawing. The coil goes
// in as an uncalled drawing function together with its size and a scale of 0.82, so these three
// must describe the same coil. Each range is one formula row, and both rows share the same "to"
// node.
PICTURE(Image24) {
  QImage img = blankPicture("Image24");
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const Node to = sans(" to ");
  EstimateSlide s;
  s.title = "Centre-tapped coil: inductance and resistance";
  s.coil = drawCentreTappedCoil;
  s.coilSize = kCentreTappedCoilSize;
  s.coilScale = 0.82;
  s.ranges = {
      row({var("L"), op("="), named("L", "a"), op("+"), named("L", "b"), op("="), num("300 nH"), to,
           num("2 µH")}),
      row({var("R"), op("="), num("2"), op("·"), named("R", "coil"), op("="), num("0.2 Ω"), to,
           num("2 Ω"), sans(" at 13.56 MHz")}),
  };
  drawEstimateSlide(p, img.size(), s);
  return img;
}
