#pragma once
// A small formula typesetter for the pictures: a formula is a tree of boxes
// (text runs, rows, fractions, roots, scripts, grown parentheses) that is
// measured first and then drawn, so a formula can be centred in or boxed by
// the space the picture gives it.
//
// Example: the matching resistor
//   using namespace picturegen::formula;
//   Node rext = row({named("R", "ext"), op("="),
//                    frac(row({var("ω"), named("L", "ant")}), num("35")),
//                    op("−"), named("R", "ant")});
//   Formula f(rext, 20);           // 20 px body size, black
//   f.drawCentred(painter, rect);  // ω·Lant over 35, bar on the maths axis
//
// Variables are italic serif, numbers, units and function names upright
// serif; scripts are set at 70 % of their base's size.
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

namespace picturegen::formula {

struct Metrics {
  qreal width = 0;
  qreal ascent = 0;   // above the baseline
  qreal descent = 0;  // below the baseline
  qreal height() const { return ascent + descent; }
};

struct Context {
  qreal px;      // body size in pixels
  QColor color;  // ink
  bool bold = false;
};

class Box {
 public:
  virtual ~Box() = default;
  virtual Metrics measure(const Context& ctx) const = 0;
  // `origin` is the left end of the box's baseline.
  virtual void draw(QPainter& p, QPointF origin, const Context& ctx) const = 0;
};
using Node = std::shared_ptr<const Box>;

// Text runs.
Node var(const QString& s);   // italic serif: var("L"), var("ω")
Node num(const QString& s);   // upright serif: num("13.56"), num("ln"), num("MHz")
Node sans(const QString& s);  // upright sans, for words inside a formula
Node cjk(const QString& s);   // Chinese words: cjk("周长")
// A relation or operator with medium space either side: op("="), op("≈"),
// op("×"), op("−"). A bare "·" gets thin spaces.
Node op(const QString& s);
Node space(qreal em);  // horizontal space in ems of the current size

// Layout.
Node row(std::vector<Node> items);
Node frac(Node numerator, Node denominator);  // bar on the maths axis
// Lines centred one above the other, the block centred on the maths axis:
// stack({sans("Tune phase"), sans("with C2")}).
Node stack(std::vector<Node> lines);
Node root(Node body);                         // radical sign with vinculum
Node sup(Node base, Node exponent);           // N^1.8
Node sub(Node base, Node index);              // R_ext
Node subsup(Node base, Node index, Node exponent);
Node parens(Node body);  // ( ) grown to the height of the body
Node bars(Node body);    // | | grown to the height of the body
Node coloured(QColor c, Node body);
Node bold(Node body);  // every text run inside set in bold
Node scaled(qreal factor, Node body);

// Shorthand for a quantity with an upright index: named("R", "ext") is
// R with subscript "ext"; named("C", "1a") is C with subscript "1a".
Node named(const QString& symbol, const QString& index);

// A measured formula at a body size.
class Formula {
 public:
  Formula(Node root, qreal px, QColor color = Qt::black);
  QSizeF size() const { return {m_.width, m_.height()}; }
  qreal ascent() const { return m_.ascent; }
  // Draws with the top-left of the formula's box at `topLeft`.
  void draw(QPainter& p, QPointF topLeft) const;
  // Centred both ways in `r`.
  void drawCentred(QPainter& p, const QRectF& r) const;
  // Left-aligned in `r`, centred vertically.
  void drawLeft(QPainter& p, const QRectF& r) const;

 private:
  Node root_;
  Context ctx_;
  Metrics m_;
};

}  // namespace picturegen::formula
