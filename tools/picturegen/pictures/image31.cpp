// Tuning procedure of the 50 Ω matched antenna, as a flowchart towards
// its target impedance at zero phase.
#include <QPainter>

#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/slide_flowchart.h"
#include "tools/picturegen/picture_registry.h"

using namespace picturegen;

PICTURE(Image31) {
  QImage img = blankPicture("Image31");
  QPainter p(&img);
  drawTuningFlowchart(p, img.size(), "50");
  return img;
}
