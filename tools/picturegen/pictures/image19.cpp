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
  emcFilter(s, pins, kRows, {kL0From, kL0To, kTerminalX, kC0X, kGroundX, "C0 = 136 pF"});

  s.terminal({kTerminalX, kRows.tx1});
  s.terminal({kTerminalX, kRows.tx2});
  s.arrow({kArrowFrom, ret}, {kArrowTo, ret});
  s.text({(kArrowFrom + kArrowTo) / 2, ret - 6}, Qt::AlignHCenter | Qt::AlignBottom, "Z ≈ 700 Ohm");

  receiveCircuit(s, pins, {kC0X, kRows.tx1});
  return img;
}
