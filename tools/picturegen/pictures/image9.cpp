// Quality factor and the damping resistor of the symmetric network: target
// Q per card standard, the general loss resistance, and Rext for one half.
#include <QPainter>

#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/slide.h"
#include "tools/picturegen/drawing/slide_circuits.h"
#include "tools/picturegen/picture_registry.h"

using namespace picturegen;
using namespace picturegen::formula;

PICTURE(Image9) {
  QImage img = blankPicture("Image9");
  QPainter p(&img);
  drawSlideFrame(p, img.size(), LogoMark::CutAtTop);
  drawSlideTitle(p, img.size(), "Quality factor and damping resistor", 15, 0);

  // Target quality factors.
  p.setFont(latinSans(13, true));
  p.setPen(slide::kTitleBlue);
  drawBullet(p, {24, 44}, 13);
  p.drawText(QPointF(24, 44), "Target quality factor");
  const Node q35 = row({sans("Proximity cards (ISO/IEC 14443):"), space(0.4), var("Q"), op("="),
                        num("35")});
  const Node q100 = row({sans("Vicinity labels (ISO/IEC 15693):"), space(0.4), var("Q"), op("="),
                         num("100")});
  Formula(q35, 11).draw(p, {30, 52});
  Formula(q100, 11).draw(p, {30, 72});

  // "General": the loss resistance that gives Q.
  const QRectF general(24, 100, 140, 50);
  drawFormulaBox(p, general);
  p.setFont(latinSans(11, true));
  p.setPen(slide::kTitleBlue);
  p.drawText(general.adjusted(6, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, "General");
  Formula(row({named("R", "L"), op("="), frac(row({var("ω"), var("L")}), var("Q"))}), 15)
      .drawCentred(p, general.adjusted(0, 12, 0, 0));

  drawHalfNetwork(p, {282, 30}, 0.86, HalfNetworkLabels::symmetric());

  // The damping resistor of one half, highlighted.
  const Node rext = row({named("R", "ext"), op("="), frac(num("1"), num("2")), op("·"),
                         parens(row({named("R", "L"), op("−"), var("R")})), op("="),
                         frac(row({var("ω"), var("L")}), row({num("2"), op("·"), var("Q")})),
                         op("−"), named("R", "coil")});
  const Formula f(rext, 17);
  const QRectF box(QPointF(24, 164), f.size() + QSizeF(24, 12));
  drawFormulaBox(p, box);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(slide::kNoteRed, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(box.adjusted(1, 1, -1, -1));
  p.restore();
  f.draw(p, box.topLeft() + QPointF(12, 6));
  // What L and R mean for the whole centre-tapped coil.
  const Node whole = stack({row({var("L"), op("="), named("L", "a"), op("+"), named("L", "b")}),
                            row({var("R"), op("="), num("2"), op("·"), named("R", "coil")})});
  Formula(whole, 13).drawLeft(p, QRectF(general.right() + 14, general.top(), 110, general.height()));
  return img;
}
