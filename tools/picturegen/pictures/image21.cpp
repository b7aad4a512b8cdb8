// Schematic of the full-range 50 ohm antenna with component values:
// differential drive through the EMC low-pass L0/C0 in each line, series C1
// in each line into a balun, and a coaxial 50 ohm connector on the balun's
// unbalanced side.
#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/circuit_topology.h"
#include "tools/picturegen/drawing/symbols.h"
#include "tools/picturegen/picture_registry.h"

namespace {

const QRectF kChip(5, 8, 66, 228);
const picturegen::topology::PinRows kRows{38, 76, 108, 146, 184, 222};
const QRectF kFilterArea(86, 120, 140, 122);
const QRectF kMatchingArea(230, 120, 104, 122);
constexpr qreal kL0From = 94, kL0To = 156;
constexpr qreal kC0X = 212;
constexpr qreal kGroundX = 104;
constexpr qreal kC1From = 236, kC1To = 282;
constexpr qreal kBalunX = 296;
const QPointF kCoax(342, 184);

}  // namespace

PICTURE(Image21) {
  QImage img = picturegen::blankPicture("Image21");
  QPainter p(&img);
  using namespace picturegen;
  using namespace picturegen::topology;
  Schematic s(p, topologyInk());

  s.block(kFilterArea, kFilterFill);
  s.block(kMatchingArea, kMatchingFill);
  const PinEnds pins = readerChip(s, kChip, kRows);

  emcFilter(s, pins, kRows, {kL0From, kL0To, kC1From, kC0X, kGroundX, "C0 = 68 pF"});

  // Series C1 in each line into the balun.
  s.label(s.capacitor({kC1From, kRows.tx1}, {kC1To, kRows.tx1}), Side::Above, "C1 = 82 pF");
  s.label(s.capacitor({kC1From, kRows.tx2}, {kC1To, kRows.tx2}), Side::Above, "C1 = 82 pF");
  const Schematic::Transformer balun =
      s.transformer({kBalunX, kRows.tx1}, kRows.tx2 - kRows.tx1, 4);
  s.wire({kC1To, kRows.tx1}, balun.a1);
  s.wire({kC1To, kRows.tx2}, balun.a2);

  QPointF shield;
  const QPointF centre = s.coaxConnector(kCoax, Facing::Up, &shield);
  s.polyline({balun.b1, {kCoax.x(), balun.b1.y()}, centre});
  s.polyline({balun.b2, {kCoax.x(), balun.b2.y()}, shield});
  s.text({kCoax.x() + 11, kCoax.y()}, Qt::AlignLeft | Qt::AlignVCenter, "50 Ω");

  receiveCircuit(s, pins, {kC0X, kRows.tx1});
  return img;
}
