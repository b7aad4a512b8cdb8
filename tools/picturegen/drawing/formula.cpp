/*
 * Lays out formulas as a tree of immutable boxes that share one protocol: measure reports width,
 * ascent and descent for a given size, colour and weight, and draw paints from the left end of the
 * baseline. The factory functions build the tree, and Formula measures its root once and turns a
 * top-left corner into a baseline. Nothing is cached below the root, so containers measure their
 * children again while drawing. Both passes must therefore use the same context and geometry, or
 * ink leaves the space reserved for it.
 */
#include "tools/picturegen/drawing/formula.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/picturegen/drawing/canvas.h"

namespace picturegen::formula {
namespace {

// Proportions of the body size. The maths axis is where fraction bars and
// the middle of "−" sit; keeping every run at least a cap-height tall and a
// descender deep gives fractions the same spacing whatever their letters.
constexpr qreal kAxis = 0.30;
constexpr qreal kMinAscent = 0.74;
constexpr qreal kMinDescent = 0.20;
constexpr qreal kScriptScale = 0.70;
constexpr qreal kItalicCorrection = 0.07;

enum class Face { Italic, Upright, Sans, Cjk };

// Text is measured and drawn with fonts from here, so both passes see the same rounding. Sizes
// become whole pixels, at least 6: a script at 9.8 px is set in a 10 px font while its spacing
// still uses 9.8.
QFont faceFont(Face face, qreal px, bool boldRun) {
  const int size = std::max(6, static_cast<int>(std::lround(px)));
  switch (face) {
    case Face::Italic:
      return latinSerif(size, boldRun, true);
    case Face::Upright:
      return latinSerif(size, boldRun, false);
    case Face::Sans:
      return latinSans(size, boldRun);
    case Face::Cjk:
      return cjkSans(size, boldRun);
  }
  return latinSerif(size, boldRun);
}

qreal lineWidth(const Context& ctx) { return std::max(1.0, ctx.px / 15.0); }

class TextBox : public Box {
  // Up to a pixel of overhang is antialiasing fringe and may touch the
  // neighbour; more than that is a real stroke and gets room.
  static qreal leftOverhang(const QRectF& tight) { return std::max(0.0, -tight.left() - 1); }

 public:
  TextBox(QString s, Face face, qreal padEm = 0) : s_(std::move(s)), face_(face), pad_(padEm) {}
  // Italic letters such as "f" reach left of their origin and right of
  // their advance; the box takes in that overhang so nothing is clipped.
  Metrics measure(const Context& ctx) const override {
    QFontMetricsF fm(faceFont(face_, ctx.px, ctx.bold));
    const QRectF tight = fm.tightBoundingRect(s_);
    const qreal lead = leftOverhang(tight);
    Metrics m;
    qreal advance = fm.horizontalAdvance(s_);
    if (face_ == Face::Italic) advance += kItalicCorrection * ctx.px;
    // The ink can end beyond the advance, so the larger of the two counts. An overhang of 3 px on
    // the left adds 2 px here, and draw shifts the text right by the same 2 px.
    m.width = lead + std::max(advance, tight.right()) + 2 * pad_ * ctx.px;
    // At 20 px a run takes at least 14.8 px above and 4 px below the baseline. tight.top() is
    // negative above the baseline, hence the sign change.
    m.ascent = std::max(-tight.top(), kMinAscent * ctx.px);
    m.descent = std::max(tight.bottom(), kMinDescent * ctx.px);
    return m;
  }
  void draw(QPainter& p, QPointF origin, const Context& ctx) const override {
    const QFont font = faceFont(face_, ctx.px, ctx.bold);
    const qreal lead = leftOverhang(QFontMetricsF(font).tightBoundingRect(s_));
    p.setFont(font);
    p.setPen(ctx.color);
    p.drawText(origin + QPointF(pad_ * ctx.px + lead, 0), s_);
  }

 private:
  QString s_;
  Face face_;
  qreal pad_;
};

class SpaceBox : public Box {
 public:
  explicit SpaceBox(qreal em) : em_(em) {}
  Metrics measure(const Context& ctx) const override { return {em_ * ctx.px, 0, 0}; }
  void draw(QPainter&, QPointF, const Context&) const override {}

