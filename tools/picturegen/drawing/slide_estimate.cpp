/*
 * Lays out the estimate slide from top to bottom, with a running y that passes from the range
 * formulas to the formula box and then to the legend. Each block's position depends on the
 * measured height of the one before, so the blocks must be drawn in this order. The coil model
 * comes from a callback, and its scaled width decides where the legend starts.
 */
#include "tools/picturegen/drawing/slide_estimate.h"

#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/slide.h"
#include "tools/picturegen/drawing/slide_formulas.h"

namespace picturegen {

using namespace formula;

namespace {

constexpr qreal kTextLeft = 150;
constexpr int kBodyPx = 13;
constexpr int kLegendPx = 12;
constexpr qreal kLegendStep = 19;

// y is the text baseline. The font and pen stay set on the painter, and the plain continuation
// line drawn after the first bullet relies on that.
void bulletLine(QPainter& p, qreal y, const QString& text) {
  drawBullet(p, {kTextLeft, y}, kBodyPx);
  p.setFont(latinSans(kBodyPx));
  p.setPen(Qt::black);
  p.drawText(QPointF(kTextLeft, y), text);
}

}  // namespace

void drawEstimateSlide(QPainter& p, QSize size, const EstimateSlide& s) {
  drawSlideFrame(p, size, LogoMark::Whole);
  drawSlideTitle(p, size, s.title);
  const QPointF coilAt(14, 50);
  // The callback must be set, since calling an empty std::function throws. Its scale is the one
  // used for legendLeft, where a model 120 wide at 0.82 gives 14 + 98.4 + 8 = 120.4.
  s.coil(p, coilAt, s.coilScale);
  const qreal legendLeft = coilAt.x() + s.coilSize.width() * s.coilScale + 8;

  bulletLine(p, 56, "Measure L and R of the coil at 13.56 MHz");
  p.drawText(QPointF(kTextLeft, 73), "with an impedance analyser or LCR meter:");
  qreal y = 80;
  // Each row advances by its own formula's height, so tall fractions push the rest down. With no
  // ranges y stays 80 and the next bullet sits at 98.
  for (const Node& line : s.ranges) {
    Formula f(line, 14);
    f.draw(p, {kTextLeft + 12, y});
    y += f.size().height() + 2;
  }

  bulletLine(p, y + 18, "or estimate the inductance:");
  const QRectF box =
      drawFormulaBox(p, Formula(slideformula::inductanceEstimate(), 16), {kTextLeft + 12, y + 26}, 7);

  struct LegendLine {
    Node symbol;
    Node meaning;
  };
  const LegendLine legend[] = {
      {var("l"), row({sans("length of the conductor (circular coil "), var("l"), op("="), num("2π"),
                      var("r"), sans(", square coil "), var("l"), op("="), num("4"), var("a"),
                      sans(")")})},
      {var("D"), sans("diameter of the conductor")},
      {var("N"), sans("number of turns")},
      {var("α"), row({sans("shape factor: 1.07 for circular, 1.54 for square coils")})},
  };
  // The legend starts left of the text column, under the coil model, so
  // its longest line fits.
  y = box.bottom() + 10;
  // Colon and meaning start at fixed offsets of 13 and 22 from legendLeft, so they line up
  // whatever the width of the symbol.
  for (const LegendLine& line : legend) {
    const QRectF r(legendLeft, y, size.width() - legendLeft, kLegendStep);
    Formula(line.symbol, kLegendPx + 1).drawLeft(p, r);
    Formula(sans(":"), kLegendPx).drawLeft(p, r.adjusted(13, 0, 0, 0));
    Formula(line.meaning, kLegendPx).drawLeft(p, r.adjusted(22, 0, 0, 0));
    y += kLegendStep;
  }
}

}  // namespace picturegen
