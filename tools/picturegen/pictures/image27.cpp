// Tuning procedure of the directly matched (about 700 Ω) antenna, as a flowchart towards
// its target impedance at zero phase.
#include <QPainter>

#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/slide_flowchart.h"
#include "tools/picturegen/picture_registry.h"

using namespace picturegen;

PICTURE(Image27) {
  QImage img = blankPicture("Image27");
  QPainter p(&img);
  drawTuningFlowchart(p, img.size(), "700");
  return img;
}