 private:
  qreal em_;
};

class RowBox : public Box {
 public:
  explicit RowBox(std::vector<Node> items) : items_(std::move(items)) {}
  Metrics measure(const Context& ctx) const override {
    Metrics m;
    for (const Node& n : items_) {
      Metrics c = n->measure(ctx);
      m.width += c.width;
      // Ascent and descent are maximised separately because the items share a baseline, and the
      // tallest item need not be the deepest. An empty row measures zero.
      m.ascent = std::max(m.ascent, c.ascent);
      m.descent = std::max(m.descent, c.descent);
    }
    return m;
  }
  void draw(QPainter& p, QPointF origin, const Context& ctx) const override {
    for (const Node& n : items_) {
      n->draw(p, origin, ctx);
      origin.rx() += n->measure(ctx).width;
    }
  }

 private:
  std::vector<Node> items_;
};

class FracBox : public Box {
 public:
  FracBox(Node n, Node d) : n_(std::move(n)), d_(std::move(d)) {}
  Metrics measure(const Context& ctx) const override {
    Metrics a = n_->measure(ctx), b = d_->measure(ctx);
    Metrics m;
    m.width = std::max(a.width, b.width) + 2 * side(ctx);
    // The bar sits on the axis, so the axis height is added to the ascent and taken from the
    // descent. At 20 px with two plain lines of 18.8 px, ascent is 6 + 2.4 + 18.8 = 27.2 and
    // descent 18.8 + 2.4 - 6 = 15.2.
    m.ascent = axis(ctx) + gap(ctx) + a.height();
    m.descent = b.height() + gap(ctx) - axis(ctx);
    return m;
  }
  void draw(QPainter& p, QPointF origin, const Context& ctx) const override {
    Metrics a = n_->measure(ctx), b = d_->measure(ctx);
    const qreal w = std::max(a.width, b.width) + 2 * side(ctx);
    const qreal barY = origin.y() - axis(ctx);
    p.setPen(QPen(ctx.color, lineWidth(ctx), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(origin.x() + side(ctx) * 0.4, barY),
               QPointF(origin.x() + w - side(ctx) * 0.4, barY));
    // Each part is placed by the edge nearest the bar: the numerator's descent and the
    // denominator's ascent end one gap away from it.
    n_->draw(p, QPointF(origin.x() + (w - a.width) / 2, barY - gap(ctx) - a.descent), ctx);
    d_->draw(p, QPointF(origin.x() + (w - b.width) / 2, barY + gap(ctx) + b.ascent), ctx);
  }

 private:
  static qreal axis(const Context& c) { return kAxis * c.px; }
  static qreal gap(const Context& c) { return 0.12 * c.px; }
  static qreal side(const Context& c) { return 0.15 * c.px; }
  Node n_, d_;
};

class StackBox : public Box {
 public:
  explicit StackBox(std::vector<Node> lines) : lines_(std::move(lines)) {}
  Metrics measure(const Context& ctx) const override {
    Metrics m;
    qreal total = 0;
    for (const Node& n : lines_) {
      Metrics c = n->measure(ctx);
      m.width = std::max(m.width, c.width);
      total += c.height();
    }
    // The empty case is tested first because size() is unsigned and 0 - 1 would wrap to a huge
    // count.
    total += gap(ctx) * (lines_.empty() ? 0 : lines_.size() - 1);
    // The block is halved at the axis, not at the baseline. Two plain lines at 20 px total 38.6
    // px, giving an ascent of 25.3 and a descent of 13.3.
    m.ascent = total / 2 + kAxis * ctx.px;
    m.descent = total - m.ascent;
    return m;
  }
  void draw(QPainter& p, QPointF origin, const Context& ctx) const override {
    const Metrics whole = measure(ctx);
    qreal top = origin.y() - whole.ascent;
    for (const Node& n : lines_) {
      Metrics c = n->measure(ctx);
      n->draw(p, QPointF(origin.x() + (whole.width - c.width) / 2, top + c.ascent), ctx);
      top += c.height() + gap(ctx);
    }
  }

