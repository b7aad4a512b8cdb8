// The picture box painting its picture in each scaling mode, checked pixel by
// pixel on a grab of its parent, whose magenta background shows wherever the
// picture does not.
#include <QtTest>
#include <QWidget>
#include <memory>

#include "qt/controls/picture_box.h"
#include "qt/controls/picture_decoder.h"

using namespace antenna;
using namespace antenna::qt;
using Mode = PictureBox::Mode;

Q_DECLARE_METATYPE(PictureBox::Mode)

namespace {

// qRgb() sets alpha to 255, the same alpha pixel() reports for a Format_RGB32 image, so the two
// can be compared directly.
const QRgb kBackground = qRgb(255, 0, 255);

// A parent page with a plain background and room around the box.
struct Page {
  // The page owns each box created with it as parent, so the tests never delete a box they made
  // with new.
  std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
  Page() {
    QPalette pal = widget->palette();
    // Auto-fill paints with the palette's Window role, so this colour must be set there for the
    // background to show it.
    pal.setColor(QPalette::Window, QColor::fromRgb(kBackground));
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
    widget->resize(800, 700);
  }
  // grab() renders the widget and its visible children without the page ever being shown. This is
  // the step that makes a box paint, and so decode its picture.
  QImage grab() { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// Where `shown` differs from the same-sized `expected`, or "" when it does not.
QString firstDifference(const QImage& shown, const QImage& expected) {
  // The sizes must agree before the loop, since pixel() is only valid for coordinates inside the
  // image.
  if (shown.size() != expected.size()) return QStringLiteral("sizes differ");
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixel(x, y) != expected.pixel(x, y))
        return QStringLiteral("first difference at (%1, %2)").arg(x).arg(y);
  // A null QString counts as empty, so callers test isEmpty() for a match.
  return {};
}

QImage solid(QSize size, QRgb colour) {
  QImage img(size, QImage::Format_RGB32);
  img.fill(colour);
  return img;
}

}  // namespace

class PictureBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void scalingDropsOrRepeatsWholePixels() {
    QImage row(4, 1, QImage::Format_RGB32);
    // Four distinct reds, 0, 60, 120 and 180, let each result pixel be traced to the one it came
    // from. A blended value would match none of them.
    for (int x = 0; x < 4; ++x) row.setPixel(x, 0, qRgb(x * 60, 0, 0));
    // Sampling is at pixel centres: (0 + .5) * 4 / 2 = 1 and (1 + .5) * 4 / 2 = 3, so source
    // pixels 1 and 3 survive.
    const QImage halved = scaleWithoutSmoothing(row, QSize(2, 1));
    QCOMPARE(halved.pixel(0, 0), row.pixel(1, 0));
    QCOMPARE(halved.pixel(1, 0), row.pixel(3, 0));
    const QImage widened = scaleWithoutSmoothing(row.copy(0, 0, 2, 1), QSize(5, 1));
    // Two pixels over five: (x + .5) * 2 / 5 gives 0.2, 0.6, 1.0, 1.4 and 1.8, which floor to 0,
    // 0, 1, 1, 1.
    const int expected[5] = {0, 0, 1, 1, 1};
    for (int x = 0; x < 5; ++x) QCOMPARE(widened.pixel(x, 0), row.pixel(expected[x], 0));
    QCOMPARE(scaleWithoutSmoothing(row, QSize(4, 1)), row);
    // An empty target size gives a null image, not a failure.
    QVERIFY(scaleWithoutSmoothing(row, QSize(0, 1)).isNull());
  }

