// Model of the short-range 50 ohm antenna, single-ended drive: the reader's
// transmitter as a source behind its complex impedance, the EMC low-pass
// L0/C0, and a series C1 that brings the port to 50 ohm.
#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/circuit_topology.h"
#include "tools/picturegen/drawing/symbols.h"
#include "tools/picturegen/picture_registry.h"

namespace {

// Lays the circuit out on two horizontals, the signal line at y = 74 and the return at y = 150,
// with fixed x positions for the parts between them. The coloured blocks go down first so that the
// circuit is painted over them, then the reader model, whose returned pins are where both lines
// start. The constants are absolute picture coordinates, so moving one part means checking its
// neighbours and its block.
constexpr qreal kLine = 74, kReturn = 150;
const QRectF kChip(8, 24, 98, 150);
const QRectF kFilter(124, 24, 92, 150);
const QRectF kMatching(224, 24, 74, 150);
constexpr qreal kL0From = 134, kL0To = 184;
constexpr qreal kC0X = 200;
constexpr qreal kC1From = 234, kC1To = 288;
constexpr qreal kPortX = 308;
constexpr qreal kArrowFrom = 380, kArrowTo = 314;

}  // namespace

PICTURE(Image16) {
  QImage img = picturegen::blankPicture("Image16");
  QPainter p(&img);
  using namespace picturegen;
  using namespace picturegen::topology;
  Schematic s(p, topologyInk());

  s.block(kFilter, kFilterFill, "EMC Filter");
  s.block(kMatching, kMatchingFill, "+ Matching");
  const ModelPins pins = modelReader(s, kChip, kLine, kReturn);

  s.wire(pins.tx1, {kL0From, kLine});
  s.label(s.inductor({kL0From, kLine}, {kL0To, kLine}), Side::Above, "L0");
  // One wire runs from x = 184 to 234 and C0 taps it at x = 200, so the dot marks the junction.
  s.wire({kL0To, kLine}, {kC1From, kLine});
  s.label(s.capacitor({kC0X, kLine}, {kC0X, kReturn}), Side::Left, "C0");
  s.dot({kC0X, kLine});
  s.dot({kC0X, kReturn});
  s.label(s.capacitor({kC1From, kLine}, {kC1To, kLine}), Side::Above, "C1");
  s.wire({kC1To, kLine}, {kPortX, kLine});
  s.wire(pins.tvss, {kPortX, kReturn});
  s.terminal({kPortX, kLine});
  s.terminal({kPortX, kReturn});

  const qreal mid = (kLine + kReturn) / 2;
  s.arrow({kArrowFrom, mid}, {kArrowTo, mid});
  s.text({(kArrowFrom + kArrowTo) / 2, mid - 6}, Qt::AlignHCenter | Qt::AlignBottom, "Z = 50 Ohm");

  legend(s, {10, 198}, "Z_i: complex source impedance");
  legend(s, {10, 220}, "Z_i = R_i(f) + jωX(f)");
  return img;
}
