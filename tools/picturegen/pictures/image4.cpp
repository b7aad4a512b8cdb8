// The 50 ohm matching network feeding the antenna: coax feed, series Cs,
// shunt Cp, damping resistor Rext, and beyond the board boundary the coil as
// Rant in series with Lant.
//
// The window shows this picture narrowed to about three quarters of its width
// without smoothing, so every stroke is at least two pixels wide and the
// labels are large enough to survive dropped columns.
#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/symbols.h"
#include "tools/picturegen/picture_registry.h"

namespace {

const QColor kRed(220, 0, 0);

constexpr qreal kSignal = 42, kReturn = 114;  // rails
constexpr qreal kCoaxX = 24;
constexpr qreal kCsFrom = 44, kCsTo = 104;
constexpr qreal kNodeX = 116;
constexpr qreal kRextTo = 184;
constexpr qreal kBoundaryX = 198;
constexpr qreal kAntennaX = 230;
constexpr qreal kAntennaSplit = 76;

}  // namespace

PICTURE(Image4) {
  QImage img = picturegen::blankPicture("Image4");
  QPainter p(&img);
  using namespace picturegen;
  Ink ink;
  ink.color = Qt::black;
  ink.width = 2.0;
  ink.scale = 1.15;
  ink.font = latinSans(16);
  Schematic s(p, ink);
  const QFont big = latinSans(22, true);

  QPointF shield;
  const QPointF centre = s.coaxConnector({kCoaxX, kSignal}, Facing::Right, &shield);
  s.text({kCoaxX, kSignal - 12}, Qt::AlignHCenter | Qt::AlignBottom, "50 Ω", latinSans(13),
         Qt::black);
  s.polyline({shield, {shield.x(), kReturn}, {kAntennaX, kReturn}, {kAntennaX, kReturn - 2}});

  s.wire(centre, {kCsFrom, kSignal});
  const QRectF cs = s.capacitor({kCsFrom, kSignal}, {kCsTo, kSignal});
  s.label(cs, Side::Above, "C_s", big, kRed);
  s.wire({kCsTo, kSignal}, {kNodeX, kSignal});

  const QRectF cp = s.capacitor({kNodeX, kSignal}, {kNodeX, kReturn});
  s.label(cp, Side::Left, "C_p", big, kRed);

  const QRectF rext = s.resistor({kNodeX, kSignal}, {kRextTo, kSignal});
  s.label(rext, Side::Above, "R_{ext}");
  s.polyline({{kRextTo, kSignal}, {kAntennaX, kSignal}, {kAntennaX, kSignal + 2}});

  s.boundary({kBoundaryX, 8}, {kBoundaryX, 128}, kRed, 2.0);

  const QRectF rant = s.resistor({kAntennaX, kSignal}, {kAntennaX, kAntennaSplit});
  s.label(rant, Side::Right, "R_{ant}");
  const QRectF lant = s.inductor({kAntennaX, kAntennaSplit}, {kAntennaX, kReturn}, 4, Facing::Right);
  s.label(lant, Side::Right, "L_{ant}");

  s.dot({kNodeX, kSignal});
  s.dot({kNodeX, kReturn});
  return img;
}
