// The layout-table builder: names, geometry, containers, z-order and tab order
// exactly as a table gives them.
#include <QTest>

#include "qt/controls/edit_field.h"
#include "qt/controls/form_label.h"
#include "qt/controls/group_box.h"
#include "qt/controls/layout_table.h"
#include "qt/controls/memo.h"
#include "qt/controls/push_button.h"

using namespace antenna::forms;
using namespace antenna::qt;

namespace {

// A small page in the manner of the coil page: a group box that a later,
// narrow button overlaps; a label and a picture beneath everything; tab order
// unlike creation order.
constexpr ControlRow kPage[] = {
    // name         kind                           left top  w    h   text     tab  container
    {"Label6", ControlKind::Label, 32, 24, 188, 13, "caption"},
    {"Image2", ControlKind::PictureNatural, 24, 160, 393, 137},
    {"Edit1", ControlKind::Edit, 520, 24, 73, 21, "Edit1", 0},
    {"Button2", ControlKind::Button, 448, 224, 153, 33, "计算参数", 2},
    {"Edit2", ControlKind::Edit, 520, 136, 73, 21, "Edit2", 1},
    {"GroupBox1", ControlKind::GroupBox, 440, 48, 153, 81, "周长", 3},
    {"Button1", ControlKind::Button, 584, 72, 25, 49, "计算周长", 4},
    {"Label22", ControlKind::Label, 96, 32, 7, 13, "X", kNoTab, "GroupBox1"},
    {"RadioButton1", ControlKind::RadioButton, 8, 24, 49, 17, "矩形", 0, "GroupBox1", kSelected},
    {"RadioButton2", ControlKind::RadioButton, 8, 48, 49, 17, "圆型", 1, "GroupBox1"},
    {"Edit15", ControlKind::Edit, 48, 24, 49, 21, "", 2, "GroupBox1"},
    {"Memo1", ControlKind::Memo, 288, 40, 129, 105, "one\ntwo", 5},
    {"Label7", ControlKind::Label, 440, 24, 67, 13, "later label"},
};

// Keeps the order of `objects` and drops those without a name, so that helper objects nobody named
// do not disturb a comparison.
QStringList names(const QList<QObject*>& objects) {
  QStringList out;
  for (QObject* o : objects) {
    if (!o->objectName().isEmpty()) out << o->objectName();
  }
  return out;
}

}  // namespace

// Each slot lays out a page of its own, and all but unknownContainerIsRejected use kPage, so
// changing a row there can shift the expected values in several tests. Controls are fetched by
// name and type with control<T>(), which throws std::logic_error when either does not match.
class LayoutTableTest : public QObject {
  Q_OBJECT
 private slots:
  void controlsHaveTheirKindsNamesAndGeometry();
  void containerChildrenArePlacedFromItsCorner();
  void graphicControlsLieBeneathInTheirOwnOrder();
  void laterOverlappingButtonLiesAboveGroupBox();
  void tabOrderFollowsTheTableNotCreation();
  void buildReturnsTheTabOrder();
  void unknownContainerIsRejected();
  void missingControlIsRejected();
  void captionsNameFieldsAndDescribeValueLabels();
  void captionRowsNamingNoCaptionAreRejected();
};

void LayoutTableTest::controlsHaveTheirKindsNamesAndGeometry() {
  QWidget page;
  buildLayout(&page, kPage);
  QCOMPARE(control<EditField>(&page, "Edit1")->geometry(), QRect(520, 24, 73, 21));
  QCOMPARE(control<EditField>(&page, "Edit1")->text(), QString("Edit1"));
  QCOMPARE(control<PushButton>(&page, "Button2")->geometry(), QRect(448, 224, 153, 33));
  QCOMPARE(control<PushButton>(&page, "Button2")->text(), QString("计算参数"));
  QCOMPARE(control<GroupBox>(&page, "GroupBox1")->title(), QString("周长"));
  // The line break in the row's text "one\ntwo" separates the memo's lines.
  QCOMPARE(control<Memo>(&page, "Memo1")->lines(), QStringList({"one", "two"}));
  // Fetched as a plain QWidget, since only the name and the rectangle matter here and not the
  // class that shows the picture.
  QCOMPARE(control<QWidget>(&page, "Image2")->geometry(), QRect(24, 160, 393, 137));
  auto* label = control<FormLabel>(&page, "Label6");
  QCOMPARE(label->pos(), QPoint(32, 24));
  // Held against the caption and not the row's 188 x 13: a label fits itself to its text, so the
  // table's width does not decide.
  QCOMPARE(label->size(), label->captionSize());
  QVERIFY(control<RadioButton>(&page, "RadioButton1")->isChecked());
  QVERIFY(!control<RadioButton>(&page, "RadioButton2")->isChecked());
}

void LayoutTableTest::containerChildrenArePlacedFromItsCorner() {
  QWidget page;
  buildLayout(&page, kPage);
  auto* box = control<GroupBox>(&page, "GroupBox1");
  auto* edit = control<EditField>(&page, "Edit15");
  QCOMPARE(edit->parentWidget(), static_cast<QWidget*>(box));
  // A child's left and top count from the outer corner of its box, with nothing added for frame or
  // title: 440 + 48 = 488 across and 48 + 24 = 72 down.
  QCOMPARE(edit->mapTo(&page, QPoint(0, 0)), QPoint(440 + 48, 48 + 24));
  QCOMPARE(control<FormLabel>(&page, "Label22")->parentWidget(), static_cast<QWidget*>(box));
}

