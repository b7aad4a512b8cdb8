// Top view of the printed antenna board: a rectangular spiral around the
// board edge (outer compensation turn, three effective turns, inner
// compensation turn), the matching parts' pads inside the loop at the right,
// the two-pin feed connector and four mounting holes.
//
// The window shows this picture reduced to about 0.58 x 0.54 by dropping rows
// and columns, so traces are 8 px wide with 8 px gaps and the text is large:
// everything must still read after every other pixel is gone.
#include <QPainterPath>

#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/symbols.h"
#include "tools/picturegen/picture_registry.h"

namespace {

const QColor kBoard(24, 112, 62);
const QColor kBoardEdge(12, 70, 36);
const QColor kCopper(214, 140, 60);
const QColor kPad(226, 226, 214);
const QColor kSilk(250, 250, 250);
const QColor kLink(40, 90, 230);
const QColor kLabel(255, 236, 90);

constexpr qreal kW = 633, kH = 569;
constexpr qreal kTrace = 8;

// One turn of the spiral: a rounded rectangle inset from the picture edge,
// open on the right side between `upperEnd` and `lowerEnd`.
struct Turn {
  qreal inset;
  qreal radius;
  qreal upperEnd;
  qreal lowerEnd;
  qreal right() const { return kW - inset; }
};

// Outer compensation, three effective turns, inner compensation; each lower
// end jogs inward to the next turn's upper end.
const Turn kTurns[] = {
    {40, 34, 200, 300},   // outer compensation turn
    {70, 28, 270, 316},   // effective turns
    {90, 24, 286, 332},
    {110, 20, 302, 348},
    {140, 14, 318, 364},  // inner compensation turn
};
constexpr int kOuter = 0, kInner = 4;

// Matching parts, top to bottom, and the feed connector below them.
constexpr qreal kPadLeftX = 408, kPadRightX = 448;
constexpr qreal kPartTop = 172, kPartPitch = 36;
const char* const kParts[] = {"Re1", "Re2", "Cs1", "Cs2", "Cp1", "CP2"};
constexpr qreal kConnectorY = 394;
const QPointF kHoles[] = {{22, 22}, {kW - 22, 22}, {22, kH - 22}, {kW - 22, kH - 22}};

QPainterPath turnPath(const Turn& t) {
  const qreal l = t.inset, top = t.inset, r = t.right(), b = kH - t.inset, c = t.radius;
  QPainterPath path;
  path.moveTo(r, t.upperEnd);
  path.lineTo(r, top + c);
  path.arcTo(QRectF(r - 2 * c, top, 2 * c, 2 * c), 0, 90);
  path.lineTo(l + c, top);
  path.arcTo(QRectF(l, top, 2 * c, 2 * c), 90, 90);
  path.lineTo(l, b - c);
  path.arcTo(QRectF(l, b - 2 * c, 2 * c, 2 * c), 180, 90);
  path.lineTo(r - c, b);
  path.arcTo(QRectF(r - 2 * c, b - 2 * c, 2 * c, 2 * c), 270, 90);
  path.lineTo(r, t.lowerEnd);
  return path;
}

QPen copperPen(qreal width = kTrace) {
  QPen pen(kCopper, width);
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

void via(QPainter& p, QPointF at) {
  p.setPen(Qt::NoPen);
  p.setBrush(kPad);
  p.drawEllipse(at, 6, 6);
  p.setBrush(QColor(40, 40, 40));
  p.drawEllipse(at, 2.5, 2.5);
}

// Where the outer lead passes under a turn, that turn hops over it on the
// other layer: a short blue link between two vias.
void crossing(QPainter& p, qreal x, qreal y) {
  constexpr qreal half = 16;
  p.setPen(Qt::NoPen);
  p.setBrush(kBoard);
  p.drawRect(QRectF(x - kTrace, y - half, 2 * kTrace, 2 * half));
  p.setPen(copperPen());
  p.drawLine(QPointF(x - kTrace, y), QPointF(x + kTrace, y));
  QPen link(kLink, kTrace + 2);
  link.setCapStyle(Qt::FlatCap);
  p.setPen(link);
  p.drawLine(QPointF(x, y - half), QPointF(x, y + half));
  via(p, {x, y - half});
  via(p, {x, y + half});
}

void pad(QPainter& p, QPointF centre) {
  p.setPen(Qt::NoPen);
  p.setBrush(kPad);
  p.drawRect(QRectF(centre.x() - 9, centre.y() - 11, 18, 22));
}

void labelArrow(QPainter& p, QPointF from, QPointF tip) {
  picturegen::Ink ink;
  ink.color = kLabel;
  ink.width = 3.2;
  ink.scale = 1.8;
  picturegen::Schematic s(p, ink);
  s.arrow(from, tip);
}

}  // namespace

PICTURE(Image1) {
  QImage img = picturegen::blankPicture("Image1");
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  p.setPen(QPen(kBoardEdge, 4));
  p.setBrush(kBoard);
  p.drawRoundedRect(QRectF(4, 4, kW - 8, kH - 8), 14, 14);

  // Spiral.
  p.setBrush(Qt::NoBrush);
  p.setPen(copperPen());
  for (const Turn& t : kTurns) p.drawPath(turnPath(t));
  for (int i = 0; i + 1 < int(std::size(kTurns)); ++i)
    p.drawLine(QPointF(kTurns[i].right(), kTurns[i].lowerEnd),
               QPointF(kTurns[i + 1].right(), kTurns[i + 1].upperEnd));

  // Leads into the matching area: the outer end crosses every inner turn.
  const qreal outerLeadY = kTurns[kOuter].upperEnd;
  const qreal innerLeadY = kTurns[kInner].lowerEnd;
  p.drawPolyline(QPolygonF{{kTurns[kOuter].right(), outerLeadY},
                           {kPadRightX, outerLeadY},
                           {kPadRightX, kPartTop}});
  for (int i = kOuter + 1; i <= kInner; ++i) crossing(p, kTurns[i].right(), outerLeadY);
  p.setPen(copperPen());
  p.drawPolyline(QPolygonF{{kTurns[kInner].right(), innerLeadY},
                           {kPadRightX + 24, innerLeadY},
                           {kPadRightX + 24, kConnectorY},
                           {kPadRightX, kConnectorY}});

  // Parts: pads joined by short traces so they read as one network.
  p.setPen(copperPen(6));
  p.drawLine(QPointF(kPadLeftX, kPartTop), QPointF(kPadLeftX, kPartTop + kPartPitch));
  p.drawLine(QPointF(kPadRightX, kPartTop), QPointF(kPadRightX, kPartTop + kPartPitch));
  p.drawLine(QPointF(kPadLeftX, kPartTop + kPartPitch), QPointF(kPadLeftX, kConnectorY));
  p.drawLine(QPointF(kPadRightX, kPartTop + 2 * kPartPitch),
             QPointF(kPadRightX, kPartTop + 3 * kPartPitch));
  p.drawLine(QPointF(kPadRightX, kPartTop + 4 * kPartPitch),
             QPointF(kPadRightX, kPartTop + 5 * kPartPitch));
  const QFont partFont = picturegen::latinSans(21, true);
  for (int i = 0; i < int(std::size(kParts)); ++i) {
    const qreal y = kPartTop + i * kPartPitch;
    pad(p, {kPadLeftX, y});
    pad(p, {kPadRightX, y});
    p.setPen(QPen(kSilk, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(kPadLeftX - 14, y - 15, kPadRightX - kPadLeftX + 28, 30));
    picturegen::drawNotationAt(p, {kPadLeftX - 22, y}, Qt::AlignRight | Qt::AlignVCenter, kParts[i],
                               partFont);
  }

  // Feed connector: outline with two round pins.
  p.setPen(QPen(kSilk, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(kPadLeftX - 18, kConnectorY - 18, kPadRightX - kPadLeftX + 36, 36));
  for (qreal x : {kPadLeftX, kPadRightX}) {
    p.setPen(Qt::NoPen);
    p.setBrush(kPad);
    p.drawEllipse(QPointF(x, kConnectorY), 10, 10);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(x, kConnectorY), 4, 4);
  }

  // Mounting holes.
  QPen holePen(kSilk, 2.4);
  holePen.setDashPattern({3, 2});
  p.setPen(holePen);
  p.setBrush(Qt::NoBrush);
  for (QPointF h : kHoles) p.drawEllipse(h, 12, 12);

  // Identification text.
  p.setPen(kSilk);
  const QFont idFont = picturegen::latinSans(20, true);
  const qreal idX = 240;
  picturegen::drawNotationAt(p, {idX, 264}, Qt::AlignHCenter | Qt::AlignVCenter, "ANT-1356 50R", idFont);
  picturegen::drawNotationAt(p, {idX, 296}, Qt::AlignHCenter | Qt::AlignVCenter, "Rev 1.2", idFont);
  picturegen::drawNotationAt(p, {idX, 328}, Qt::AlignHCenter | Qt::AlignVCenter, "2024-06-18", idFont);

  // What each part of the spiral is.
  const QFont labelFont = picturegen::cjkSans(28, true);
  p.setPen(kLabel);
  picturegen::drawNotationAt(p, {240, 22}, Qt::AlignLeft | Qt::AlignVCenter, "外补偿线圈", labelFont);
  labelArrow(p, {228, 22}, {180, kTurns[kOuter].inset - 3});
  p.setPen(kLabel);
  picturegen::drawNotationAt(p, {196, 196}, Qt::AlignLeft | Qt::AlignVCenter, "有效线圈", labelFont);
  labelArrow(p, {186, 196}, {kTurns[2].inset + 6, 196});
  p.setPen(kLabel);
  picturegen::drawNotationAt(p, {196, 394}, Qt::AlignLeft | Qt::AlignVCenter, "内补偿线圈", labelFont);
  labelArrow(p, {186, 394}, {kTurns[kInner].inset + 6, 394});
  return img;
}
