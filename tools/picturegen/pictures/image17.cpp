// Schematic of the short-range 50 ohm antenna with component values: the
// reader's six pins, the receive divider, the EMC low-pass L0/C0 on TX1, the
// series C1 and a coaxial 50 ohm connector; TX2 stays unused in this
// single-ended design.
#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/circuit_topology.h"
#include "tools/picturegen/drawing/symbols.h"
#include "tools/picturegen/picture_registry.h"

namespace {

const QRectF kChip(5, 8, 66, 224);
const picturegen::topology::PinRows kRows{40, 80, 112, 148, 184, 216};
const QRectF kFilterArea(88, 120, 150, 86);
const QRectF kMatchingArea(244, 120, 78, 86);
constexpr qreal kL0From = 96, kL0To = 170;
constexpr qreal kNodeX = 222;
constexpr qreal kC1From = 252, kC1To = 314;
const QPointF kCoax(352, 148);

}  // namespace

PICTURE(Image17) {
  QImage img = picturegen::blankPicture("Image17");
  QPainter p(&img);
  using namespace picturegen;
  using namespace picturegen::topology;
  Schematic s(p, topologyInk());

  s.block(kFilterArea, kFilterFill, "EMC Filter", Qt::AlignBottom | Qt::AlignHCenter);
  s.block(kMatchingArea, kMatchingFill, "Matching", Qt::AlignBottom | Qt::AlignHCenter);
  const PinEnds pins = readerChip(s, kChip, kRows);

  const qreal tx = kRows.tx1, ret = kRows.tvss;
  s.wire(pins.tx1, {kL0From, tx});
  s.label(s.inductor({kL0From, tx}, {kL0To, tx}), Side::Above, "L0 = 1 µH");
  s.wire({kL0To, tx}, {kC1From, tx});
  s.label(s.capacitor({kNodeX, tx}, {kNodeX, ret}), Side::Left, "C0 = 68 pF");
  s.dot({kNodeX, ret});
  s.label(s.capacitor({kC1From, tx}, {kC1To, tx}), Side::Above, "C1 = 68 pF");

  QPointF shield;
  const QPointF centre = s.coaxConnector(kCoax, Facing::Left, &shield);
  s.wire({kC1To, tx}, centre);
  s.polyline({pins.tvss, {shield.x(), ret}, shield});
  s.text({kCoax.x() + 12, kCoax.y() - 4}, Qt::AlignLeft | Qt::AlignBottom, "50 Ω");

  receiveCircuit(s, pins, {kNodeX, tx});
  notConnected(s, pins.tx2);
  return img;
}