 private:
  static qreal gap(const Context& c) { return 0.05 * c.px; }
  std::vector<Node> lines_;
};

class RootBox : public Box {
 public:
  explicit RootBox(Node body) : body_(std::move(body)) {}
  Metrics measure(const Context& ctx) const override {
    Metrics b = body_->measure(ctx);
    Metrics m;
    // The sign's strokes are centred on its path; its sharp foot and
    // tick stick out by up to a line width.
    m.width = lineWidth(ctx) + signWidth(ctx, b) + b.width + 0.12 * ctx.px + lineWidth(ctx) / 2;
    m.ascent = b.ascent + gap(ctx) + lineWidth(ctx);
    m.descent = b.descent + 0.04 * ctx.px + lineWidth(ctx) * 1.5;
    return m;
  }
  void draw(QPainter& p, QPointF origin, const Context& ctx) const override {
    Metrics b = body_->measure(ctx);
    const qreal sw = signWidth(ctx, b);
    const qreal top = origin.y() - b.ascent - gap(ctx);
    const qreal bottom = origin.y() + b.descent;
    const qreal x0 = origin.x() + lineWidth(ctx);
    // The radical: a short upward tick, a heavier down stroke to the
    // bottom, a long thin up stroke to the top and the vinculum over the
    // body.
    const qreal midY = bottom - 0.45 * std::min(b.height(), 1.2 * ctx.px);
    // midY counts at most 1.2 ems of the body's height, so beside a tall fraction the tick stays
    // near the foot and only the long stroke grows.
    QPainterPath sign;
    sign.moveTo(x0, midY + 0.08 * ctx.px);
    sign.lineTo(x0 + sw * 0.22, midY - 0.02 * ctx.px);
    sign.lineTo(x0 + sw * 0.50, bottom);
    sign.lineTo(x0 + sw, top);
    sign.lineTo(x0 + sw + b.width + 0.12 * ctx.px, top);
    p.setPen(QPen(ctx.color, lineWidth(ctx), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sign);
    // The vinculum is 0.12 em longer than the body; starting the body 0.06 em in splits that
    // evenly.
    body_->draw(p, QPointF(x0 + sw + 0.06 * ctx.px, origin.y()), ctx);
  }

 private:
  static qreal gap(const Context& c) { return 0.10 * c.px; }
  // The sign widens slowly with the body, up to one em: about 12.5 px for a plain line at 20 px,
  // and 20 px once the body is 112.5 px high.
  static qreal signWidth(const Context& c, const Metrics& b) {
    return std::min(0.55 * c.px + 0.08 * b.height(), 1.0 * c.px);
  }
  Node body_;
};

// Colour and weight carry over and only the size changes. The floor matters for nested scripts: a
// 20 px body gives 14, then 9.8, then 7 rather than 6.86.
Context scriptContext(const Context& c) {
  Context s = c;
  s.px = std::max(7.0, c.px * kScriptScale);
  return s;
}

// Either script may be null and then takes no space, but the base is dereferenced unconditionally.
// Index and exponent share one column, so only the wider one adds width.
class ScriptBox : public Box {
 public:
  ScriptBox(Node base, Node index, Node exponent)
      : base_(std::move(base)), index_(std::move(index)), exp_(std::move(exponent)) {}
  Metrics measure(const Context& ctx) const override {
    Metrics b = base_->measure(ctx);
    Context sc = scriptContext(ctx);
    Metrics m = b;
    qreal scriptWidth = 0;
    if (index_) {
      Metrics i = index_->measure(sc);
      scriptWidth = std::max(scriptWidth, i.width);
      m.descent = std::max(m.descent, drop(ctx) + i.descent);
    }
    if (exp_) {
      Metrics e = exp_->measure(sc);
      scriptWidth = std::max(scriptWidth, e.width);
      m.ascent = std::max(m.ascent, rise(ctx, b) + e.ascent);
    }
    m.width += scriptWidth + 0.04 * ctx.px;
    return m;
  }
  void draw(QPainter& p, QPointF origin, const Context& ctx) const override {
    Metrics b = base_->measure(ctx);
    base_->draw(p, origin, ctx);
    Context sc = scriptContext(ctx);
    const qreal x = origin.x() + b.width;
    if (index_) index_->draw(p, QPointF(x - 0.02 * ctx.px, origin.y() + drop(ctx)), sc);
    if (exp_) exp_->draw(p, QPointF(x, origin.y() - rise(ctx, b)), sc);
  }

