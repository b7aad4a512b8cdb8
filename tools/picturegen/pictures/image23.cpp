// Symmetric matching network of the directly matched (about 700 Ω) antenna:
// the whole circuit with its centre-tapped coil fills the slide.
#include <QPainter>

#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/slide.h"
#include "tools/picturegen/drawing/slide_circuits.h"
#include "tools/picturegen/picture_registry.h"

using namespace picturegen;

PICTURE(Image23) {
  QImage img = blankPicture("Image23");
  QPainter p(&img);
  drawSlideFrame(p, img.size(), LogoMark::CutAtTop);
  p.setFont(latinSans(13, true));
  p.setPen(slide::kTitleBlue);
  p.drawText(QRectF(slide::kTitleLeft, 2, 240, 18), Qt::AlignLeft | Qt::AlignVCenter,
             "Symmetric matching circuit");
  const qreal scale = 0.95;
  const qreal left = (img.width() - kSymmetricNetworkSize.width() * scale) / 2;
  drawSymmetricNetwork(p, {left, 24}, scale, {});
  return img;
}
