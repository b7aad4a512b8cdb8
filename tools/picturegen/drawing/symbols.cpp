/*
 * Draws circuit symbols and their labels with a QPainter, taking colours, line width and label
 * font from the current ink and most symbol sizes from unit(). Two-terminal parts share one path:
 * leads() draws the wires up to a centred body, the body is drawn over the gap, and its rectangle
 * is returned for label() to place text against. Labels go through text() to drawNotationAt(),
 * which turns an anchor and alignment into a baseline, and then to drawNotation(), which sets the
 * runs from parseNotation(). Drawing methods leave their pen and brush on the painter, so each
 * sets what it needs before it draws.
 */
#include "tools/picturegen/drawing/symbols.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <cmath>

#include "tools/picturegen/drawing/canvas.h"

namespace picturegen {

namespace {

struct Run {
  QString text;
  int level;  // -1 subscript, 0 base, +1 superscript
};

// "R_{ant}" -> {"R",0} {"ant",-1}; "10^{-8}" -> {"10",0} {"-8",1}.
std::vector<Run> parseNotation(const QString& markup) {
  std::vector<Run> runs;
  QString base;
  // Empty base text is dropped, so markup that starts with a script yields no empty run in front
  // of it.
  auto flush = [&] {
    if (!base.isEmpty()) runs.push_back({base, 0});
    base.clear();
  };
  for (int i = 0; i < markup.size(); ++i) {
    const QChar c = markup[i];
    // A marker in last place has nothing to apply to and stays as plain text: "R_" is one base
    // run.
    if ((c == '_' || c == '^') && i + 1 < markup.size()) {
      flush();
      const int level = c == '_' ? -1 : 1;
      QString script;
      if (markup[i + 1] == '{') {
        const int close = markup.indexOf('}', i + 2);
        // Without a closing brace the script takes the rest of the markup. Braces do not nest: the
        // first '}' ends the script. Setting i to end leaves the loop's own increment to step over
        // the brace.
        const int end = close < 0 ? markup.size() : close;
        script = markup.mid(i + 2, end - i - 2);
        i = end;
      } else {
        // Without braces only one character is taken, so "x_12" gives the subscript "1" followed
        // by "2" at base level.
        script = markup[i + 1];
        i += 1;
      }
      runs.push_back({script, level});
    } else {
      base += c;
    }
  }
  flush();
  return runs;
}

// Works on pixel sizes: 13 becomes 9, and a base of 9 stops at the floor of 7. A font set in
// points reports a pixel size of -1 and would end up at 7 as well, so callers need to pass
// pixel-sized fonts.
QFont scriptFont(const QFont& base) {
  QFont f = base;
  f.setPixelSize(std::max(7, int(std::lround(base.pixelSize() * 0.72))));
  return f;
}

// Ties count as horizontal, including two equal points. Bodies are drawn along an axis while leads
// follow the true line, so a part's ends should share an x or a y.
bool isHorizontal(QPointF a, QPointF b) { return std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y()); }

}  // namespace

// Has to use the same runs and fonts as drawNotation(), because right and centre alignment
// subtract this width before drawing.
qreal notationWidth(const QFont& font, const QString& markup) {
  const QFontMetricsF base(font), script(scriptFont(font));
  qreal w = 0;
  for (const Run& r : parseNotation(markup))
    w += (r.level == 0 ? base : script).horizontalAdvance(r.text);
  return w;
}

// origin is the left end of the baseline. The text takes the painter's current pen, so the caller
// sets the colour first; the last font used stays on the painter. Empty markup returns a null
// rectangle.
QRectF drawNotation(QPainter& p, QPointF origin, const QString& markup, const QFont& font) {
  const QFont small = scriptFont(font);
  const QFontMetricsF base(font), script(small);
  qreal x = origin.x();
  QRectF box;
  for (const Run& r : parseNotation(markup)) {
    // Subscripts drop by a third of the x-height region, superscripts rise to
    // about the cap line, which reads as set type rather than as a typo.
    const qreal shift = r.level < 0 ? base.ascent() * 0.28 : r.level > 0 ? -base.ascent() * 0.42 : 0;
    const QFontMetricsF& m = r.level == 0 ? base : script;
    p.setFont(r.level == 0 ? font : small);
    const QPointF at(x, origin.y() + shift);
    p.drawText(at, r.text);
    const qreal w = m.horizontalAdvance(r.text);
    // Uniting with a null rectangle returns the other one, so the first run starts the box without
    // a special case.
    box = box.united(QRectF(x, at.y() - m.ascent(), w, m.ascent() + m.descent()));
    x += w;
  }
  return box;
}