 private:
  static qreal drop(const Context& c) { return 0.22 * c.px; }
  // An exponent climbs with a tall base, while the drop of an index is fixed. At 20 px a plain
  // line of ascent 14.8 gives the minimum of 8.4 px, and a fraction of ascent 27.2 gives 20.2 px.
  static qreal rise(const Context& c, const Metrics& b) {
    return std::max(0.42 * c.px, b.ascent - 0.35 * c.px);
  }
  Node base_, index_, exp_;
};

// Delimiters are glyphs while the body is one line high and drawn curves
// beyond that, so tall fractions get properly tall brackets.
class FenceBox : public Box {
 public:
  FenceBox(Node body, bool bars) : body_(std::move(body)), bars_(bars) {}
  Metrics measure(const Context& ctx) const override {
    Metrics b = body_->measure(ctx);
    Metrics m = b;
    m.width = b.width + 2 * fenceWidth(ctx, b);
    m.ascent = b.ascent + pad(ctx, b);
    m.descent = b.descent + pad(ctx, b);
    return m;
  }
  void draw(QPainter& p, QPointF origin, const Context& ctx) const override {
    Metrics b = body_->measure(ctx);
    const qreal fw = fenceWidth(ctx, b);
    // Round caps reach half a line beyond each end of a drawn fence.
    const qreal cap = lineWidth(ctx) * 0.6;
    const qreal top = origin.y() - b.ascent - pad(ctx, b) + cap;
    const qreal bottom = origin.y() + b.descent + pad(ctx, b) - cap;
    if (tall(ctx, b)) {
      p.setPen(QPen(ctx.color, lineWidth(ctx) * 1.1, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      // In its slot of width fw the opening fence has 0.25 fw outside, 0.55 fw for the stroke and
      // 0.2 fw toward the body; the closing one mirrors that.
      drawFence(p, origin.x() + fw * 0.25, fw * 0.55, top, bottom, false);
      drawFence(p, origin.x() + fw + b.width + fw * 0.2, fw * 0.55, top, bottom, true);
    } else {
      p.setFont(faceFont(Face::Upright, ctx.px, ctx.bold));
      p.setPen(ctx.color);
      p.drawText(origin, bars_ ? "|" : "(");
      p.drawText(QPointF(origin.x() + fw + b.width, origin.y()), bars_ ? "|" : ")");
    }
    body_->draw(p, QPointF(origin.x() + fw, origin.y()), ctx);
  }

 private:
  // At 20 px the limit is 23 px: a plain line of 18.8 px keeps glyph fences, a plain fraction of
  // 42.4 px gets drawn ones. Width, padding and drawing share this test, so they agree on the kind
  // of fence.
  static bool tall(const Context& c, const Metrics& b) { return b.height() > 1.15 * c.px; }
  qreal fenceWidth(const Context& c, const Metrics& b) const {
    if (!tall(c, b)) {
      QFontMetricsF fm(faceFont(Face::Upright, c.px, c.bold));
      return fm.horizontalAdvance(bars_ ? "|" : "(");
    }
    return bars_ ? 0.3 * c.px : 0.2 * c.px + 0.06 * b.height();
  }
  static qreal pad(const Context& c, const Metrics& b) { return tall(c, b) ? 0.06 * c.px : 0; }
  void drawFence(QPainter& p, qreal x, qreal w, qreal top, qreal bottom, bool closing) const {
    if (bars_) {
      p.drawLine(QPointF(x + w / 2, top), QPointF(x + w / 2, bottom));
      return;
    }
    // outer is the side next to the body, where the arc begins and ends, and both control points
    // lie on the far side. Such a cubic bows three quarters of w, not the whole of it.
    const qreal outer = closing ? x : x + w;
    const qreal inner = closing ? x + w : x;
    QPainterPath arc;
    arc.moveTo(outer, top);
    arc.cubicTo(inner, top + (bottom - top) * 0.2, inner, bottom - (bottom - top) * 0.2, outer,
                bottom);
    p.drawPath(arc);
  }
  Node body_;
  bool bars_;
};

// Applies the same change of context in both passes; changing only one would make the ink miss its
// measured space. Nested changes run from the outside in, so the innermost colour wins and scale
// factors multiply.
class ContextBox : public Box {
 public:
  ContextBox(Node body, std::function<Context(const Context&)> adjust)
      : body_(std::move(body)), adjust_(std::move(adjust)) {}
  Metrics measure(const Context& ctx) const override { return body_->measure(adjust_(ctx)); }
  void draw(QPainter& p, QPointF origin, const Context& ctx) const override {
    body_->draw(p, origin, adjust_(ctx));
  }

 private:
  Node body_;
  std::function<Context(const Context&)> adjust_;
};

}  // namespace

Node var(const QString& s) { return std::make_shared<TextBox>(s, Face::Italic); }
Node num(const QString& s) { return std::make_shared<TextBox>(s, Face::Upright); }
Node sans(const QString& s) { return std::make_shared<TextBox>(s, Face::Sans); }
Node cjk(const QString& s) { return std::make_shared<TextBox>(s, Face::Cjk); }
// The padding applies to each side in ems of the current size: 4 px at 20 px, or 1.6 px for the
// dot, and less inside a script.
Node op(const QString& s) {
  return std::make_shared<TextBox>(s, Face::Upright, s == "·" ? 0.08 : 0.2);
}
Node space(qreal em) { return std::make_shared<SpaceBox>(em); }
Node row(std::vector<Node> items) { return std::make_shared<RowBox>(std::move(items)); }
Node frac(Node n, Node d) { return std::make_shared<FracBox>(std::move(n), std::move(d)); }
Node stack(std::vector<Node> lines) { return std::make_shared<StackBox>(std::move(lines)); }
Node root(Node body) { return std::make_shared<RootBox>(std::move(body)); }
Node sup(Node base, Node e) { return std::make_shared<ScriptBox>(std::move(base), nullptr, std::move(e)); }
Node sub(Node base, Node i) { return std::make_shared<ScriptBox>(std::move(base), std::move(i), nullptr); }
Node subsup(Node base, Node i, Node e) {
  return std::make_shared<ScriptBox>(std::move(base), std::move(i), std::move(e));
}
Node parens(Node body) { return std::make_shared<FenceBox>(std::move(body), false); }
Node bars(Node body) { return std::make_shared<FenceBox>(std::move(body), true); }
Node coloured(QColor c, Node body) {
  return std::make_shared<ContextBox>(std::move(body), [c](const Context& x) {
    Context y = x;
    y.color = c;
    return y;
  });
}
Node bold(Node body) {
  return std::make_shared<ContextBox>(std::move(body), [](const Context& x) {
    Context y = x;
    y.bold = true;
    return y;
  });
}
Node scaled(qreal factor, Node body) {
  return std::make_shared<ContextBox>(std::move(body), [factor](const Context& x) {
    Context y = x;
    y.px = x.px * factor;
    return y;
  });
}
Node named(const QString& symbol, const QString& index) { return sub(var(symbol), num(index)); }

// m_ is computed from root_ and ctx_, so it must stay declared after them in the class. The root
// must not be null.
Formula::Formula(Node root, qreal px, QColor color)
    : root_(std::move(root)), ctx_{px, color, false}, m_(root_->measure(ctx_)) {}

// The boxes set pen, brush and font without restoring them, so this one save and restore protects
// the caller's painter state.
void Formula::draw(QPainter& p, QPointF topLeft) const {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  root_->draw(p, QPointF(topLeft.x(), topLeft.y() + m_.ascent), ctx_);
  p.restore();
}

// Nothing is scaled or clipped to r: a formula larger than r spills over equally on opposite
// sides.
void Formula::drawCentred(QPainter& p, const QRectF& r) const {
  draw(p, QPointF(r.center().x() - m_.width / 2, r.center().y() - m_.height() / 2));
}

void Formula::drawLeft(QPainter& p, const QRectF& r) const {
  draw(p, QPointF(r.left(), r.center().y() - m_.height() / 2));
}

}  // namespace picturegen::formula
