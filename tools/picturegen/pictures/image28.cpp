// Structure of the 50 Ω matched antenna: the reader side (chip, EMC filter,
// receive circuit, matching to 50 Ω) and, across a red boundary, the antenna
// side (its own matching to 50 Ω and the antenna), joined by a 50 Ω link.
#include <QPainter>
#include <QPainterPath>

#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/slide.h"
#include "tools/picturegen/drawing/symbols.h"
#include "tools/picturegen/picture_registry.h"

using namespace picturegen;

namespace {

// Builds the picture in layers: slide frame and panels, then the blocks and wires of each side,
// then the link and the boundary on top. Most positions are derived from the block rectangles, so
// wires follow when a block moves, but the link height, the boundary and the panels are fixed
// numbers. The Schematic and the direct painter calls draw on the same QPainter, and
// antennaWithField restores the painter state it changes.
const QColor kChipBlue(190, 220, 250);
const QColor kFilterYellow(255, 238, 120);
const QColor kRxGreen(200, 235, 190);
const QColor kMatchPale(255, 250, 232);
const QColor kAntennaFill(235, 240, 255);
const QColor kBoundaryRed(210, 30, 30);
const QColor kLinkGreen(30, 160, 60);

// The loop antenna as three nested turns and, leaving it, a zig-zag field
// line ending in an arrowhead.
void antennaWithField(QPainter& p, const QRectF& block) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(200, 110, 30), 2.2));
  p.setBrush(Qt::NoBrush);
  const QRectF loop(block.left() + 12, block.top() + 30, 52, 80);
  // Each turn shrinks by 6 on every side: 52 by 80, then 40 by 68, then 28 by 56.
  for (int i = 0; i < 3; ++i) p.drawRoundedRect(loop.adjusted(i * 6, i * 6, -i * 6, -i * 6), 4, 4);
  QPainterPath zig;
  const qreal y = loop.center().y();
  zig.moveTo(loop.right() + 6, y);
  // The points lie 6 apart and alternate above and below the centre line, starting and ending
  // above it, at 11 to 35 past the loop.
  for (int i = 0; i < 5; ++i) zig.lineTo(loop.right() + 11 + i * 6, y + (i % 2 ? 7 : -7));
  zig.lineTo(loop.right() + 44, y);
  p.setPen(QPen(slide::kSweepBlue, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(zig);
  p.setPen(Qt::NoPen);
  p.setBrush(slide::kSweepBlue);
  // The head's base is at 42 past the loop and the line ends at 44, so the two overlap without a
  // gap.
  const qreal tip = loop.right() + 50;
  p.drawPolygon(QPolygonF({QPointF(tip, y), QPointF(tip - 8, y - 4.5), QPointF(tip - 8, y + 4.5)}));
  p.restore();
}

}  // namespace

PICTURE(Image28) {
  QImage img = blankPicture("Image28");
  QPainter p(&img);
  drawSlideFrame(p, img.size(), LogoMark::Whole);
  drawSlideTitle(p, img.size(), "Circuit structure of the 50 Ω antenna");
  p.setRenderHint(QPainter::Antialiasing);

  const qreal boundaryX = 318;
  const QRectF readerPanel(10, 74, 300, 210), antennaPanel(328, 74, 254, 210);
  drawCircuitPanel(p, readerPanel);
  drawCircuitPanel(p, antennaPanel);

  Ink ink;
  ink.color = slide::kCircuitInk;
  ink.font = latinSans(12);
  Schematic s(p, ink);

  // Reader side.
  const QRectF chip(22, 92, 80, 176), filter(124, 110, 84, 44), rx(124, 204, 84, 44),
      match(226, 104, 74, 84);
  s.block(chip, kChipBlue, "Reader IC", Qt::AlignTop | Qt::AlignHCenter);
  s.block(filter, kFilterYellow, "EMC Filter", Qt::AlignCenter);
  s.block(rx, kRxGreen, "Rx Circuit", Qt::AlignCenter);
  s.block(match, kMatchPale, "Matching", Qt::AlignTop | Qt::AlignHCenter);
  s.text({match.center().x(), match.bottom() - 14}, Qt::AlignCenter, "Z = 50 Ω");
  // Pins take the centre heights of the blocks they serve, 132 for the filter and 226 for the
  // receive circuit, which keeps their arrows horizontal.
  const QPointF tx = s.pin({chip.right(), filter.center().y()}, Facing::Right, "Tx");
  const QPointF rxPin = s.pin({chip.right(), rx.center().y()}, Facing::Right, "Rx");
  s.arrow(tx, {filter.left(), filter.center().y()});
  s.arrow({filter.right(), filter.center().y()}, {match.left(), filter.center().y()});
  // The path drops from the matching block and turns left, stopping 8 short of the receive
  // circuit; the separate arrow below covers that last stretch.
  s.polyline({{match.center().x(), match.bottom()}, {match.center().x(), rx.center().y()},
              {rx.right() + 8, rx.center().y()}});
  s.arrow({rx.right() + 8, rx.center().y()}, {rx.right(), rx.center().y()});
  s.arrow({rx.left(), rx.center().y()}, rxPin);

  // Antenna side.
  const QRectF antMatch(350, 104, 74, 84), antenna(452, 92, 120, 150);
  s.block(antMatch, kMatchPale, "Matching", Qt::AlignTop | Qt::AlignHCenter);
  s.text({antMatch.center().x(), antMatch.bottom() - 14}, Qt::AlignCenter, "Z = 50 Ω");
  s.block(antenna, kAntennaFill, "Antenna", Qt::AlignTop | Qt::AlignHCenter);
  // The 12 repeats the loop's inset in antennaWithField, so the wire ends on the outer turn at x =
  // 464. It has to come after the antenna block, whose fill would otherwise cover its end.
  s.wire({antMatch.right(), filter.center().y()}, {antenna.left() + 12, filter.center().y()});
  antennaWithField(p, antenna);

  // The 50 Ω link across the boundary.
  Ink link = ink;
  link.color = kLinkGreen;
  link.width = 3;
  link.scale = 1.5;
  s.setInk(link);
  s.arrow({match.right() + 2, 146}, {antMatch.left() - 2, 146}, true);
  Ink red = ink;
  red.color = kBoundaryRed;
  red.width = 2.2;
  red.scale = 1.2;
  s.setInk(red);
  p.setPen(QPen(kBoundaryRed, 2.2));
  // Painted after the green link, so the red line crosses over it at x = 318, in the gap between
  // the panels that end at 310 and start at 328.
  p.drawLine(QPointF(boundaryX, 66), QPointF(boundaryX, 292));
  // What the antenna side amounts to.
  s.arrow({boundaryX + 6, 62}, {antennaPanel.right(), 62});
  s.text({(boundaryX + antennaPanel.right()) / 2, 56}, Qt::AlignHCenter | Qt::AlignBottom,
         "50 Ω matched antenna", latinSans(13, true), kBoundaryRed);
  return img;
}
