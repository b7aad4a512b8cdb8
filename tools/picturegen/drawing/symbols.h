#pragma once
// A small schematic symbol set over QPainter, so that every circuit picture
// speaks the same drawing language: one stroke width, one set of body sizes,
// IEC rectangular resistors, humped coils, two-plate capacitors.
//
// Two-terminal parts are placed between two points on one axis. The body sits
// centred between them and its leads run to both points, so a part drops into
// a wire run without extra wires:
//
//   Schematic s(p, Ink{Qt::blue});
//   s.wire({10, 20}, {40, 20});
//   QRectF body = s.resistor({40, 20}, {90, 20});   // horizontal, body 24 x 9
//   s.label(body, Side::Above, "R_{ext}");          // "R" with subscript "ext"
//   s.capacitor({90, 20}, {90, 60});                // vertical, plates level
//   s.ground({90, 60});
//
// Everything scales with Ink::scale (1.0 suits pictures of about 200-400 px;
// 1.4 a 600 px board drawing).
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <initializer_list>
#include <optional>
#include <vector>

namespace picturegen {

// Colour and weight of the lines drawn; text colour follows `text` if set.
struct Ink {
  QColor color = Qt::black;
  qreal width = 1.4;   // wires and outlines
  qreal scale = 1.0;   // body sizes
  QColor dot;          // junction dots; invalid -> `color`
  QColor text;         // labels; invalid -> `color`
  std::optional<QFont> font;  // labels; DejaVu Sans 12 px x scale when unset
};

// Where a label stands relative to a part's body or a point.
enum class Side { Above, Below, Left, Right };

// Which way an open end (coax connector, chip pin, inductor bulge) faces.
enum class Facing { Left, Right, Up, Down };

// Text with light notation: "_x" or "_{xyz}" set as subscript, "^2" or
// "^{-8}" as superscript; everything else is literal.
//   notationWidth(f, "R_{ant}") ~ width of "R" + 70 % size "ant"
qreal notationWidth(const QFont& font, const QString& markup);
// Draws with the baseline-left at `origin`; returns the ink box.
QRectF drawNotation(QPainter& p, QPointF origin, const QString& markup, const QFont& font);
// Draws the notation aligned around `anchor` (Qt::AlignLeft/Right/HCenter and
// AlignTop/Bottom/VCenter describe which edge of the text sits on the anchor).
QRectF drawNotationAt(QPainter& p, QPointF anchor, Qt::Alignment align, const QString& markup,
                      const QFont& font);

class Schematic {
 public:
  Schematic(QPainter& painter, Ink ink);
  ~Schematic();

  const Ink& ink() const { return ink_; }
  void setInk(const Ink& ink);
  qreal unit() const { return ink_.scale; }

  // Wires. polyline() puts no dots; call dot() where three wires meet.
  void wire(QPointF a, QPointF b);
  void polyline(std::initializer_list<QPointF> points);
  void dot(QPointF at);

  // Two-terminal parts between a and b (same x or same y); each returns the
  // body rectangle for label placement.
  QRectF resistor(QPointF a, QPointF b);
  QRectF capacitor(QPointF a, QPointF b);
  // Humps bulge to `bulge` (default: up for horizontal, right for vertical).
  QRectF inductor(QPointF a, QPointF b, int humps = 4, Facing bulge = Facing::Up);
  // Circle with one sine period, terminals at a and b.
  QRectF acSource(QPointF a, QPointF b);

  // Ground: three shrinking bars below `at` (a short lead first).
  void ground(QPointF at);
  // Open terminal circle centred on `at`.
  void terminal(QPointF at);
  // Coaxial connector: outer circle with centre pin; the centre conductor
  // leaves toward `lead` and ends at the returned point; the shield tab
  // leaves downward and ends at `*shieldEnd`.
  QPointF coaxConnector(QPointF centre, Facing lead, QPointF* shieldEnd = nullptr);
  // Two coupled coils side by side with a double core bar between; `top` is
  // the upper terminal of the left winding. Ends: a1,a2 left top/bottom,
  // b1,b2 right top/bottom.
  struct Transformer {
    QPointF a1, a2, b1, b2;
    QRectF box;
  };
  Transformer transformer(QPointF top, qreal height, int humps = 4);

  // Chip block: filled rectangle with a title; pins are added with pin().
  void block(const QRectF& r, const QColor& fill, const QString& title = QString(),
             Qt::Alignment titleAlign = Qt::AlignTop | Qt::AlignHCenter,
             const QColor& border = QColor());
  // Small connector symbol on a block edge at `at`, facing outward, the pin
  // name written inside the block; returns the outer end of the pin stub.
  // For a left/right-facing pin the name sits level with the pin (Beside), or
  // just above or below it where a wire inside the block continues the pin.
  enum class PinName { Beside, Above, Below };
  QPointF pin(QPointF at, Facing outward, const QString& name, PinName place = PinName::Beside);

  // Straight arrow from a to b with a filled head at b (and at a if both).
  void arrow(QPointF a, QPointF b, bool bothEnds = false);
  // Dash-dot boundary line in its own colour.
  void boundary(QPointF a, QPointF b, const QColor& color, qreal width = 1.6);

  // Label beside a body rectangle with a small gap.
  QRectF label(const QRectF& body, Side side, const QString& markup);
  QRectF label(const QRectF& body, Side side, const QString& markup, const QFont& font,
               const QColor& color);
  // Label at a point, aligned as drawNotationAt.
  QRectF text(QPointF anchor, Qt::Alignment align, const QString& markup);
  QRectF text(QPointF anchor, Qt::Alignment align, const QString& markup, const QFont& font,
              const QColor& color);

  // The standard body sizes, in pixels at this scale.
  qreal resistorLength() const { return 24 * unit(); }
  qreal resistorThickness() const { return 9 * unit(); }
  qreal capacitorGap() const { return 5 * unit(); }
  qreal capacitorPlate() const { return 16 * unit(); }
  qreal humpDiameter() const { return 7 * unit(); }
  qreal sourceRadius() const { return 10 * unit(); }
  qreal dotRadius() const { return 2.4 * unit(); }

 private:
  QPen linePen() const;
  QColor textColor() const;
  QFont labelFont() const;
  // Draws leads from a and b to the body of `length` centred between them.
  void leads(QPointF a, QPointF b, qreal length);

  QPainter& p_;
  Ink ink_;
};

}  // namespace picturegen
