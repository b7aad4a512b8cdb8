// The plot painter puts each item of a figure where the description says, and
// the plot view's cursor reads the data value under the pointer.
#include "qt/plot_painter.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QtTest>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "plot/format.h"
#include "plot/impedance_chart.h"
#include "plot/smith_chart.h"

using namespace antenna;

namespace {

constexpr QRgb kOutside = qRgb(0, 255, 0);  // a colour no chart uses

QImage paint(const plot::Figure& figure, QPoint offset = {}, QSize size = {}) {
  if (size.isEmpty()) size = QSize(int(figure.width_px), int(figure.height_px));
  QImage image(size, QImage::Format_RGB32);
  image.fill(kOutside);
  QPainter painter(&image);
  painter.translate(offset);
  antenna::qt::paintFigure(painter, figure);
  return image;
}

bool isWhite(QRgb c) {
  return qRed(c) > 245 && qGreen(c) > 245 && qBlue(c) > 245;
}
bool isRed(QRgb c) {
  return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}

plot::Figure blank(double width = 200, double height = 100) {
  plot::Figure f;
  f.width_px = width;
  f.height_px = height;
  return f;
}

plot::Path line(plot::Point a, plot::Point b, plot::Stroke stroke) {
  plot::Path p;
  p.points = {a, b};
  p.stroke = stroke;
  return p;
}

constexpr plot::Color kRed{220, 0, 0};

// The ink of a text: the columns and rows holding any non-white pixel.
QRect inkOf(const QImage& image) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (!isWhite(image.pixel(x, y))) ink |= QRect(x, y, 1, 1);
  return ink;
}

// A sweep of a series R-L-C whose numbers anyone can check: resonance where
// wL = 1/(wC), 50 ohm there.
plot::Sweep seriesResonance() {
  const double L = 1e-6, R = 50;
  const double C = 1 / (std::pow(2 * std::numbers::pi * 13.56e6, 2) * L);
  plot::Sweep s{"model", plot::SweepKind::Predicted, {}, {}};
  for (int i = 0; i <= 140; ++i) {
    const double f = 10e6 + i * 50e3;
    const double w = 2 * std::numbers::pi * f;
    s.f_Hz.push_back(f);
    s.Z_ohm.emplace_back(R, w * L - 1 / (w * C));
  }
  return s;
}

// A hand-made panel: 10..17 MHz across x = 40..360 px, 0..100 ohm up
// y = 200..20 px, with one trace from 30 ohm at 10 MHz to 100 + j70 ohm at 17 MHz.
plot::Figure handMadePanel() {
  plot::Figure f = blank(400, 240);
  plot::Panel p;
  p.area = {40, 20, 320, 180};
  p.x = {10, 17, 40, 360, "Frequency", "MHz"};
  p.y = {0, 100, 200, 20, "|Z|", "\u03a9"};
  plot::Trace t;
  t.label = "line";
  t.data = {{10, 30}, {17, std::abs(std::complex<double>(100, 70))}};
  t.f_Hz = {10e6, 17e6};
  t.Z_ohm = {{30, 0}, {100, 70}};
  p.traces.push_back(t);
  f.panels.push_back(p);
  return f;
}

