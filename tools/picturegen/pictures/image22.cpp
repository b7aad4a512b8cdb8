// Summary block diagram: the reader chip sends Tx through the EMC filter and
// takes Rx from the receive circuit; both meet the matching inside the
// antenna circuitry, which links to the antenna with its own matching. The
// green ellipse and check mark mark the matched link; the zig-zag is the
// radiated field.
//
// The window stretches this picture to about 1.5 times its width and 1.35
// times its height, so text stays compact and strokes moderate.
#include <QPainterPath>

#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/circuit_topology.h"
#include "tools/picturegen/drawing/symbols.h"
#include "tools/picturegen/picture_registry.h"

namespace {

const QColor kPanelFill(236, 241, 248);
const QColor kPanelBorder(120, 135, 160);
const QColor kRxFill(255, 222, 190);
const QColor kAntennaFill(232, 224, 248);
const QColor kGreen(0, 150, 60);
const QColor kRed(220, 0, 0);

const QRectF kReader(6, 52, 50, 86);
const QRectF kPanel(68, 34, 140, 124);
const QRectF kEmc(82, 58, 60, 28);
const QRectF kRx(82, 112, 60, 28);
const QRectF kMatching(152, 58, 50, 82);
const QRectF kAntenna(236, 46, 56, 96);
const QRectF kAntennaMatching(240, 104, 48, 26);
constexpr qreal kTxY = 72, kRxY = 126, kLinkY = 99;

void boxText(picturegen::Schematic& s, const QRectF& r, const QString& text, bool bold = true) {
  s.text(r.center(), Qt::AlignHCenter | Qt::AlignVCenter, text, picturegen::latinSans(10, bold),
         Qt::black);
}

}  // namespace

PICTURE(Image22) {
  QImage img = picturegen::blankPicture("Image22");
  QPainter p(&img);
  using namespace picturegen;
  using namespace picturegen::topology;
  Ink ink = topologyInk(10);
  ink.width = 1.3;
  ink.scale = 0.9;
  Schematic s(p, ink);

  s.text({8, 8}, Qt::AlignLeft | Qt::AlignTop, "Summary", latinSans(17, true), QColor(20, 40, 110));

  s.block(kReader, kChipFill);
  boxText(s, kReader.translated(0, -7), "Reader");
  boxText(s, kReader.translated(0, 7), "IC");

  s.block(kPanel, kPanelFill, "Antenna circuitry", Qt::AlignTop | Qt::AlignHCenter, kPanelBorder);
  s.block(kEmc, kFilterFill);
  boxText(s, kEmc, "EMC filter");
  s.block(kRx, kRxFill);
  boxText(s, kRx, "Rx circuit");
  s.block(kMatching, kMatchingFill);
  // Set high in its block so the ellipse around the link leaves it clear.
  s.text(kMatching.center() - QPointF(0, 20), Qt::AlignHCenter | Qt::AlignVCenter, "Matching",
         latinSans(9, true),
         Qt::black);

  s.block(kAntenna, kAntennaFill, "Antenna");
  s.block(kAntennaMatching, kMatchingFill);
  s.text(kAntennaMatching.center(), Qt::AlignHCenter | Qt::AlignVCenter, "Matching",
         latinSans(9), Qt::black);
  // A small loop stands for the coil itself.
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(160, 90, 20), 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(kAntenna.center().x() - 14, 72, 28, 22), 3, 3);
  p.drawRoundedRect(QRectF(kAntenna.center().x() - 10, 76, 20, 14), 2, 2);

  // Signal flow.
  s.arrow({kReader.right(), kTxY}, {kEmc.left(), kTxY});
  s.text({(kReader.right() + kEmc.left()) / 2, kTxY - 4}, Qt::AlignHCenter | Qt::AlignBottom, "Tx");
  s.arrow({kRx.left(), kRxY}, {kReader.right(), kRxY});
  s.text({(kReader.right() + kRx.left()) / 2, kRxY - 4}, Qt::AlignHCenter | Qt::AlignBottom, "Rx");
  s.arrow({kEmc.right(), kTxY}, {kMatching.left(), kTxY});
  s.arrow({kMatching.left(), kRxY}, {kRx.right(), kRxY});
  s.arrow({kMatching.right(), kLinkY}, {kAntenna.left(), kLinkY}, true);

  // The matched link between the two matchings.
  p.setPen(QPen(kGreen, 2.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF((kMatching.right() + kAntenna.left()) / 2, kLinkY), 22, 15);
  QPainterPath tick;
  const QPointF t((kMatching.right() + kAntenna.left()) / 2 - 4, 70);
  tick.moveTo(t + QPointF(-6, 0));
  tick.lineTo(t + QPointF(0, 7));
  tick.lineTo(t + QPointF(13, -12));
  QPen tickPen(kRed, 3.2);
  tickPen.setCapStyle(Qt::RoundCap);
  tickPen.setJoinStyle(Qt::RoundJoin);
  p.setPen(tickPen);
  p.drawPath(tick);

  // Field radiated by the antenna: a zig-zag arrow leaving the coil.
  const qreal zx = kAntenna.right() + 3, zy = 83;
  QPolygonF zig;
  zig << QPointF(zx, zy);
  for (int i = 1; i <= 4; ++i) zig << QPointF(zx + i * 4, zy + (i % 2 ? -6 : 6));
  QPen zigPen(QColor(200, 110, 0), 1.8);
  zigPen.setJoinStyle(Qt::MiterJoin);
  p.setPen(zigPen);
  p.drawPolyline(zig);
  Ink fieldInk = ink;
  fieldInk.color = QColor(200, 110, 0);
  fieldInk.width = 1.8;
  s.setInk(fieldInk);
  s.arrow(zig.last(), zig.last() + QPointF(8, 0));
  return img;
}
