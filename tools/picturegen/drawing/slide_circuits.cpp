/*
 * Draws four fixed circuit diagrams from Schematic parts, each by the same path: Placed moves and
 * scales the painter and paints the panel, a Schematic is built with ink suited to that scale, and
 * the parts are drawn at constant local coordinates. Part methods return the rectangle of the
 * symbol's body, which goes straight into label() so the text follows the symbol. Painter state
 * nests: Placed is declared first, so the Schematic restores its own state before Placed restores
 * the caller's. Later parts paint over earlier ones, which fixes some of the order below.
 */
#include "tools/picturegen/drawing/slide_circuits.h"

#include <algorithm>
#include <cmath>

#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/slide.h"
#include "tools/picturegen/drawing/symbols.h"

namespace picturegen {

namespace {

// Each circuit is laid out once in its own unscaled coordinates; the painter
// carries the placement and scale.
class Placed {
 public:
  Placed(QPainter& p, QPointF topLeft, qreal scale, QSizeF size) : p_(p) {
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing);
    // Translating before scaling keeps topLeft in the caller's coordinates: with (300, 40) and
    // scale 0.5, local (14, 32) lands on (307, 56). The panel size is local and shrinks with the
    // circuit.
    p_.translate(topLeft);
    p_.scale(scale, scale);
    drawCircuitPanel(p_, QRectF(QPointF(0, 0), size));
  }
  ~Placed() { p_.restore(); }

 private:
  QPainter& p_;
};

// Labels keep at least 10 px on the slide however small the circuit is set.
Ink circuitInk(qreal scale) {
  Ink ink;
  ink.color = slide::kCircuitInk;
  ink.width = 1.4;
  // The painter scales text too, so a small circuit needs a larger local font: scale 0.5 gives 20,
  // which is 10 px on the slide, and 0.82 gives 13, about 10.7 px. Near full size the fixed 12
  // wins. The scale divides, so it must be above zero.
  ink.font = latinSans(int(std::max(12.0, std::ceil(10.0 / scale))));
  return ink;
}

// An input impedance: a double-headed arrow between two terminals, pointing
// into the circuit, with its name beside it.
void impedanceArrow(Schematic& s, QPointF top, QPointF bottom, const QString& name) {
  // Terminals at (14, 32) and (14, 104) give an arrow from (28, 40) to (28, 96); the inset of 8
  // keeps the heads off the wires.
  const QPointF a = top + QPointF(14, 8), b = bottom + QPointF(14, -8);
  s.arrow(a, b, true);
  s.text((a + b) / 2 + QPointF(5, 0), Qt::AlignLeft | Qt::AlignVCenter, name);
}

}  // namespace

void drawHalfNetwork(QPainter& p, QPointF topLeft, qreal scale, const HalfNetworkLabels& l) {
  Placed placed(p, topLeft, scale, kHalfNetworkSize);
  Schematic s(p, circuitInk(scale));
  const qreal top = 32, bottom = 104;
  const QPointF in(14, top), ret(14, bottom);
  s.wire(in, {30, top});
  s.label(s.capacitor({30, top}, {80, top}), Side::Above, l.series);
  s.wire({80, top}, {100, top});
  s.dot({100, top});
  s.label(s.capacitor({100, top}, {100, bottom}), Side::Left, l.shunt);
  s.label(s.resistor({100, top}, {148, top}), Side::Above, l.rext);
  s.label(s.resistor({148, top}, {196, top}), Side::Above, l.rcoil);
  s.wire({196, top}, {222, top});
  s.label(s.inductor({222, top}, {222, bottom}, 5, Facing::Right), Side::Right, l.coil);
  s.wire(ret, {222, bottom});
  s.dot({100, bottom});
  s.ground({160, bottom});
  s.dot({160, bottom});
  // Terminals come after the wires because their white fill hides the wire ends beneath the
  // circles.
  s.terminal(in);
  s.terminal(ret);
  impedanceArrow(s, in, ret, l.input);
}

