#pragma once
// What a screen reader is told about a program's window, read through the
// toolkit's accessibility interfaces as an assistive technology reads them.
// Shared by the accessibility tests of both programs.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>
#include <QString>
#include <QTest>
#include <string_view>
#include <vector>

#include "forms/calculator_page_tables.h"
#include "logic/program.h"

#include "qt/calculator_page_set.h"
#include "qt/controls/form_label.h"
#include "qt/controls/layout_table.h"
#include "qt/controls/picture_box.h"

namespace accessibility_test {

inline QAccessibleInterface* accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// Every field of the calculator pages is an editable text described by the
// unit beside it, if any (what it is named by is a window case both back ends
// run, tests/support/window_cases).
inline void verifyFieldsAreEditableTextWithTheirUnit(QWidget& form, antenna::Program program) {
  for (int page = 0; page < antenna::forms::kCalculatorPageCount; ++page) {
    const auto rows = antenna::forms::calculatorPageRows(program, page);
    const auto textOf = [&](const char* name) {
      for (const antenna::forms::ControlRow& row : rows)
        if (std::string_view(row.name) == name) return QString::fromUtf8(row.text);
      return QStringLiteral("(no row %1)").arg(name);
    };
    for (const antenna::forms::CaptionRow& c :
         antenna::forms::calculatorPageCaptionRows(program, page)) {
      if (std::string_view(c.control).starts_with("Label")) continue;
      QAccessibleInterface* iface = accessible(antenna::qt::control<QWidget>(&form, c.control));
      QVERIFY2(iface, c.control);
      QCOMPARE(iface->role(), QAccessible::EditableText);
      QCOMPARE(iface->text(QAccessible::Description), c.unit ? textOf(c.unit) : QString());
    }
  }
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
