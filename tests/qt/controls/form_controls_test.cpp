// The classic controls: labels fit their captions with every glyph inside,
// edit fields keep 21 px, radio buttons in one group box exclude each other.
#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "qt/controls/bundled_fonts.h"
#include "qt/controls/edit_field.h"
#include "qt/controls/form_label.h"
#include "qt/controls/group_box.h"
#include "qt/controls/memo.h"

using namespace antenna::qt;

namespace {

// Checks the size, the painted ink and the input behaviour of the classic controls. Each slot
// builds its own widgets, so the tests share nothing but the application and the fonts loaded into
// it. Where painting matters, a label is rendered into an image with room to spare and its rows
// are scanned; the row numbers found there are then held against an auto-sized label with the same
// caption and font. Slots ending in _data fill a table, and Qt Test runs the slot of the matching
// name once per row.
QFont underlined(QFont font, int pixelSize, bool bold) {
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setUnderline(true);
  return font;
}

// Rows [first, last] that hold ink when `caption` is painted by a label of
// `font` that is far taller than its line, so nothing painted is clipped.
// {-1, -1} when nothing is painted.
std::pair<int, int> inkRows(const QString& caption, const QFont& font) {
  FormLabel label;
  label.setFont(font);
  label.setAutoSize(false);
  label.setText(caption);
  // Measured after setText, since the width comes from the caption. The 30 spare rows let ink that
  // falls below the line show up as a row number past the line height, which a label of normal
  // height would simply cut off.
  label.resize(label.captionSize().width() + 4, label.lineHeight() + 30);
  QImage image(label.size(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  label.render(&image);
  int first = -1, last = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // White has grey value 255, so a limit of 160 counts clearly dark pixels and passes over
      // faint antialiasing at a glyph's edge. One hit settles the row, hence the break.
      if (qGray(image.pixel(x, y)) < 160) {
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
  }
  return {first, last};
}

}  // namespace

// Qt Test finds its tests through the meta-object: a new test runs only if it is declared under
// private slots, and a table feeds a test only if it has that test's exact name plus _data.
class FormControlsTest : public QObject {
  Q_OBJECT
 private slots:
  void labelFitsItsCaption_data();
  void labelFitsItsCaption();
  void labelFollowsFontChange();
  void captionInkLiesInsideTheLabel_data();
  void captionInkLiesInsideTheLabel();
  void chineseDoesNotMoveTheBaseline();
  void underlineIsOneRuleBelowTheDescenders_data();
  void underlineIsOneRuleBelowTheDescenders();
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
  loadBundledFonts();
  QWidget page;
  page.setFont(windowFont());
  FormLabel label(&page);
  label.move(408, 208);
  // The longer text goes in first so that the second setText has to shrink the label; one that
  // only ever grew would keep the first width. The geometry check also shows that the corner stays
  // at (408, 208).
  label.setText("placeholder long enough to be wider");
  label.setText(caption);
  const QFontMetrics metrics(label.font());
  // 13 px: the window font's classic line, whatever face stands in for it.
  QCOMPARE(label.geometry(), QRect(408, 208, metrics.horizontalAdvance(caption), 13));
}

void FormControlsTest::labelFollowsFontChange() {
  FormLabel label;
  label.setText("Label27");
  QFont big = label.font();
  big.setPixelSize(30);
  // The font changes after the text is set, so the label has to resize on the font change alone,
  // with no later setText to do it.
  label.setFont(big);
  // Other sizes keep their own line: at least ascent plus descent.
  QCOMPARE(label.size().width(), QFontMetrics(big).horizontalAdvance("Label27"));
  QVERIFY(label.height() >= QFontMetrics(big).height());
  // Together with the line above this allows 0 to 12 px over the font's own height, so an extra
  // classic line of 13 px already fails.
  QVERIFY(label.height() < 13 + QFontMetrics(big).height());
}

// Each row is a caption that was cut at the label's bottom edge.
void FormControlsTest::captionInkLiesInsideTheLabel_data() {
  // The rows below store finished QFont values, and this slot runs before the test body, so the
  // fonts must be loaded here.
  loadBundledFonts();
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QFont>("font");
  QTest::newRow("link address read as example.orq: the g's tail and the underline cut")
      << QStringLiteral("天线设计工具项目 example.org") << underlined(windowFont(), 11, false);
  QTest::newRow("header link, 13 px bold underlined, underline cut")
      << QStringLiteral("天线设计工具开源项目 example.org") << underlined(windowFont(), 13, true);
  QTest::newRow("mixed caption: Chinese fallback dropped the baseline, parentheses cut")
      << QStringLiteral("1圈周长l(mm):") << windowFont();
  QTest::newRow("Chinese with Latin descenders, underlined")
      << QStringLiteral("公司网页 gjpq") << underlined(windowFont(), 11, false);
  QTest::newRow("title banner font") << QStringLiteral("天线设计工具 Vgy") << titleBannerFont();
}

void FormControlsTest::captionInkLiesInsideTheLabel() {
  QFETCH(QString, caption);
  QFETCH(QFont, font);
  FormLabel label;
  label.setFont(font);
  label.setText(caption);
  // The ink is measured in a label too tall to clip, while `label` keeps its automatic size;
  // painting `label` itself could not reveal what its edge cuts off.
  const auto [first, last] = inkRows(caption, font);
  // With nothing painted both rows are -1, and the height check below would then pass without
  // proving anything.
  QVERIFY2(first >= 0, "nothing painted");
  // Rows count from 0, so in a label 13 px high the last row that may hold ink is 12.
  QVERIFY2(last < label.height(), qPrintable(QStringLiteral("ink down to row %1 in a %2 px label")
                                                 .arg(last)
                                                 .arg(label.height())));
}

void FormControlsTest::chineseDoesNotMoveTheBaseline() {
  loadBundledFonts();
  // The descender of g ends on the same row with or without a Chinese glyph
  // beside it: both sit on the Latin face's baseline.
  const auto latin = inkRows("gq", windowFont());
  const auto mixed = inkRows(QStringLiteral("gq线圈"), windowFont());
  // Only the lowest rows are compared; ideographs may rise higher than "gq", so the first rows are
  // free to differ.
  QCOMPARE(mixed.second, latin.second);
}

// The toolkit underlined the Chinese part at the Chinese face's depth, through
// the bottom strokes of "工具开源项目", and the Latin part at another.
void FormControlsTest::underlineIsOneRuleBelowTheDescenders_data() {
  loadBundledFonts();
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QFont>("font");
  // True demands that the rule clears all the ink; false demands that it sits on the last row of
  // the auto-sized label, where it may meet the descenders.
  QTest::addColumn<bool>("roomBelowTheDescenders");
  QTest::newRow("header link, 13 px bold: below the g and the ideographs")
      << QStringLiteral("天线设计工具开源项目 example.org") << underlined(windowFont(), 13, true)
      << true;
  QTest::newRow("Chinese only, 13 px bold") << QStringLiteral("工具开源项目")
                                            << underlined(windowFont(), 13, true) << true;
  QTest::newRow("page link in the 13 px line: on its last row")
      << QStringLiteral("天线设计工具项目 example.org") << underlined(windowFont(), 11, false)
      << false;
}

void FormControlsTest::underlineIsOneRuleBelowTheDescenders() {
  QFETCH(QString, caption);
  QFETCH(QFont, font);
  QFETCH(bool, roomBelowTheDescenders);
  // The same caption painted with and without underline: what differs is the rule.
  auto paint = [&](const QFont& f) {
    FormLabel label;
    label.setFont(f);
    label.setAutoSize(false);
    label.setText(caption);
    label.resize(label.captionSize().width() + 4, 40);
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // DrawChildren without DrawWindowBackground keeps the white fill behind the text. A window
    // colour darker than grey 250 would otherwise make every row count as ink further down.
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
  };
  QFont plainFont = font;
  plainFont.setUnderline(false);
  const QImage ruled = paint(font);
  const QImage plain = paint(plainFont);
  const int advance = QFontMetrics(font).horizontalAdvance(caption);

  QList<int> ruleRows;
  int lastInkRow = -1;
  for (int y = 0; y < plain.height(); ++y) {
    int differing = 0;
    for (int x = 0; x < plain.width(); ++x) {
      differing += ruled.pixel(x, y) != plain.pixel(x, y);
      // Stricter than the limit in inkRows: even a faint antialiased edge counts as ink here,
      // because the rule must stay clear of that too.
      if (qGray(plain.pixel(x, y)) < 250) lastInkRow = y;
    }
    if (differing > 0) ruleRows << y;
  }
  // A rule drawn at two depths, one for each face, would change more rows than the font's line
  // width; with a width of 1 exactly one row may differ.
  QCOMPARE(ruleRows.size(), QFontMetrics(font).lineWidth());
  const int rule = ruleRows.first();
  // Unbroken under the Chinese and the Latin part alike.
  for (int x = 0; x < advance; ++x) QVERIFY2(qGray(ruled.pixel(x, rule)) < 128, qPrintable(QString::number(x)));
  FormLabel label;
  label.setFont(font);
  label.setText(caption);
  // `label` has its automatic height while `rule` was measured in one 40 px high, so the rule must
  // lie equally far from the top in both.
  QCOMPARE(label.underlineTop(), rule);
  if (roomBelowTheDescenders) {
    QVERIFY2(rule > lastInkRow, qPrintable(QStringLiteral("rule on row %1, ink down to row %2")
                                               .arg(rule)
                                               .arg(lastInkRow)));
  } else {
    QCOMPARE(rule, label.height() - 1);
  }
}

void FormControlsTest::fixedSizeLabelKeepsItsSize() {
  FormLabel label;
  // Must come before setText, which would otherwise fit the label to the long caption.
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
  // The label has just been clicked while visible and spied on, so a count of 0 means that it is
  // not clickable until told to be.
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
  big.setPixelSize(30);
  page.setFont(big);
  EditField edit(&page);
  // Both the 30 px font inherited from the page and the requested height of 40 push for a taller
  // field; position and width are taken as given and the height stays 21.
  edit.setGeometry(520, 24, 73, 40);
  QCOMPARE(edit.geometry(), QRect(520, 24, 73, 21));
  QVERIFY(!edit.isReadOnly());
}

void FormControlsTest::radioButtonsExcludeWithinGroupOnly() {
  QWidget page;
  // Parents are declared before their children, here and below, so the children are destroyed
  // first and detach themselves; a parent destroyed earlier would try to delete objects that live
  // on the stack.
  GroupBox shapes(&page), other(&page);
  RadioButton rectangle(&shapes), circle(&shapes), elsewhere(&other);
  rectangle.setChecked(true);
  // Checked after `rectangle` on purpose: if the exclusion reached across boxes, one of the two
  // would already have lost its mark.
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
  // Shown means always on, not only when the text overflows.
  memo.setVerticalScrollBarShown(true);
  QCOMPARE(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

QTEST_MAIN(FormControlsTest)
#include "form_controls_test.moc"
