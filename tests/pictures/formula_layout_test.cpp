// The formula typesetter measures before it draws; pictures box and centre
// formulas by those measures, so ink that leaves the measured box is clipped
// by a box edge or collides with its neighbour.
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "tools/picturegen/drawing/formula.h"

using namespace picturegen::formula;

namespace {

constexpr int kMargin = 20;
constexpr int kTolerance = 1;  // antialiasing fringe

// Bounding box of every pixel that is not white.
QRect inkBounds(const QImage& img) {
  QRect r;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) < 250) r |= QRect(x, y, 1, 1);
  return r;
}

QImage render(const Formula& f, QRectF* box) {
  const QSizeF s = f.size();
  QImage img(int(s.width()) + 2 * kMargin, int(s.height()) + 2 * kMargin, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  f.draw(p, QPointF(kMargin, kMargin));
  *box = QRectF(QPointF(kMargin, kMargin), s);
  return img;
}

Node rext() { return named("R", "ext"); }

}  // namespace

Q_DECLARE_METATYPE(Node)

class FormulaLayoutTest : public QObject {
  Q_OBJECT
 private slots:
  void inkStaysInsideMeasuredBox_data();
  void inkStaysInsideMeasuredBox();
  void centredFormulaIsCentred();
  void scriptsAreSmallerThanTheirBase();
};

void FormulaLayoutTest::inkStaysInsideMeasuredBox_data() {
  QTest::addColumn<Node>("node");
  QTest::addColumn<qreal>("px");
  // Each row is a construct whose ink once risked overrunning its box.
  QTest::newRow("italic f leans left of its origin") << var("f") << 20.0;
  QTest::newRow("italic subscripted quantity") << row({named("f", "res"), op(">")}) << 14.0;
  QTest::newRow("exponent above a tall base")
      << sup(parens(frac(var("ωL"), num("2"))), num("2")) << 16.0;
  QTest::newRow("root over a fraction")
      << root(frac(row({rext(), op("+"), named("R", "ant")}), var("Z"))) << 18.0;
  QTest::newRow("nested fractions") << frac(num("1"), row({var("ω"), op("·"), frac(var("L"), num("2"))}))
                                    << 13.0;
  QTest::newRow("grown bars and parentheses")
      << bars(frac(var("Z"), parens(frac(num("1"), var("C"))))) << 15.0;
  QTest::newRow("stacked lines of different widths")
      << stack({num("Tune phase to 0° ± 10°"), row({num("with "), named("C", "2")})}) << 11.0;
  QTest::newRow("Chinese text in a formula") << row({var("l"), scaled(0.72, cjk("(周长cm)"))}) << 17.0;
  QTest::newRow("negative exponent") << row({num("1.694"), op("×"), sup(num("10"), num("−8"))})
                                     << 14.0;
}

void FormulaLayoutTest::inkStaysInsideMeasuredBox() {
  QFETCH(Node, node);
  QFETCH(qreal, px);
  QRectF box;
  const QImage img = render(Formula(node, px), &box);
  const QRect ink = inkBounds(img);
  QVERIFY2(!ink.isEmpty(), "nothing drawn");
  const QRectF allowed = box.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance);
  QVERIFY2(allowed.contains(QRectF(ink)),
           qPrintable(QString("ink %1,%2 %3x%4 outside box %5,%6 %7x%8")
                          .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                          .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
}

void FormulaLayoutTest::centredFormulaIsCentred() {
  // A formula with a fraction: its bar sits off the text baseline, which
  // must not shift the whole formula when it is centred.
  const Formula f(row({rext(), op("="), frac(var("ωL"), num("35"))}), 18);
  QImage img(300, 120, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  f.drawCentred(p, QRectF(0, 0, 300, 120));
  p.end();
  const QRect ink = inkBounds(img);
  QVERIFY(std::abs(ink.center().x() - 150) <= 3);
  QVERIFY(std::abs(ink.center().y() - 60) <= 4);
}

void FormulaLayoutTest::scriptsAreSmallerThanTheirBase() {
  const qreal base = Formula(var("N"), 20).size().height();
  const qreal withExponent = Formula(sup(var("N"), num("1.8")), 20).size().height();
  const qreal exponentAlone = Formula(scaled(0.7, num("1.8")), 20).size().height();
  QVERIFY(withExponent > base);          // the exponent rises above the base
  QVERIFY(withExponent < base + exponentAlone);  // but overlaps it, as set text does
}

QTEST_MAIN(FormulaLayoutTest)
#include "formula_layout_test.moc"