void drawSymmetricNetwork(QPainter& p, QPointF topLeft, qreal scale,
                          const SymmetricNetworkOptions& o) {
  Placed placed(p, topLeft, scale, kSymmetricNetworkSize);
  Schematic s(p, circuitInk(scale));
  // The rows lie 80 apart, so a change to one half needs the mirrored change in the other to keep
  // the drawing symmetric about mid.
  const qreal top = 30, mid = 110, bottom = 190;
  const qreal node = 106, coilX = 258;
  const QPointF in1(14, top), in2(14, bottom);
  // Series capacitors, the grounded pair of shunt capacitors and the
  // damping resistors, mirrored about the centre line.
  s.wire(in1, {30, top});
  s.label(s.capacitor({30, top}, {78, top}), Side::Above, "C_{1a}");
  s.wire(in2, {30, bottom});
  s.label(s.capacitor({30, bottom}, {78, bottom}), Side::Below, "C_{1b}");
  s.wire({78, top}, {node, top});
  s.wire({78, bottom}, {node, bottom});
  s.dot({node, top});
  s.dot({node, bottom});
  s.label(s.capacitor({node, top}, {node, mid}), Side::Left, "C_{2a}");
  s.label(s.capacitor({node, mid}, {node, bottom}), Side::Left, "C_{2b}");
  s.dot({node, mid});
  s.label(s.resistor({node, top}, {160, top}), Side::Above, "R_{ext}");
  s.label(s.resistor({node, bottom}, {160, bottom}), Side::Below, "R_{ext}");
  // The coil with its losses, centre tap tied to the grounded junction.
  const QRectF coilBox(166, 8, 116, 200);
  // The filled box goes down before the parts inside it, or it would cover them. It starts at x =
  // 166, past the Rext resistors that end at 160, so those stay outside the coil.
  p.save();
  p.setPen(QPen(slide::kCircuitInk, 1, Qt::DashLine));
  p.setBrush(QColor(255, 236, 205));
  p.drawRect(coilBox);
  p.restore();
  s.text({coilBox.center().x(), coilBox.top() + 3}, Qt::AlignHCenter | Qt::AlignTop,
         "Antenna Coil", latinSans(11, true), slide::kCircuitInk);
  s.wire({160, top}, {180, top});
  s.wire({160, bottom}, {180, bottom});
  // These labels face the centre line, which leaves the strip above the upper resistor to the box
  // title.
  s.label(s.resistor({180, top}, {230, top}), Side::Below, "R_{coil}");
  s.label(s.resistor({180, bottom}, {230, bottom}), Side::Above, "R_{coil}");
  s.wire({230, top}, {coilX, top});
  s.wire({230, bottom}, {coilX, bottom});
  s.label(s.inductor({coilX, top}, {coilX, mid}, 5, Facing::Right), Side::Right, "L_{a}");
  s.label(s.inductor({coilX, mid}, {coilX, bottom}, 5, Facing::Right), Side::Right, "L_{b}");
  s.wire({node, mid}, {coilX, mid});
  s.dot({coilX, mid});
  s.wire({node, mid}, {node - 26, mid});
  s.ground({node - 26, mid});
  s.terminal(in1);
  s.terminal(in2);
  if (o.numberTerminals) {
    s.text(in1 + QPointF(0, -6), Qt::AlignHCenter | Qt::AlignBottom, "1");
    s.text(in2 + QPointF(0, 6), Qt::AlignHCenter | Qt::AlignTop, "2");
  }
  impedanceArrow(s, in1, in2, o.impedance);
}

// Each part ends where the next begins (14, 58, 100, 142, 186), so the leads join without extra
// wires and the tap sits midway.
void drawCentreTappedCoil(QPainter& p, QPointF topLeft, qreal scale) {
  Placed placed(p, topLeft, scale, kCentreTappedCoilSize);
  Schematic s(p, circuitInk(scale));
  const qreal x = 40;
  s.terminal({x, 14});
  s.label(s.resistor({x, 14}, {x, 58}), Side::Right, "R_{coil}");
  s.label(s.inductor({x, 58}, {x, 100}, 4, Facing::Right), Side::Right, "L_{a}");
  s.dot({x, 100});
  s.wire({x, 100}, {x - 20, 100});
  s.ground({x - 20, 100});
  s.label(s.inductor({x, 100}, {x, 142}, 4, Facing::Right), Side::Right, "L_{b}");
  s.label(s.resistor({x, 142}, {x, 186}), Side::Right, "R_{coil}");
  s.terminal({x, 186});
}

// Keeps the terminals at 14 and 186 as in the centre-tapped model, so the two match in height; the
// last wire makes up the remaining length.
void drawSingleEndedCoil(QPainter& p, QPointF topLeft, qreal scale) {
  Placed placed(p, topLeft, scale, kSingleEndedCoilSize);
  Schematic s(p, circuitInk(scale));
  const qreal x = 40;
  s.terminal({x, 14});
  s.label(s.resistor({x, 14}, {x, 64}), Side::Right, "R_{ext}");
  s.label(s.resistor({x, 64}, {x, 114}), Side::Right, "R_{coil}");
  s.label(s.inductor({x, 114}, {x, 160}, 4, Facing::Right), Side::Right, "L");
  s.wire({x, 160}, {x, 186});
  s.terminal({x, 186});
}

}  // namespace picturegen