QString fromStd(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

class PlotPainterTest : public QObject {
  Q_OBJECT
 private slots:
  // A real chart drawn at an offset stays inside its canvas and covers it
  // with its background and ink.
  void chartInkStaysInsideTheCanvas() {
    plot::ImpedanceData data;
    data.sweeps = {seriesResonance()};
    data.window = plot::TuningWindow{};
    plot::ChartOptions options;
    options.width_px = 360;
    options.height_px = 240;
    const plot::Figure figure = plot::impedanceChart(data, options);
    const QPoint offset(20, 30);
    const QImage image = paint(figure, offset, QSize(400, 300));
    const QRect canvas(offset, QSize(360, 240));
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb c = image.pixel(x, y);
        if (!canvas.contains(x, y)) {
          QVERIFY2(c == kOutside, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
        } else {
          QVERIFY2(c != kOutside, qPrintable(QStringLiteral("hole at %1,%2").arg(x).arg(y)));
          ink += !isWhite(c);
        }
      }
    }
    // Axes, grid, curves and labels: far more than a frame.
    QVERIFY2(ink > 3000, qPrintable(QString::number(ink)));
  }

  // Strokes land on their pixels; dash lengths are pixels, not pen widths.
  void strokesLandOnTheirPixels_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("dash");
    QTest::addRow("solid, 3 px") << 3.0 << int(plot::Dash::Solid);
    QTest::addRow("dashed, 1 px") << 1.0 << int(plot::Dash::Dashed);
    QTest::addRow("dashed, 2 px") << 2.0 << int(plot::Dash::Dashed);
  }
  void strokesLandOnTheirPixels() {
    QFETCH(double, width);
    QFETCH(int, dash);
    const plot::Stroke stroke{kRed, width, plot::Dash(dash)};
    plot::Figure f = blank();
    // On the middle of pixel row 50, so a 1 px line covers that row whole.
    f.items.push_back(line({10, 50.5}, {190, 50.5}, stroke));
    const QImage image = paint(f);

    // Nothing a few pixels off the line.
    for (int x = 0; x < 200; ++x) {
      QVERIFY(isWhite(image.pixel(x, 44)));
      QVERIFY(isWhite(image.pixel(x, 56)));
    }
    const std::vector<double> pattern = plot::dashPattern_px(stroke);
    if (pattern.empty()) {
      for (int x = 12; x <= 188; ++x)
        QVERIFY2(isRed(image.pixel(x, 50)), qPrintable(QString::number(x)));
      return;
    }
    // The first dash and gap, sampled inside each away from their ends.
    const double on = pattern[0], off = pattern[1];
    for (double x = 10 + 1; x < 10 + on - 1; ++x)
      QVERIFY2(isRed(image.pixel(int(x), 50)), qPrintable(QString::number(x)));
    for (double x = 10 + on + 1; x < 10 + on + off - 1; ++x)
      QVERIFY2(isWhite(image.pixel(int(x), 50)), qPrintable(QString::number(x)));
    QVERIFY(isRed(image.pixel(int(10 + on + off + 2), 50)));
  }

  // A point that is not finite breaks a polyline; a polygon with one is left out.
  void notFinitePointsBreakTheLine() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    plot::Figure f = blank();
    plot::Path broken;
    broken.points = {{10, 30}, {80, 30}, {nan, 30}, {120, 30}, {190, 30}};
    broken.stroke = {kRed, 3};
    plot::Path polygon;
    polygon.points = {{20, 60}, {180, 60}, {nan, 90}, {20, 90}};
    polygon.closed = true;
    polygon.fill = kRed;
    f.items = {broken, polygon};
    const QImage image = paint(f);
    QVERIFY(isRed(image.pixel(50, 30)));
    QVERIFY(isRed(image.pixel(150, 30)));
    QVERIFY(isWhite(image.pixel(100, 30)));
    QVERIFY(isWhite(image.pixel(100, 75)));
  }

  void circleFillsItsDisc() {
    plot::Figure f = blank();
    plot::Circle c;
    c.centre = {100, 50};
    c.radius_px = 20;
    c.fill = kRed;
    f.items.push_back(c);
    const QImage image = paint(f);
    QVERIFY(isRed(image.pixel(100, 50)));
    QVERIFY(isRed(image.pixel(100 + 17, 50)));
    QVERIFY(isWhite(image.pixel(100 + 23, 50)));
    QVERIFY(isWhite(image.pixel(100 + 16, 50 + 16)));  // outside the disc, inside its square
  }

  // The anchor point sits where the description says on the text's ink.
  void textAnchors_data() {
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("v");
    QTest::addColumn<double>("rotation");
    QTest::addRow("start, baseline")
        << int(plot::HAnchor::Start) << int(plot::VAnchor::Baseline) << 0.0;
    QTest::addRow("middle, middle")
        << int(plot::HAnchor::Middle) << int(plot::VAnchor::Middle) << 0.0;
    QTest::addRow("end, top") << int(plot::HAnchor::End) << int(plot::VAnchor::Top) << 0.0;
    QTest::addRow("turned a quarter clockwise")
        << int(plot::HAnchor::Start) << int(plot::VAnchor::Baseline) << 90.0;
  }
  void textAnchors() {
    QFETCH(int, h);
    QFETCH(int, v);
    QFETCH(double, rotation);
    plot::Figure f = blank(300, 300);
    plot::Text t;
    t.at = {150, 150};
    t.text = "HEH";  // capitals: no descenders, ink from baseline to cap height
    t.size_px = 20;
    t.h = plot::HAnchor(h);
    t.v = plot::VAnchor(v);
    t.rotation_deg = rotation;
    f.items.push_back(t);
    const QRect ink = inkOf(paint(f));
    QVERIFY(!ink.isEmpty());
    // Cap height of a sans is about 0.72 em: 14 px at 20 px.
    const int slack = 3;
    if (rotation == 90) {
      // Reads downward; the baseline is the line x = 150, the letters'
      // tops point to the right of it.
      QVERIFY2(std::abs(ink.top() - 150) <= slack, qPrintable(QString::number(ink.top())));
      QVERIFY(ink.height() > 30);
      QVERIFY2(std::abs(ink.left() - 150) <= slack, qPrintable(QString::number(ink.left())));
      return;
    }
    switch (plot::HAnchor(h)) {
      case plot::HAnchor::Start:
        QVERIFY2(std::abs(ink.left() - 150) <= slack, qPrintable(QString::number(ink.left())));
        break;
      case plot::HAnchor::Middle:
        QVERIFY2(std::abs(ink.center().x() - 150) <= slack,
                 qPrintable(QString::number(ink.center().x())));
        break;
      case plot::HAnchor::End:
        QVERIFY2(std::abs(ink.right() - 150) <= slack, qPrintable(QString::number(ink.right())));
        break;
    }
    switch (plot::VAnchor(v)) {
      case plot::VAnchor::Baseline:
        QVERIFY2(std::abs(ink.bottom() - 150) <= slack, qPrintable(QString::number(ink.bottom())));
        break;
      case plot::VAnchor::Middle:
        QVERIFY2(std::abs(ink.center().y() - 150) <= slack,
                 qPrintable(QString::number(ink.center().y())));
        break;
      case plot::VAnchor::Top:
        QVERIFY2(std::abs(ink.top() - 150) <= slack, qPrintable(QString::number(ink.top())));
        break;
    }
  }

  // The read-out at the pixel of a known data value names that value.
  void readoutAtAKnownPixel() {
    const plot::Figure f = handMadePanel();
    const plot::Panel& panel = f.panels[0];

    // On the trace at 13.56 MHz: a fraction t = 3.56/7 along it, where the
    // impedance is 30 + t(70 + j70) ohm.
    const double t = 3.56 / 7;
    const std::complex<double> Z(30 + 70 * t, 70 * t);
    const double y = 30 + t * (std::abs(std::complex<double>(100, 70)) - 30);
    const plot::Point on = plot::toPixel(panel, {13.56, y});
    const QString hit = antenna::qt::cursorReadout(f, {on.x, on.y});
    QVERIFY2(hit.contains(QStringLiteral("13.560 MHz")), qPrintable(hit));
    QVERIFY2(hit.contains(fromStd(plot::formatImpedance(Z))), qPrintable(hit));

    // Far from the trace: the axes' values at the pointer.
    const plot::Point off = plot::toPixel(panel, {15.5, 85});
    const QString free = antenna::qt::cursorReadout(f, {off.x, off.y});
    QVERIFY2(free.contains(QStringLiteral("15.5 MHz")), qPrintable(free));
    QVERIFY2(free.contains(QStringLiteral("85 \u03a9")), qPrintable(free));

    // Outside the plot area: nothing.
    QCOMPARE(antenna::qt::cursorReadout(f, {10, 10}), QString());
  }

  // On a Smith chart the pointer at the reflection of Z reads Z.
  void smithReadoutGivesTheImpedance() {
    plot::SmithData data;
    data.Zref_ohm = 50;
    plot::ChartOptions options;
    options.width_px = 480;
    options.height_px = 400;
    const plot::Figure f = plot::smithChart(data, options);
    const std::complex<double> Z(100, 50);
    const std::complex<double> gamma = (Z - 50.0) / (Z + 50.0);
    const plot::Point px = plot::toPixel(f.panels[0], {gamma.real(), gamma.imag()});
    const QString text = antenna::qt::cursorReadout(f, {px.x, px.y});
    QVERIFY2(text.contains(fromStd(plot::formatImpedance(Z))), qPrintable(text));
  }

  // The view builds at its size, moves its cursor with the mouse and keys,
  // and survives a builder that throws.
  void viewBuildsAtItsSizeAndFollowsTheMouse() {
    antenna::qt::PlotView view;
    QSize asked;
    view.setBuilder([&](QSize size) {
      asked = size;
      plot::Figure f = handMadePanel();
      f.width_px = size.width();
      f.height_px = size.height();
      return f;
    });
    view.resize(400, 240);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(asked, QSize(400, 240));
    QCOMPARE(view.figure().width_px, 400.0);

    QSignalSpy changed(&view, &antenna::qt::PlotView::readoutChanged);
    const plot::Point px = plot::toPixel(view.figure().panels[0], {15.5, 85});
    QTest::mouseMove(&view, QPoint(int(std::lround(px.x)), int(std::lround(px.y))));
    QTRY_VERIFY(!view.readout().isEmpty());
    QVERIFY2(view.readout().contains(QStringLiteral("MHz")), qPrintable(view.readout()));
    QCOMPARE(view.accessibleDescription(), view.readout());
    QVERIFY(!changed.isEmpty());

    // Arrow keys move the same cursor.
    const QPointF before = *view.cursor();
    QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(view.cursor()->x(), before.x() + 10);

    QTest::mouseMove(&view, QPoint(5, 5));  // over no panel
    QTRY_COMPARE(view.readout(), QString());

    // Smaller than any chart can be laid out: built at the smallest canvas in
    // the view's proportions and drawn at half size; the cursor reads the
    // canvas under the pointer. Canvas pixel (80, 50) is 10.875 MHz, 83.33 ohm.
    view.resize(100, 90);
    QCOMPARE(asked, QSize(200, 180));
    QCOMPARE(view.scale(), 0.5);
    QTest::mouseMove(&view, QPoint(40, 25));
    QTRY_VERIFY(view.readout().contains(fromStd(plot::formatValue(10.875, 4)) + " MHz"));
    QVERIFY2(view.readout().contains(fromStd(plot::formatValue(250.0 / 3, 4)) + " Ω"),
             qPrintable(view.readout()));

    view.setBuilder([](QSize) -> plot::Figure { throw std::invalid_argument("no data"); });
    QVERIFY(view.figure().panels.empty());
    QCOMPARE(view.readout(), QString());
    view.resize(300, 200);  // rebuilds again, still no crash
    QCOMPARE(view.figure().width_px, 300.0);
    QCOMPARE(view.scale(), 1.0);
  }
};

QTEST_MAIN(PlotPainterTest)
#include "plot_painter_test.moc"