  // Rows from the placement of natural boxes: picture at own size from the
  // top-left, cut at the box's edges, the rest of the box the parent's.
  void naturalBoxShowsOwnSizeClippedOnParentBackground_data() {
    // The column names and types must match the QFETCH lines in the test of the same name without
    // _data.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QRect>("box");
    QTest::newRow("Image2: bottom 10 rows cut, 7 background columns right") << "Image2" << QRect(24, 160, 393, 137);
    QTest::newRow("Image6: 16 columns and 6 rows cut") << "Image6" << QRect(8, 16, 465, 257);
    QTest::newRow("Image7: whole, margin right and below") << "Image7" << QRect(24, 40, 257, 105);
    QTest::newRow("Image20: 12 columns cut, 8 background rows") << "Image20" << QRect(96, 24, 385, 249);
    QTest::newRow("Image29: 5 columns cut, 10 background rows") << "Image29" << QRect(8, 16, 593, 329);
  }
  void naturalBoxShowsOwnSizeClippedOnParentBackground() {
    QFETCH(QString, id);
    QFETCH(QRect, box);
    Page page;
    new PictureBox(page.widget.get(), qPrintable(id), box, Mode::Natural, true);
    const QImage picture = loadPicture(id.toStdString());
    const QImage shown = page.grab();

    // The picture's rectangle, laid at the box's corner, is cut to the box. Image2 is 386 x 147 in
    // a box of 393 x 137, so 386 x 137 is covered and seven columns on the right stay background.
    const QRect covered = QRect(box.topLeft(), picture.size()) & box;
    QImage expected = solid(box.size(), kBackground);
    // Loop coordinates are relative to the box, which works for both images because the picture
    // starts at the box's top-left corner.
    for (int y = 0; y < covered.height(); ++y)
      for (int x = 0; x < covered.width(); ++x) expected.setPixel(x, y, picture.pixel(x, y));
    const QString diff = firstDifference(shown.copy(box), expected);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    // Nothing spills outside the box.
    QCOMPARE(shown.pixel(box.right() + 1, box.top()), kBackground);
    // QRect::bottom() is top + height - 1, so adding 1 gives the first row below the box: 160 +
    // 137 = 297 for Image2.
    QCOMPARE(shown.pixel(box.left(), box.bottom() + 1), kBackground);
  }

  // Repeats one row of the table above with literal numbers, so the expectation does not depend on
  // the rectangle intersection used there.
  void image2NaturalCutsTenRowsAndShowsSevenColumnsOfBackground() {
    Page page;
    new PictureBox(page.widget.get(), "Image2", QRect(24, 160, 393, 137), Mode::Natural, true);
    const QImage picture = loadPicture("Image2");
    const QImage box = page.grab().copy(24, 160, 393, 137);
    // The last picture row shown is row 136 of 147.
    for (int x = 0; x < 386; x += 17) QCOMPARE(box.pixel(x, 136), picture.pixel(x, 136));
    for (int y = 0; y < 137; ++y)
      for (int x = 386; x < 393; ++x) QCOMPARE(box.pixel(x, y), kBackground);
    // Column 385 is the picture's last. The second half lets the check pass if the picture itself
    // has the background colour at that spot.
    QVERIFY(box.pixel(385, 0) != kBackground || picture.pixel(385, 0) == kBackground);
  }

