// Schematic of the directly matched antenna (about 700 ohm) with component
// values: differential drive from TX1 and TX2, where L0 in each line and C0
// from each line to ground both filter and match; the receive divider taps
// the TX1 side.
#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/circuit_topology.h"
#include "tools/picturegen/drawing/symbols.h"
#include "tools/picturegen/picture_registry.h"

namespace {

const QRectF kChip(5, 8, 66, 228);
const picturegen::topology::PinRows kRows{38, 76, 108, 146, 184, 222};
const QRectF kFilterArea(86, 120, 222, 122);
constexpr qreal kL0From = 96, kL0To = 164;
constexpr qreal kC0X = 224;
constexpr qreal kGroundX = 104;
constexpr qreal kTerminalX = 324;
constexpr qreal kArrowFrom = 406, kArrowTo = 332;

}  // namespace

PICTURE(Image19) {
  QImage img = picturegen::blankPicture("Image19");
  QPainter p(&img);
  using namespace picturegen;
  using namespace picturegen::topology;
  Schematic s(p, topologyInk());

  s.block(kFilterArea, kFilterFill);
  const QPointF titleAt((kC0X + kFilterArea.right()) / 2 + 4, kRows.tvss);
  QFont title = latinSans(11, true);
  s.text(titleAt - QPointF(0, 8), Qt::AlignHCenter | Qt::AlignVCenter, "EMC Filter", title, Qt::black);
  s.text(titleAt + QPointF(0, 8), Qt::AlignHCenter | Qt::AlignVCenter, "+ Matching", title, Qt::black);
  const PinEnds pins = readerChip(s, kChip, kRows);

  const qreal ret = kRows.tvss;
  s.wire(pins.tx1, {kL0From, kRows.tx1});
  s.label(s.inductor({kL0From, kRows.tx1}, {kL0To, kRows.tx1}), Side::Above, "L0 = 1 µH");
  s.wire(pins.tx2, {kL0From, kRows.tx2});
  s.label(s.inductor({kL0From, kRows.tx2}, {kL0To, kRows.tx2}, 4, Facing::Down), Side::Below,
          "L0 = 1 µH");
  s.wire({kL0To, kRows.tx1}, {kTerminalX, kRows.tx1});
  s.wire({kL0To, kRows.tx2}, {kTerminalX, kRows.tx2});

  s.label(s.capacitor({kC0X, kRows.tx1}, {kC0X, ret}), Side::Left, "C0 = 136 pF");
  s.label(s.capacitor({kC0X, kRows.tx2}, {kC0X, ret}), Side::Left, "C0 = 136 pF");
  s.wire(pins.tvss, {kC0X, ret});
  s.dot({kC0X, ret});
  s.dot({kC0X, kRows.tx2});
  s.dot({kGroundX, ret});
  s.ground({kGroundX, ret});

  s.terminal({kTerminalX, kRows.tx1});
  s.terminal({kTerminalX, kRows.tx2});
  s.arrow({kArrowFrom, ret}, {kArrowTo, ret});
  s.text({(kArrowFrom + kArrowTo) / 2, ret - 6}, Qt::AlignHCenter | Qt::AlignBottom, "Z ≈ 700 Ohm");

  receiveCircuit(s, pins, {kC0X, kRows.tx1});
  return img;
}
