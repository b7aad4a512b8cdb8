/*
 * Draws the recurring pieces of the matching circuits onto a caller's Schematic, at pixel
 * positions the caller chooses. The chip functions come first: they draw the block and return the
 * outer ends of its pin stubs, and the receive circuit and filter start their wires from those
 * points. Junction dots are requested explicitly wherever more than two lines meet by design.
 * Coordinates are used as given, without a check of their order.
 */
#include "tools/picturegen/drawing/circuit_topology.h"

#include "tools/picturegen/drawing/canvas.h"

namespace picturegen::topology {

namespace {
// Receive circuit columns, measured from the pin stubs' ends.
constexpr qreal kR2Offset = 12;   // R2 between RX and VMID
constexpr qreal kC4Offset = 42;   // C4 between VMID and AVSS
// R1 begins right of R2's tap at 12 px and is 70 px long, so the antenna node must lie more than
// 96 px beyond the RX stub's end for the wire after R1 to run rightwards.
constexpr qreal kR1From = 26, kR1To = 96;
}  // namespace

Ink topologyInk(int fontPx) {
  Ink ink;
  ink.color = Qt::black;
  ink.width = 1.4;
  ink.font = latinSans(fontPx);
  return ink;
}

void sourceLeg(Schematic& s, qreal x, qreal railY, qreal lineY, qreal pinX) {
  const QRectF vi = s.acSource({x, railY}, {x, lineY});
  s.label(vi, Side::Right, "V_i");
  // Zi stops short of the pin so the pin's name has room beside the pad.
  const qreal zFrom = x + 8, zTo = pinX - 18;
  s.wire({x, lineY}, {zFrom, lineY});
  // Called from modelReader, x is 24 px inside the chip and pinX is its right edge, so Zi gets the
  // chip's width less 50 px: 70 px in a 120 px chip.
  const QRectF zi = s.resistor({zFrom, lineY}, {zTo, lineY});
  s.wire({zTo, lineY}, {pinX, lineY});
  s.label(zi, lineY < railY ? Side::Above : Side::Below, "Z_i");
}

ModelPins modelReader(Schematic& s, const QRectF& chip, qreal tx1Y, qreal tvssY, qreal tx2Y) {
  using PinName = Schematic::PinName;
  s.block(chip, kChipFill, "Reader IC");
  const qreal legX = chip.left() + 24;
  ModelPins pins;
  sourceLeg(s, legX, tvssY, tx1Y, chip.right());
  pins.tx1 = s.pin({chip.right(), tx1Y}, Facing::Right, "Tx1", PinName::Below);
  s.wire({legX, tvssY}, {chip.right(), tvssY});
  // Without a second leg pins.tx2 stays at the default point (0, 0), so callers must not wire to
  // it.
  if (tx2Y > 0) {
    sourceLeg(s, legX, tvssY, tx2Y, chip.right());
    pins.tx2 = s.pin({chip.right(), tx2Y}, Facing::Right, "Tx2", PinName::Above);
    // With two legs both sources and the rail meet here, which makes it a junction; with one leg
    // it is only a corner.
    s.dot({legX, tvssY});
  }
  pins.tvss = s.pin({chip.right(), tvssY}, Facing::Right, "TVss", PinName::Above);
  return pins;
}

void legend(Schematic& s, QPointF at, const QString& markup) {
  s.text(at, Qt::AlignLeft | Qt::AlignVCenter, markup, latinSans(12), Qt::black);
}

PinEnds readerChip(Schematic& s, const QRectF& chip, const PinRows& rows) {
  s.block(chip, kChipFill, "Reader IC");
  const qreal x = chip.right();
  // The values fill PinEnds by position and its members share one type, so a swapped pair would
  // still compile. Keep the order of the struct.
  return {s.pin({x, rows.rx}, Facing::Right, "RX"),
          s.pin({x, rows.vmid}, Facing::Right, "VMID"),
          s.pin({x, rows.avss}, Facing::Right, "AVSS"),
          s.pin({x, rows.tx1}, Facing::Right, "TX1"),
          s.pin({x, rows.tvss}, Facing::Right, "TVSS"),
          s.pin({x, rows.tx2}, Facing::Right, "TX2")};
}

void receiveCircuit(Schematic& s, const PinEnds& pins, QPointF antennaNode) {
  const qreal x0 = pins.rx.x();
  const qreal r2x = x0 + kR2Offset, c4x = x0 + kC4Offset;

  // VMID biases the RX input through R2 and is decoupled to AVSS by C4.
  s.wire(pins.vmid, {c4x, pins.vmid.y()});
  s.label(s.resistor({r2x, pins.vmid.y()}, {r2x, pins.rx.y()}), Side::Right, "R2 = 820 Ω");
  s.label(s.capacitor({c4x, pins.vmid.y()}, {c4x, pins.avss.y()}), Side::Right, "C4 = 100 nF");
  s.wire(pins.avss, {c4x, pins.avss.y()});
  s.dot({r2x, pins.vmid.y()});
  s.dot({r2x, pins.rx.y()});

  // R1 and C3 divide the antenna voltage down for the receiver.
  s.wire(pins.rx, {x0 + kR1From, pins.rx.y()});
  s.label(s.resistor({x0 + kR1From, pins.rx.y()}, {x0 + kR1To, pins.rx.y()}), Side::Above,
          "R1 = 470 Ω to 2.7 kΩ");
  s.wire({x0 + kR1To, pins.rx.y()}, {antennaNode.x(), pins.rx.y()});
  // C3 ends level with AVSS and a plain wire carries on to the antenna node. The AVSS wire stops
  // at C4, 42 px out, so the two stay apart.
  const qreal c3Bottom = pins.avss.y();
  s.label(s.capacitor({antennaNode.x(), pins.rx.y()}, {antennaNode.x(), c3Bottom}), Side::Right,
          "C3 = 15 pF");
  s.wire({antennaNode.x(), c3Bottom}, antennaNode);
  s.dot(antennaNode);
}

void emcFilter(Schematic& s, const PinEnds& pins, const PinRows& rows, const EmcFilter& f) {
  const qreal ret = rows.tvss;
  s.wire(pins.tx1, {f.l0From, rows.tx1});
  s.label(s.inductor({f.l0From, rows.tx1}, {f.l0To, rows.tx1}), Side::Above, "L0 = 1 µH");
  s.wire(pins.tx2, {f.l0From, rows.tx2});
  s.label(s.inductor({f.l0From, rows.tx2}, {f.l0To, rows.tx2}, 4, Facing::Down), Side::Below,
          "L0 = 1 µH");
  s.wire({f.l0To, rows.tx1}, {f.lineTo, rows.tx1});
  s.wire({f.l0To, rows.tx2}, {f.lineTo, rows.tx2});
  s.label(s.capacitor({f.c0X, rows.tx1}, {f.c0X, ret}), Side::Left, f.c0);
  s.label(s.capacitor({f.c0X, rows.tx2}, {f.c0X, ret}), Side::Left, f.c0);
  // The TVSS wire ends at c0X, so groundX has to lie between the pin and c0X for the ground symbol
  // to hang on it.
  s.wire(pins.tvss, {f.c0X, ret});
  s.dot({f.c0X, ret});
  s.dot({f.c0X, rows.tx2});
  s.dot({f.groundX, ret});
  s.ground({f.groundX, ret});
}

void notConnected(Schematic& s, QPointF pinEnd) {
  s.text(pinEnd + QPointF(4, 0), Qt::AlignLeft | Qt::AlignVCenter, "n.c.", latinSans(10),
         kNoteGrey);
}

}  // namespace picturegen::topology
