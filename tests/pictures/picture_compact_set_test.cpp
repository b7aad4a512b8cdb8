// The compact calculator's picture set: the header and the seven calculator
// pictures and nothing else, and what a box shows for a picture the program
// does not carry.
#include <QDir>
#include <QtTest>
#include <QWidget>

#include "qt/controls/picture_box.h"
#include "qt/controls/picture_decoder.h"
#include "resources/picture_catalogue.h"

using namespace antenna;
using namespace antenna::qt;

class PictureCompactSetTest : public QObject {
  Q_OBJECT

 private slots:
  void carriesExactlyImage1ToImage8() {
    QStringList carried = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
    carried.sort();
    QStringList expected;
    for (const auto& e : pictureCatalogue())
      if (e.inCompactCalculator)
        expected << QString::fromUtf8(std::string(e.id) + std::string(pictureFileExtension(e.format)));
    expected.sort();
    QCOMPARE(expected.size(), 8);
    QCOMPARE(carried, expected);
    for (const auto& e : pictureCatalogue())
      if (e.inCompactCalculator) QCOMPARE(loadPicture(e.id).size(), QSize(e.width, e.height));
  }

  void pictureNotCarriedIsAnErrorNamingIt() {
    try {
      loadPicture("Image9");
      QFAIL("Image9 loaded in the compact set");
    } catch (const PictureDecodeError& e) {
      QVERIFY2(QString::fromUtf8(e.what()).startsWith("picture Image9: not carried"), e.what());
    }
  }

  // A box without its picture shows the error mark, never a blank that could
  // pass for a picture, and says so once however often it is painted.
  void boxWithoutItsPictureShowsTheErrorAndWarnsOnce() {
    QWidget page;
    page.resize(600, 300);
    auto* box = new PictureBox(&page, "Image9", QRect(24, 16, 0, 0), PictureBox::Mode::AutoSize, true);
    QCOMPARE(box->size(), QSize(506, 231));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^picture Image9: not carried"));
    const QImage first = page.grab().toImage();
    page.grab();  // a second paint must not warn again (ignoreMessage allows one)
    QVERIFY(box->hasError());
    QVERIFY(box->errorText().contains("Image9"));
    QVERIFY(box->picture().isNull());
    // The error mark's red frame at the box's corner.
    QCOMPARE(first.pixel(24, 16), qRgb(255, 0, 0));
  }

  void unknownIdGivesAnErrorBoxKeepingItsGeometry() {
    QWidget page;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^picture Image12: not in the picture catalogue"));
    auto* box = new PictureBox(&page, "Image12", QRect(5, 6, 70, 80), PictureBox::Mode::AutoSize, true);
    QCOMPARE(box->geometry(), QRect(5, 6, 70, 80));
    QVERIFY(box->hasError());
  }
};

QTEST_MAIN(PictureCompactSetTest)
#include "picture_compact_set_test.moc"
