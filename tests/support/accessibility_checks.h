#pragma once
// What a screen reader is told about a program's window, read through the
// toolkit's accessibility interfaces as an assistive technology reads them.
// Shared by the accessibility tests of both programs.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>
#include <QString>
#include <QTest>
#include <vector>

#include "qt/calculator_page_set.h"
#include "qt/controls/form_label.h"
#include "qt/controls/layout_table.h"
#include "qt/controls/picture_box.h"

namespace accessibility_test {

// The name a field is read by, and the description that follows it (its unit).
struct FieldName {
  const char* field;
  const char* name;
  const char* description = "";
};

// The calculator's fields, the same in both programs: each is named by the
// caption beside it.
inline const FieldName kCalculatorFieldNames[] = {
    {"Edit1", "有效圈数N:"},
    {"Edit2", "1圈周长l(mm):"},
    {"Edit3", "线宽D(mm):"},
    {"Edit4", "铜厚(mm)"},
    {"Edit5", "Rant(R):="},
    {"Edit6", "Lant(nH):="},
    {"Edit15", "矩形"},
    {"Edit16", "矩形 X"},
    {"Edit17", "直径"},
    {"Edit7", "Rext=", "R"},
    {"Edit8", "Cs=", "pF"},
    {"Edit9", "Cp=", "pF"},
    {"Edit10", "Rant(R)="},
    {"Edit11", "Lant(nH)="},
    {"Edit12", "(Re1||Re2)(R)="},
    {"Edit13", "(Cs1||Cs2)(pF)="},
    {"Edit14", "(Cp1||Cp2)(pF)="},
};

inline QAccessibleInterface* accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

inline void addFieldRows() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("description");
  for (const FieldName& f : kCalculatorFieldNames) {
    QTest::newRow(f.field) << QString::fromUtf8(f.field) << QString::fromUtf8(f.name)
                           << QString::fromUtf8(f.description);
  }
}

// Every field is an editable text named by its caption, with its text as value.
inline void verifyFieldName(QWidget& form) {
  QFETCH(QString, field);
  QFETCH(QString, name);
  QFETCH(QString, description);
  auto* edit = antenna::qt::control<QWidget>(&form, field.toUtf8().constData());
  QAccessibleInterface* iface = accessible(edit);
  QVERIFY(iface);
  QCOMPARE(iface->role(), QAccessible::EditableText);
  QCOMPARE(iface->text(QAccessible::Name), name);
  QCOMPARE(iface->text(QAccessible::Description), description);
}

// Every label says its own caption (or value) as static text, or as a link
// when it is clicked; never a nameless filler, never its group box's caption.
// "" or the first label read wrongly.
inline QString misreadLabel(QWidget& form) {
  for (auto* label : form.findChildren<antenna::qt::FormLabel*>()) {
    QAccessibleInterface* iface = accessible(label);
    const QAccessible::Role expected =
        label->isClickable() ? QAccessible::Link : QAccessible::StaticText;
    if (!iface || iface->role() != expected) {
      return label->objectName() + QStringLiteral(" is not read as a label");
    }
    if (iface->text(QAccessible::Name) != label->text() || label->text().isEmpty()) {
      return label->objectName() + QStringLiteral(" is read as \"%1\", shows \"%2\"")
                                       .arg(iface->text(QAccessible::Name), label->text());
    }
  }
  return QString();
}

// Every picture box is a graphic with a description of its own. "" or the
// first picture described wrongly.
inline QString misreadPicture(QWidget& form) {
  QStringList seen;
  for (auto* box : form.findChildren<antenna::qt::PictureBox*>()) {
    QAccessibleInterface* iface = accessible(box);
    if (!iface || iface->role() != QAccessible::Graphic) {
      return box->objectName() + QStringLiteral(" is not read as a picture");
    }
    const QString name = iface->text(QAccessible::Name);
    if (name.isEmpty() || seen.contains(name)) {
      return box->objectName() + QStringLiteral(" is described as \"%1\"").arg(name);
    }
    seen << name;
  }
  return QString();
}

inline void verifyEveryLabelAndPicture(QWidget& form) {
  const QString label = misreadLabel(form);
  QVERIFY2(label.isEmpty(), qPrintable(label));
  const QString picture = misreadPicture(form);
  QVERIFY2(picture.isEmpty(), qPrintable(picture));
}

// A value label is read with its value, whatever was written last, and
// described by its caption.
inline void verifyValueLabel(QWidget& form, antenna::qt::CalculatorPageSet& pages,
                             const char* label, const QString& caption, const QString& value) {
  auto* shown = antenna::qt::control<antenna::qt::FormLabel>(&form, label);
  QCOMPARE(accessible(shown)->text(QAccessible::Description), caption);
  pages.setText(label, value.toStdString());
  QCOMPARE(accessible(shown)->text(QAccessible::Name), value);
}

}  // namespace accessibility_test