void LayoutTableTest::graphicControlsLieBeneathInTheirOwnOrder() {
  QWidget page;
  buildLayout(&page, kPage);
  // Children are listed bottom to top.
  const QStringList stacking = names(page.children());
  // Labels and the picture come first, in table order, so Label7 lies beneath Edit1 although its
  // row is the last. The other controls follow in table order. The rows inside GroupBox1 are
  // absent because children() lists direct children only.
  QCOMPARE(stacking, QStringList({"Label6", "Image2", "Label7", "Edit1", "Button2", "Edit2",
                                  "GroupBox1", "Button1", "Memo1"}));
  const QStringList inBox = names(control<GroupBox>(&page, "GroupBox1")->children());
  QCOMPARE(inBox.first(), QString("Label22"));
}

void LayoutTableTest::laterOverlappingButtonLiesAboveGroupBox() {
  QWidget page;
  // childAt answers only for points inside the page, so the page must cover (588, 100). Row 100
  // lies in both controls, as GroupBox1 spans y 48..128 and Button1 72..120, so the answer tells
  // which one is on top.
  page.resize(640, 320);
  buildLayout(&page, kPage);
  // Button1 spans x 584..608, GroupBox1 ends at x 592.
  QCOMPARE(page.childAt(588, 100)->objectName(), QString("Button1"));
}

void LayoutTableTest::tabOrderFollowsTheTableNotCreation() {
  QWidget page;
  buildLayout(&page, kPage);
  // Tab numbers start again inside a container, whose children come right after it: Edit1 (0),
  // Edit2 (1), Button2 (2), GroupBox1 (3), then its own 0, 1 and 2, then Button1 (4) and Memo1
  // (5).
  const QStringList expected = {"Edit1",        "Edit2",        "Button2", "GroupBox1",
                                "RadioButton1", "RadioButton2", "Edit15",  "Button1",
                                "Memo1"};
  QStringList walked;
  QWidget* w = control<QWidget>(&page, "Edit1");
  // The focus chain is a ring that also holds widgets not listed in `expected`. The limit of 200
  // steps makes a missing control fail the comparison instead of looping forever.
  for (int guard = 0; guard < 200 && walked.size() < expected.size(); ++guard) {
    if (expected.contains(w->objectName()) && !walked.contains(w->objectName())) {
      walked << w->objectName();
    }
    w = w->nextInFocusChain();
  }
  QCOMPARE(walked, expected);
}

void LayoutTableTest::buildReturnsTheTabOrder() {
  QWidget page;
  const auto order = buildLayout(&page, kPage);
  QStringList got;
  for (QWidget* w : order) got << w->objectName();
  // Compared whole, unlike the filtered walk along the focus chain, so a label or picture without
  // a tab number must not appear in the returned order.
  QCOMPARE(got, QStringList({"Edit1", "Edit2", "Button2", "GroupBox1", "RadioButton1",
                             "RadioButton2", "Edit15", "Button1", "Memo1"}));
}

void LayoutTableTest::unknownContainerIsRejected() {
  constexpr ControlRow rows[] = {
      {"Edit15", ControlKind::Edit, 48, 24, 49, 21, "", 0, "GroupBox9"},
  };
  QWidget page;
  QVERIFY_THROWS_EXCEPTION(std::logic_error, buildLayout(&page, rows));
}

void LayoutTableTest::missingControlIsRejected() {
  QWidget page;
  buildLayout(&page, kPage);
  QVERIFY_THROWS_EXCEPTION(std::logic_error, control<EditField>(&page, "Edit99"));
  // Right name, wrong kind.
  QVERIFY_THROWS_EXCEPTION(std::logic_error, control<EditField>(&page, "Button1"));
}

void LayoutTableTest::captionsNameFieldsAndDescribeValueLabels() {
  // Each row names the field, its caption, an optional second part of the name and an optional
  // description. Edit15 joins "矩形" and "X" with a space; Edit2 passes nullptr for the second part,
  // so that Label22 becomes its description instead.
  constexpr CaptionRow captions[] = {
      {"Edit1", "Label6"},
      {"Edit15", "RadioButton1", "Label22"},
      {"Edit2", "Label6", nullptr, "Label22"},
      {"Label7", "Button2"},  // a value label: described, its name stays its text
  };
  QWidget page;
  buildLayout(&page, kPage);
  // Works on finished controls, found by name, so it has to follow buildLayout.
  nameByCaptions(&page, captions);
  QCOMPARE(control<EditField>(&page, "Edit1")->accessibleName(), QString("caption"));
  QCOMPARE(control<EditField>(&page, "Edit15")->accessibleName(), QString("矩形 X"));
  QCOMPARE(control<EditField>(&page, "Edit2")->accessibleDescription(), QString("X"));
  auto* value = control<FormLabel>(&page, "Label7");
  QCOMPARE(value->accessibleName(), QString());
  QCOMPARE(value->accessibleDescription(), QString("计算参数"));
}

void LayoutTableTest::captionRowsNamingNoCaptionAreRejected() {
  QWidget page;
  buildLayout(&page, kPage);
  // Label6 does exist, so the unknown field name alone must cause the exception.
  constexpr CaptionRow noSuchField[] = {{"Edit99", "Label6"}};
  QVERIFY_THROWS_EXCEPTION(std::logic_error, nameByCaptions(&page, noSuchField));
  // Both controls exist this time; the row is refused because an edit field cannot serve as a
  // caption.
  constexpr CaptionRow fieldAsCaption[] = {{"Edit1", "Edit2"}};
  QVERIFY_THROWS_EXCEPTION(std::logic_error, nameByCaptions(&page, fieldAsCaption));
}

QTEST_MAIN(LayoutTableTest)
#include "layout_table_test.moc"