QRectF drawNotationAt(QPainter& p, QPointF anchor, Qt::Alignment align, const QString& markup,
                      const QFont& font) {
  const QFontMetricsF m(font);
  const qreal w = notationWidth(font, markup);
  qreal x = anchor.x();
  // Anything other than right or centre is treated as left-aligned.
  if (align & Qt::AlignRight) x -= w;
  else if (align & Qt::AlignHCenter) x -= w / 2;
  // Vertical placement uses the visible glyph band (cap height for Latin
  // text, which also centres CJK ideographs well) rather than the font's
  // generous line box, so labels hug their parts evenly.
  const qreal cap = m.capHeight();
  // A subscript hangs below the baseline; a label set above a part must keep
  // it clear of the body.
  bool hasSubscript = false;
  for (const Run& r : parseNotation(markup)) hasSubscript |= r.level < 0;
  const qreal drop = hasSubscript ? m.ascent() * 0.28 : 0;
  qreal baseline;
  // The band being placed reaches from cap above the baseline to drop below it. With cap 9 and
  // drop 3.4, centring puts the baseline 2.8 below the anchor, so the band extends 6.2 each way.
  // Superscripts are not counted.
  if (align & Qt::AlignTop) baseline = anchor.y() + cap;
  else if (align & Qt::AlignBottom) baseline = anchor.y() - drop;
  else baseline = anchor.y() + (cap - drop) / 2;
  return drawNotation(p, QPointF(x, baseline), markup, font);
}

// The state saved here is restored in the destructor, so the painter must outlive this object, and
// any save made in between must be restored before it ends.
Schematic::Schematic(QPainter& painter, Ink ink) : p_(painter), ink_(std::move(ink)) {
  p_.save();
  p_.setRenderHint(QPainter::Antialiasing, true);
  p_.setRenderHint(QPainter::TextAntialiasing, true);
}

Schematic::~Schematic() { p_.restore(); }

// Affects only what is drawn afterwards; the painter needs no update because the drawing methods
// read the ink on each call.
void Schematic::setInk(const Ink& ink) { ink_ = ink; }