  // Rows from the placement of stretched boxes, enlarged, reduced or both.
  void stretchedBoxFillsItselfSamplingNearestPixels_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QRect>("box");
    QTest::newRow("Image8 flattened in the design tool") << "Image8" << QRect(8, 8, 641, 65);
    QTest::newRow("Image8 flattened in the compact calculator") << "Image8" << QRect(0, 0, 625, 65);
    QTest::newRow("Image1 reduced") << "Image1" << QRect(8, 8, 369, 305);
    QTest::newRow("Image3 enlarged") << "Image3" << QRect(384, 8, 233, 177);
    QTest::newRow("Image4 narrowed and heightened") << "Image4" << QRect(312, 16, 201, 145);
    QTest::newRow("Image5 enlarged") << "Image5" << QRect(8, 16, 289, 281);
    QTest::newRow("Image22 enlarged") << "Image22" << QRect(16, 24, 489, 233);
  }
  void stretchedBoxFillsItselfSamplingNearestPixels() {
    QFETCH(QString, id);
    QFETCH(QRect, box);
    Page page;
    new PictureBox(page.widget.get(), qPrintable(id), box, Mode::Stretched, true);
    const QImage picture = loadPicture(id.toStdString());
    const QImage shown = page.grab().copy(box);
    // Spelled out here rather than calling the box's own scaler: box pixel
    // (x, y) shows picture pixel (floor((x + .5) * pw / bw), floor((y + .5) * ph / bh)).
    for (int y = 0; y < box.height(); ++y) {
      // The cast equals floor because the value is never negative. The result stays inside the
      // picture: for the last row of a box 65 high, 64.5 / 65 of the picture's height is still
      // less than that height.
      const int py = int((y + 0.5) * picture.height() / box.height());
      for (int x = 0; x < box.width(); ++x) {
        const int px = int((x + 0.5) * picture.width() / box.width());
        if (shown.pixel(x, y) != picture.pixel(px, py))
          QFAIL(qPrintable(QStringLiteral("box (%1, %2) is not picture (%3, %4)").arg(x).arg(y).arg(px).arg(py)));
      }
    }
  }

  void autoSizeBoxTakesPictureSizeKeepingLeftTopWithoutDecoding() {
    Page page;
    auto* box = new PictureBox(page.widget.get(), "Image16", QRect(80, 16, 10, 10), Mode::AutoSize, true);
    // The 10 x 10 passed in is dropped for the picture's own size while left and top stay. The
    // size is already right before anything has been decoded.
    QCOMPARE(box->geometry(), QRect(80, 16, 387, 237));
    QVERIFY(!box->decodeTried());
    // Painting is what triggers the decoding, so decodeTried() has to be checked on both sides of
    // this call.
    const QImage shown = page.grab();
    QVERIFY(box->decodeTried());
    const QString diff = firstDifference(shown.copy(box->geometry()), loadPicture("Image16"));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
  }

  void hiddenBoxIsNotPaintedAndItsPairShows() {
    Page page;
    auto* model = new PictureBox(page.widget.get(), "Image16", QRect(80, 16, 0, 0), Mode::AutoSize, true);
    auto* schematic = new PictureBox(page.widget.get(), "Image17", QRect(72, 16, 0, 0), Mode::AutoSize, false);
    // The page is never shown, so isVisible() would be false for both boxes. isVisibleTo() asks
    // whether the box would appear if the page did.
    QVERIFY(!schematic->isVisibleTo(page.widget.get()));
    QImage shown = page.grab();
    QVERIFY(firstDifference(shown.copy(model->geometry()), loadPicture("Image16")).isEmpty());
    QVERIFY2(!schematic->decodeTried(), "a hidden box has no reason to decode");

    // The two boxes overlap, starting at x = 80 and x = 72, so the model must be hidden before the
    // schematic's area can be compared.
    model->setVisible(false);
    schematic->setVisible(true);
    shown = page.grab();
    QVERIFY(firstDifference(shown.copy(schematic->geometry()), loadPicture("Image17")).isEmpty());

    schematic->setVisible(false);
    shown = page.grab();
    // With both hidden, the area must be pure background, which also shows that nothing of the
    // model is left where the two overlap.
    QVERIFY(firstDifference(shown.copy(schematic->geometry()), solid(schematic->size(), kBackground)).isEmpty());
  }

  void boxIsNamedForItsPictureAndLiesBeneathItsSiblings() {
    Page page;
    // Created before the box on purpose: in plain creation order the label would be child 0 and
    // the box child 1.
    auto* label = new QWidget(page.widget.get());
    auto* box = new PictureBox(page.widget.get(), "Image8", QRect(8, 8, 641, 65), Mode::Stretched, true);
    QCOMPARE(box->objectName(), QStringLiteral("Image8"));
    QCOMPARE(page.widget->findChild<PictureBox*>("Image8"), box);
    // Qt stacks siblings in the order of children(), the first one lowest. Index 0 therefore means
    // the box has put itself beneath a widget that was there earlier.
    QCOMPARE(page.widget->children().indexOf(box), 0);
    QCOMPARE(page.widget->children().indexOf(label), 1);
  }
};

// Widgets need a QApplication, which this macro creates before it runs the slots when the build
// uses Qt Widgets.
QTEST_MAIN(PictureBoxTest)
#include "picture_box_test.moc"
