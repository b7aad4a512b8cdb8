// Value ranges of every part of the directly matched network: the full
// circuit, and each range marked as measured (green star) or calculated
// (red star); the damping resistor's range depends on the card standard.
#include <QPainter>

#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/slide.h"
#include "tools/picturegen/drawing/slide_circuits.h"
#include "tools/picturegen/picture_registry.h"

using namespace picturegen;
using namespace picturegen::formula;

namespace {

// Draws the circuit on the left with the antenna impedance boxed below it, and a two-star key
// above a table of ranges on the right. The table is data: each entry carries its star colour, its
// formula and an optional standard number, and one loop places them, so the star colours must stay
// those of the key.
const QColor kMeasured(40, 170, 60);
const QColor kCalculated(220, 30, 30);

// A standard's number on a small tag after a range.
void standardTag(QPainter& p, QPointF leftMiddle, const QString& standard) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(latinSans(11, true));
  // The tag is 44 by 16 and centred vertically on the given point, so a caller passes the middle
  // of its text line.
  const QRectF r(leftMiddle.x(), leftMiddle.y() - 8, 44, 16);
  p.setPen(QPen(slide::kTitleBlue, 1));
  p.setBrush(QColor(220, 232, 255));
  p.drawRoundedRect(r, 3, 3);
  p.setPen(slide::kTitleBlue);
  p.drawText(r, Qt::AlignCenter, standard);
  p.restore();
}

}  // namespace

PICTURE(Image26) {
  QImage img = blankPicture("Image26");
  QPainter p(&img);
  drawSlideFrame(p, img.size(), LogoMark::Whole);
  drawSlideTitle(p, img.size(), "Range of the parameters");

  const qreal scale = 0.84;
  drawSymmetricNetwork(p, {8, 48}, scale, {true, "Z_{ant}"});
  const Node zant = row({named("Z", "ant"), op("="), num("700"), space(0.1), num("Ω"), op("·"),
                         sup(var("e"), row({var("j"), num("0°")}))});
  // The circuit starts at y = 48, so this top edge stays 10 below its scaled height even if the
  // scale changes.
  drawFormulaBox(p, Formula(zant, 14), {30, 48 + kSymmetricNetworkSize.height() * scale + 10}, 5);

  // The key, then one range per line.
  const qreal left = 272;
  drawStar(p, {left + 6, 50}, 7, kMeasured);
  Formula(sans("measured"), 12).drawLeft(p, QRectF(left + 16, 41, 80, 18));
  drawStar(p, {left + 106, 50}, 7, kCalculated);
  Formula(sans("calculated"), 12).drawLeft(p, QRectF(left + 116, 41, 90, 18));

  const Node to = sans(" to ");
  struct Range {
    QColor star;
    Node text;
    QString standard = {};
  };
  const Range ranges[] = {
      {kMeasured, row({var("L"), op("="), named("L", "a"), op("+"), named("L", "b"), op("="),
                       num("300 nH"), to, num("2 µH")})},
      {kMeasured, row({var("R"), op("="), num("2"), op("·"), named("R", "coil"), op("="),
                       num("0.2 Ω"), to, num("2 Ω")})},
      {kCalculated, row({named("C", "2a"), op("="), named("C", "2b"), op("≈"), num("100 pF"), to,
                         num("600 pF")})},
      {kCalculated, row({named("C", "1a"), op("="), named("C", "1b"), op("≈"), num("27 pF")})},
      {kCalculated, row({named("R", "ext"), op("≈"), num("0.3 Ω"), to, num("3 Ω")}), "14443"},
      {kCalculated, row({named("R", "ext"), op("≈"), num("0.2 Ω"), to, num("1.7 Ω")}), "15693"},
  };
  // Rows are centred on y = 82, 113, 144, 175, 206 and 237; a further entry would be centred on
  // 268.
  qreal y = 82;
  for (const Range& r : ranges) {
    drawStar(p, {left + 6, y}, 7, r.star);
    const Formula f(r.text, 14);
    f.drawLeft(p, QRectF(left + 18, y - 12, 250, 24));
    // The formula starts at left + 18, so left + 26 plus its width leaves a gap of 8 before the
    // tag. Entries that give no standard keep the empty default and get no tag.
    if (!r.standard.isEmpty()) standardTag(p, {left + 26 + f.size().width(), y}, r.standard);
    y += 31;
  }
  return img;
}