// Round caps let separately drawn wires that meet at a corner close without a notch. Symbols that
// need exact line ends switch to flat caps themselves.
QPen Schematic::linePen() const {
  QPen pen(ink_.color, ink_.width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

QColor Schematic::textColor() const { return ink_.text.isValid() ? ink_.text : ink_.color; }

// An explicit font is used as it is, without scaling by unit(). Otherwise the size is 12 units
// with a floor of 9, so a unit of 0.5 gives 9, not 6.
QFont Schematic::labelFont() const {
  if (ink_.font) return *ink_.font;
  return latinSans(std::max(9, int(std::lround(12 * unit()))));
}

// Leaves the line pen on the painter, so methods that draw with another pen set it after their
// calls to wire() or leads().
void Schematic::wire(QPointF a, QPointF b) {
  p_.setPen(linePen());
  p_.setBrush(Qt::NoBrush);
  p_.drawLine(a, b);
}

void Schematic::polyline(std::initializer_list<QPointF> points) {
  p_.setPen(linePen());
  p_.setBrush(Qt::NoBrush);
  QPolygonF poly;
  for (QPointF pt : points) poly << pt;
  p_.drawPolyline(poly);
}

void Schematic::dot(QPointF at) {
  const QColor c = ink_.dot.isValid() ? ink_.dot : ink_.color;
  p_.setPen(Qt::NoPen);
  p_.setBrush(c);
  p_.drawEllipse(at, dotRadius(), dotRadius());
}

void Schematic::leads(QPointF a, QPointF b, qreal length) {
  const QPointF mid = (a + b) / 2;
  const QLineF ab(a, b);
  const qreal total = ab.length();
  // When the ends are no further apart than the body, no leads are drawn and the body may reach
  // past them. This also keeps coincident points from dividing by zero below. For ends 50 apart
  // and a body of 20, each lead is 15 long.
  if (total <= length) return;
  const QPointF dir = (b - a) / total;
  wire(a, mid - dir * (length / 2));
  wire(mid + dir * (length / 2), b);
}

// The returned rectangle leaves out the leads, so labels sit against the body however long the
// part's span is.
QRectF Schematic::resistor(QPointF a, QPointF b) {
  const qreal len = resistorLength(), th = resistorThickness();
  leads(a, b, len);
  const QPointF mid = (a + b) / 2;
  const QRectF body = isHorizontal(a, b) ? QRectF(mid.x() - len / 2, mid.y() - th / 2, len, th)
                                         : QRectF(mid.x() - th / 2, mid.y() - len / 2, th, len);
  p_.setPen(linePen());
  p_.setBrush(Qt::NoBrush);
  p_.drawRect(body);
  return body;
}

QRectF Schematic::capacitor(QPointF a, QPointF b) {
  const qreal gap = capacitorGap(), plate = capacitorPlate();
  leads(a, b, gap);
  const QPointF mid = (a + b) / 2;
  QPen pen = linePen();
  // Plates are heavier than wires, 2.38 for an ink width of 1.4, and flat caps keep them at their
  // exact length.
  pen.setWidthF(ink_.width * 1.7);
  pen.setCapStyle(Qt::FlatCap);
  p_.setPen(pen);
  if (isHorizontal(a, b)) {
    p_.drawLine(QPointF(mid.x() - gap / 2, mid.y() - plate / 2), QPointF(mid.x() - gap / 2, mid.y() + plate / 2));
    p_.drawLine(QPointF(mid.x() + gap / 2, mid.y() - plate / 2), QPointF(mid.x() + gap / 2, mid.y() + plate / 2));
    return QRectF(mid.x() - gap / 2, mid.y() - plate / 2, gap, plate);
  }
  p_.drawLine(QPointF(mid.x() - plate / 2, mid.y() - gap / 2), QPointF(mid.x() + plate / 2, mid.y() - gap / 2));
  p_.drawLine(QPointF(mid.x() - plate / 2, mid.y() + gap / 2), QPointF(mid.x() + plate / 2, mid.y() + gap / 2));
  return QRectF(mid.x() - plate / 2, mid.y() - gap / 2, plate, gap);
}

// The body covers only the side the humps bulge to, so a label on the bulging side clears them and
// one on the flat side sits close to the axis. A bulge that does not suit the direction falls back
// to up for a horizontal coil and right for a vertical one.
QRectF Schematic::inductor(QPointF a, QPointF b, int humps, Facing bulge) {
  const qreal d = humpDiameter();
  const qreal len = d * humps;
  leads(a, b, len);
  const QPointF mid = (a + b) / 2;
  QPainterPath path;
  QRectF body;
  if (isHorizontal(a, b)) {
    const bool down = bulge == Facing::Down;
    const qreal x0 = mid.x() - len / 2;
    path.moveTo(x0, mid.y());
    // Each half circle ends where the next begins, so arcTo adds no joining line. Qt counts angles
    // anticlockwise: from 180 a sweep of +180 passes through the bottom, and -180 through the top.
    for (int i = 0; i < humps; ++i)
      path.arcTo(QRectF(x0 + i * d, mid.y() - d / 2, d, d), 180, down ? 180 : -180);
    body = down ? QRectF(x0, mid.y(), len, d / 2) : QRectF(x0, mid.y() - d / 2, len, d / 2);
  } else {
    const bool left = bulge == Facing::Left;
    const qreal y0 = mid.y() - len / 2;
    path.moveTo(mid.x(), y0);
    for (int i = 0; i < humps; ++i)
      path.arcTo(QRectF(mid.x() - d / 2, y0 + i * d, d, d), 90, left ? 180 : -180);
    body = left ? QRectF(mid.x() - d / 2, y0, d / 2, len) : QRectF(mid.x(), y0, d / 2, len);
  }
  p_.setPen(linePen());
  p_.setBrush(Qt::NoBrush);
  p_.drawPath(path);
  return body;
}

QRectF Schematic::acSource(QPointF a, QPointF b) {
  const qreal r = sourceRadius();
  leads(a, b, 2 * r);
  const QPointF c = (a + b) / 2;
  p_.setPen(linePen());
  p_.setBrush(Qt::NoBrush);
  p_.drawEllipse(c, r, r);
  // One full sine period, drawn as a smooth polyline through the centre.
  QPolygonF sine;
  const int steps = 24;
  // Includes both ends, so 24 steps give 25 points and the wave finishes on the axis. Subtracting
  // the sine makes the first half-wave rise, as y grows downwards.
  for (int i = 0; i <= steps; ++i) {
    const qreal t = qreal(i) / steps;
    sine << QPointF(c.x() - 0.6 * r + 1.2 * r * t, c.y() - 0.38 * r * std::sin(2 * M_PI * t));
  }
  p_.drawPolyline(sine);
  return QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r);
}

// at is the connection point and the symbol always hangs below it: a stem of 6 units, then bars at
// 6, 9 and 12 units down.
void Schematic::ground(QPointF at) {
  const qreal u = unit();
  const QPointF top = at + QPointF(0, 6 * u);
  wire(at, top);
  QPen pen = linePen();
  pen.setCapStyle(Qt::FlatCap);
  p_.setPen(pen);
  const qreal widths[] = {14 * u, 9 * u, 4 * u};
  for (int i = 0; i < 3; ++i) {
    const qreal y = top.y() + i * 3 * u;
    p_.drawLine(QPointF(at.x() - widths[i] / 2, y), QPointF(at.x() + widths[i] / 2, y));
  }
}

// The white fill covers whatever lies beneath, so a terminal belongs after the wires that reach
// it.
void Schematic::terminal(QPointF at) {
  p_.setPen(linePen());
  p_.setBrush(Qt::white);
  p_.drawEllipse(at, 3 * unit(), 3 * unit());
}

static QPointF facingVector(Facing f) {
  switch (f) {
    case Facing::Left: return {-1, 0};
    case Facing::Right: return {1, 0};
    case Facing::Up: return {0, -1};
    case Facing::Down: return {0, 1};
  }
  return {1, 0};
}

// Returns the free end of the lead, 14 units from the centre. The end of the shield stub is stored
// only when shieldEnd is not null.
QPointF Schematic::coaxConnector(QPointF centre, Facing lead, QPointF* shieldEnd) {
  const qreal u = unit();
  const qreal r = 7 * u;
  p_.setPen(linePen());
  p_.setBrush(Qt::white);
  p_.drawEllipse(centre, r, r);
  p_.setPen(Qt::NoPen);
  p_.setBrush(ink_.color);
  p_.drawEllipse(centre, 2.2 * u, 2.2 * u);
  const QPointF dir = facingVector(lead);
  const QPointF end = centre + dir * (r + 7 * u);
  wire(centre, end);
  // Redraw the pin over the wire so the centre conductor stays visible.
  p_.setPen(Qt::NoPen);
  p_.setBrush(ink_.color);
  p_.drawEllipse(centre, 2.2 * u, 2.2 * u);
  // The shield stub points down unless the lead does, in which case it goes right so the two do
  // not overlap.
  const QPointF shieldDir = lead == Facing::Down ? QPointF(1, 0) : QPointF(0, 1);
  const QPointF s0 = centre + shieldDir * r;
  const QPointF s1 = centre + shieldDir * (r + 7 * u);
  wire(s0, s1);
  if (shieldEnd) *shieldEnd = s1;
  return end;
}

Schematic::Transformer Schematic::transformer(QPointF top, qreal height, int humps) {
  const qreal u = unit();
  const qreal d = humpDiameter();
  const qreal coreGap = 4 * u;
  const qreal xl = top.x();
  // The axes end up d + 12 units apart. Both windings bulge inwards by d / 2, which leaves 12
  // units between the humps for the core bars at 1.6 units either side of the middle. The height
  // should be at least d * humps, or the windings run past their end points.
  const qreal xr = xl + d / 2 + coreGap * 2 + 4 * u + d / 2;
  const QPointF a1 = top, a2 = top + QPointF(0, height);
  const QPointF b1(xr, top.y()), b2(xr, top.y() + height);
  inductor(a1, a2, humps, Facing::Right);
  inductor(b1, b2, humps, Facing::Left);
  // Core: two bars between the windings, spanning the humps.
  const qreal len = d * humps;
  const qreal midY = top.y() + height / 2;
  const qreal cx = (xl + xr) / 2;
  p_.setPen(linePen());
  p_.drawLine(QPointF(cx - 1.6 * u, midY - len / 2), QPointF(cx - 1.6 * u, midY + len / 2));
  p_.drawLine(QPointF(cx + 1.6 * u, midY - len / 2), QPointF(cx + 1.6 * u, midY + len / 2));
  return {a1, a2, b1, b2, QRectF(QPointF(xl, top.y()), QPointF(xr, top.y() + height))};
}

void Schematic::block(const QRectF& r, const QColor& fill, const QString& title,
                      Qt::Alignment titleAlign, const QColor& border) {
  QPen pen(border.isValid() ? border : fill.darker(160), ink_.width);
  pen.setJoinStyle(Qt::MiterJoin);
  p_.setPen(pen);
  p_.setBrush(fill);
  p_.drawRect(r);
  if (title.isEmpty()) return;
  QFont f = labelFont();
  f.setBold(true);
  const qreal pad = 5 * unit();
  QPointF anchor;
  // The same flags choose the anchor and tell drawNotationAt() which edge of the text goes there,
  // so a title in a corner grows inwards from the padding.
  if (titleAlign & Qt::AlignLeft) anchor.setX(r.left() + pad);
  else if (titleAlign & Qt::AlignRight) anchor.setX(r.right() - pad);
  else anchor.setX(r.center().x());
  if (titleAlign & Qt::AlignBottom) anchor.setY(r.bottom() - pad);
  else if (titleAlign & Qt::AlignVCenter) anchor.setY(r.center().y());
  else anchor.setY(r.top() + pad);
  p_.setPen(textColor());
  drawNotationAt(p_, anchor, titleAlign, title, f);
}

// at lies on the block's edge and outward points away from the block. The wire starts at the pad's
// outer side, and its far end, 9 units from at, is returned for further wiring.
QPointF Schematic::pin(QPointF at, Facing outward, const QString& name, PinName place) {
  const qreal u = unit();
  const qreal s = 6 * u;
  const QPointF dir = facingVector(outward);
  // The pad straddles the block edge, like a connector pin on a package.
  const QPointF padCentre = at;
  const QPointF end = at + dir * (s / 2 + 6 * u);
  wire(padCentre + dir * (s / 2), end);
  QPen pen = linePen();
  pen.setJoinStyle(Qt::MiterJoin);
  p_.setPen(pen);
  p_.setBrush(Qt::white);
  p_.drawRect(QRectF(padCentre.x() - s / 2, padCentre.y() - s / 2, s, s));
  p_.setPen(Qt::NoPen);
  p_.setBrush(ink_.color);
  p_.drawEllipse(padCentre, 1.1 * u, 1.1 * u);
  if (!name.isEmpty()) {
    QFont f = labelFont();
    f.setPixelSize(std::max(8, int(std::lround(f.pixelSize() * 0.85))));
    QPointF inside = padCentre - dir * (s / 2 + 3 * u);
    Qt::Alignment align;
    // The name goes inside the block, so the text is aligned to the side nearest the pad and runs
    // away from it.
    switch (outward) {
      case Facing::Right: align = Qt::AlignRight | Qt::AlignVCenter; break;
      case Facing::Left: align = Qt::AlignLeft | Qt::AlignVCenter; break;
      case Facing::Up: align = Qt::AlignHCenter | Qt::AlignTop; break;
      case Facing::Down: align = Qt::AlignHCenter | Qt::AlignBottom; break;
    }
    const bool sideways = outward == Facing::Left || outward == Facing::Right;
    // The Above and Below placements apply only to pins on the left and right sides; on upward and
    // downward pins the choice has no effect.
    if (sideways && place != PinName::Beside) {
      // Tuck the name against the pad, clear of the wire that runs on inside.
      inside = padCentre - dir * (s / 2) + QPointF(0, place == PinName::Above ? -3 * u : 3 * u);
      align = (align & Qt::AlignHorizontal_Mask) |
              (place == PinName::Above ? Qt::AlignBottom : Qt::AlignTop);
    }
    p_.setPen(textColor());
    drawNotationAt(p_, inside, align, name, f);
  }
  return end;
}

void Schematic::arrow(QPointF a, QPointF b, bool bothEnds) {
  const qreal u = unit();
  const qreal headLen = 8 * u, headHalf = 3.5 * u;
  const QLineF line(a, b);
  // Guards the division by the length; an arrow this short is not drawn.
  if (line.length() < 1e-6) return;
  const QPointF dir = (b - a) / line.length();
  const QPointF normal(-dir.y(), dir.x());
  auto head = [&](QPointF tip, QPointF d) {
    QPolygonF tri;
    tri << tip << tip - d * headLen + normal * headHalf << tip - d * headLen - normal * headHalf;
    p_.setPen(Qt::NoPen);
    p_.setBrush(ink_.color);
    p_.drawPolygon(tri);
  };
  // The shaft stops 0.8 of a head short of the tip, 6.4 units, so its round cap does not show
  // beside the narrow point, while it still overlaps the wide end of the head.
  const QPointF start = bothEnds ? a + dir * (headLen * 0.8) : a;
  wire(start, b - dir * (headLen * 0.8));
  head(b, dir);
  if (bothEnds) head(a, -dir);
}

void Schematic::boundary(QPointF a, QPointF b, const QColor& color, qreal width) {
  QPen pen(color, width);
  pen.setCapStyle(Qt::FlatCap);
  // Dash lengths count in pen widths: at width 2 the line runs 14 on, 5 off, 2.4 on, 5 off. Flat
  // caps matter here, since round ones would lengthen the dashes and eat into the gaps.
  pen.setDashPattern({7, 2.5, 1.2, 2.5});
  p_.setPen(pen);
  p_.setBrush(Qt::NoBrush);
  p_.drawLine(a, b);
}

QRectF Schematic::label(const QRectF& body, Side side, const QString& markup) {
  return label(body, side, markup, labelFont(), textColor());
}

QRectF Schematic::label(const QRectF& body, Side side, const QString& markup, const QFont& font,
                        const QColor& color) {
  // The text edge facing the body is held 4 units away from it, so longer labels grow outwards and
  // never back over the part.
  const qreal gap = 4 * unit();
  QPointF anchor;
  Qt::Alignment align;
  switch (side) {
    case Side::Above:
      anchor = QPointF(body.center().x(), body.top() - gap);
      align = Qt::AlignHCenter | Qt::AlignBottom;
      break;
    case Side::Below:
      anchor = QPointF(body.center().x(), body.bottom() + gap);
      align = Qt::AlignHCenter | Qt::AlignTop;
      break;
    case Side::Left:
      anchor = QPointF(body.left() - gap, body.center().y());
      align = Qt::AlignRight | Qt::AlignVCenter;
      break;
    case Side::Right:
      anchor = QPointF(body.right() + gap, body.center().y());
      align = Qt::AlignLeft | Qt::AlignVCenter;
      break;
  }
  return text(anchor, align, markup, font, color);
}

QRectF Schematic::text(QPointF anchor, Qt::Alignment align, const QString& markup) {
  return text(anchor, align, markup, labelFont(), textColor());
}

QRectF Schematic::text(QPointF anchor, Qt::Alignment align, const QString& markup, const QFont& font,
                       const QColor& color) {
  // Text is drawn with the pen, so the colour has to be set here before drawNotationAt() runs.
  p_.setPen(color);
  p_.setBrush(Qt::NoBrush);
  return drawNotationAt(p_, anchor, align, markup, font);
}

}  // namespace picturegen
