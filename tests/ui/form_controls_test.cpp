// The classic controls: labels fit their captions, edit fields keep 21 px,
// radio buttons in one group box exclude each other.
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

#include "ui/edit_field.h"
#include "ui/form_label.h"
#include "ui/group_box.h"
#include "ui/memo.h"

using namespace antenna::ui;

// Exercises the form's widgets directly, without a main window. Qt Test runs each private slot as
// a test, except that one ending in _data supplies the rows for its namesake. Each test builds its
// own widgets, so nothing carries over; those that send clicks first show the widget and wait
// until it is exposed.
class FormControlsTest : public QObject {
  Q_OBJECT
 private slots:
  void labelFitsItsCaption_data();
  void labelFitsItsCaption();
  void labelFollowsFontChange();
  void fixedSizeLabelKeepsItsSize();
  void clickableLabelSignalsOnlyWhenClickable();
  void editFieldIsAlways21High();
  void radioButtonsExcludeWithinGroupOnly();
  void memoWrapsWithoutScrollBars();
};

void FormControlsTest::labelFitsItsCaption_data() {
  QTest::addColumn<QString>("caption");
  QTest::newRow("latin") << "Lant=200~1500nH";
  QTest::newRow("chinese") << "线宽相等，间距等于线宽";
  QTest::newRow("empty: zero width, still one line high") << "";
}

void FormControlsTest::labelFitsItsCaption() {
  QFETCH(QString, caption);
  QWidget page;
  FormLabel label(&page);
  label.move(408, 208);
  // The label must shrink as well as grow: a long caption goes in first, so a size that merely
  // grows would fail.
  label.setText("placeholder long enough to be wider");
  label.setText(caption);
  const QFontMetrics metrics(label.font());
  // Comparing the whole geometry also checks that resizing left the position from move() alone.
  QCOMPARE(label.geometry(),
           QRect(408, 208, metrics.horizontalAdvance(caption), metrics.height()));
}

void FormControlsTest::labelFollowsFontChange() {
  FormLabel label;
  label.setText("Label27");
  QFont big = label.font();
  big.setPixelSize(30);
  // The text is already set, so the font change itself must trigger the new size.
  label.setFont(big);
  QCOMPARE(label.size(), QSize(QFontMetrics(big).horizontalAdvance("Label27"),
                               QFontMetrics(big).height()));
}

void FormControlsTest::fixedSizeLabelKeepsItsSize() {
  FormLabel label;
  // Must come before resize and setText, or the caption would set the size.
  label.setAutoSize(false);
  label.resize(257, 25);
  label.setText("a much longer caption than the label is wide, clipped");
  QCOMPARE(label.size(), QSize(257, 25));
}

void FormControlsTest::clickableLabelSignalsOnlyWhenClickable() {
  FormLabel label;
  label.setText("click me");
  label.show();
  QVERIFY(QTest::qWaitForWindowExposed(&label));
  QSignalSpy clicks(&label, &FormLabel::clicked);
  QTest::mouseClick(&label, Qt::LeftButton);
  // The spy's count adds up over the test: 0 while not clickable, 1 after the left click, and
  // still 1 after the right one.
  QCOMPARE(clicks.count(), 0);
  label.setClickable(true);
  QTest::mouseClick(&label, Qt::LeftButton);
  QCOMPARE(clicks.count(), 1);
  QTest::mouseClick(&label, Qt::RightButton);
  QCOMPARE(clicks.count(), 1);
}

void FormControlsTest::editFieldIsAlways21High() {
  QWidget page;
  QFont big = page.font();
  // Two things push against the fixed height: a 30 px font inherited from the page and a requested
  // height of 40. Position and width are still taken as given.
  big.setPixelSize(30);
  page.setFont(big);
  EditField edit(&page);
  edit.setGeometry(520, 24, 73, 40);
  QCOMPARE(edit.geometry(), QRect(520, 24, 73, 21));
  QVERIFY(!edit.isReadOnly());
}

void FormControlsTest::radioButtonsExcludeWithinGroupOnly() {
  QWidget page;
  GroupBox shapes(&page), other(&page);
  // The parent decides the grouping: Qt makes radio buttons with the same parent exclude each
  // other, so elsewhere must keep its check.
  RadioButton rectangle(&shapes), circle(&shapes), elsewhere(&other);
  rectangle.setChecked(true);
  elsewhere.setChecked(true);
  page.show();
  QVERIFY(QTest::qWaitForWindowExposed(&page));

  circle.click();
  QVERIFY(circle.isChecked());
  QVERIFY(!rectangle.isChecked());
  QVERIFY2(elsewhere.isChecked(), "a radio button in another group box was cleared");
  circle.click();  // clicking the selected one keeps it selected
  QVERIFY(circle.isChecked());
  rectangle.click();
  QVERIFY(rectangle.isChecked() && !circle.isChecked());
}

void FormControlsTest::memoWrapsWithoutScrollBars() {
  Memo memo;
  memo.setLines({"参数说明:", "1.方形线圈K=1.47", "2.圆型线圈K=1.07"});
  QCOMPARE(memo.lines(), QStringList({"参数说明:", "1.方形线圈K=1.47", "2.圆型线圈K=1.07"}));
  QCOMPARE(memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
  QCOMPARE(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QCOMPARE(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // The bar is off until asked for; afterwards it shows even when the text fits.
  memo.setVerticalScrollBarShown(true);
  QCOMPARE(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

// Supplies main() with an application object, which widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file rather than in a header.
QTEST_MAIN(FormControlsTest)
#include "form_controls_test.moc"
