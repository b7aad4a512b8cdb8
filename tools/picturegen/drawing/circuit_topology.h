#pragma once
// Shared parts of the six matching-topology pictures, so the three model
// diagrams and the three schematics look like one set: the same block
// colours, the same reader chip with its pins, the same receive circuit.
//
// Model diagrams (Image16, Image18, Image20) draw the chip's transmitter as
// sources Vi behind complex impedances Zi; schematics (Image17, Image19,
// Image21) draw the chip as its six pins and add the receive path with values.
#include <QColor>
#include <QPointF>
#include <QRectF>

#include "tools/picturegen/drawing/symbols.h"

namespace picturegen::topology {

inline const QColor kChipFill(200, 226, 250);      // light blue
inline const QColor kFilterFill(255, 238, 140);    // yellow
inline const QColor kMatchingFill(226, 244, 216);  // pale green
inline const QColor kNoteGrey(110, 110, 110);

// Black lines, 1.4 px, DejaVu Sans labels of `fontPx`.
Ink topologyInk(int fontPx = 11);

// Transmitter leg inside the chip of a model diagram: a source Vi from the
// return rail at `railY` toward the line at `lineY`, then Zi along the line
// from x to `pinX`. The source's label goes on the side away from the rail.
void sourceLeg(Schematic& s, qreal x, qreal railY, qreal lineY, qreal pinX);

// Reader chip of a model diagram: the block titled "Reader IC" with a source
// leg driving Tx1 against TVss and, for differential drive, a second leg
// driving Tx2 below (tx2Y <= 0 for single-ended). Returns the pin stub ends.
struct ModelPins {
  QPointF tx1, tvss, tx2;
};
ModelPins modelReader(Schematic& s, const QRectF& chip, qreal tx1Y, qreal tvssY, qreal tx2Y = 0);

// Legend line under a model diagram, left-aligned at `at` (vertical centre).
void legend(Schematic& s, QPointF at, const QString& markup);

// The six pins of the reader chip in a schematic, top to bottom; each member
// is the y of that pin on the chip's right edge.
struct PinRows {
  qreal rx, vmid, avss, tx1, tvss, tx2;
};
// Outer ends of the pin stubs, where the circuit connects.
struct PinEnds {
  QPointF rx, vmid, avss, tx1, tvss, tx2;
};
// Draws the chip block titled "Reader IC" and its six pins.
PinEnds readerChip(Schematic& s, const QRectF& chip, const PinRows& rows);

// The receive circuit every schematic shares: R2 from VMID up to the RX line,
// C4 from VMID down to AVSS, R1 along the RX line, then C3 down to the
// antenna node on the transmit line (x of `antennaNode` is where C3 drops).
void receiveCircuit(Schematic& s, const PinEnds& pins, QPointF antennaNode);

// The EMC low-pass of the differential schematics (Image19, Image21): L0 in
// each transmit line from x `l0From` to `l0To`, both lines running on to
// `lineTo`, and C0 (`c0`, e.g. "C0 = 68 pF") from each line down to the
// return rail at x `c0X`, joined to TVSS and grounded at x `groundX`.
struct EmcFilter {
  qreal l0From, l0To, lineTo, c0X, groundX;
  const char* c0;
};
void emcFilter(Schematic& s, const PinEnds& pins, const PinRows& rows, const EmcFilter& filter);

// "n.c." note beside an unused pin.
void notConnected(Schematic& s, QPointF pinEnd);

}  // namespace picturegen::topology
