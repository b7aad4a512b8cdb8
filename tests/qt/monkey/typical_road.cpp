/*
 * Judges a window after random input by driving it through known calculations. resetToStartTexts
 * puts the fields and the shape choice back to a known state; runTypicalRoad depends on that,
 * because it compares field texts exactly and refuses to start unless RadioButton1 is selected.
 * The two checks return an empty string for success and otherwise a description of the first
 * fault, which printFault can write out in full. logSummary only reads the counters the
 * WindowMonkey has gathered.
 */
#include "typical_road.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "logic/calculator_field_names.h"
#include "logic/start_texts.h"
#include "qt/calculator_page_set.h"
#include "qt/controls/group_box.h"
#include "qt/controls/layout_table.h"
#include "qt/controls/tabbed_notebook.h"

namespace monkey {

QString windowStillTakesInput(WindowMonkey& monkey, QWidget& form) {
  if (QApplication::activeModalWidget()) return QStringLiteral("a modal box is open");
  if (!form.isVisible() || !form.isEnabled()) return QStringLiteral("the window is hidden or disabled");
  const QString probe = QStringLiteral("12345");
  // replaceText succeeds only if the field holds the probe and also has the focus. The message
  // therefore gives the text, the active window and the focus, which tells the two causes apart.
  if (!monkey.replaceText(antenna::field::kTurns.name, probe)) {
    const QWidget* active = QApplication::activeWindow();
    const QWidget* focused = QApplication::focusWidget();
    return QStringLiteral("typing into Edit1 did not land there: it holds \"%1\"; active window %2, "
                          "focus on %3")
        .arg(antenna::qt::control<QLineEdit>(&form, antenna::field::kTurns.name)->text(),
             active ? active->objectName() : QStringLiteral("none"),
             focused ? focused->objectName() : QStringLiteral("none"));
  }
  return QString();
}

void resetToStartTexts(WindowMonkey& monkey, antenna::qt::CalculatorPageSet& pages) {
  for (std::string_view name : antenna::calculatorFieldNames(pages.program())) {
    pages.setText(name, std::string(antenna::placeholderText(name)));
  }
  pages.FormCreate();
  auto* rectangle =
      antenna::qt::control<antenna::qt::RadioButton>(pages.notebook(), "RadioButton1");
  // If the page cannot be shown, no click is made and nothing is returned; the first check in
  // runTypicalRoad then reports the unselected shape.
  if (!rectangle->isChecked() && monkey.showPagesOf(rectangle)) {
    QTest::mouseClick(rectangle, Qt::LeftButton, {}, QPoint(5, rectangle->height() / 2));
  }
}

QString runTypicalRoad(WindowMonkey& monkey, antenna::qt::CalculatorPageSet& pages,
                       std::span<const worked::RoadStep> road) {
  auto* rectangle = antenna::qt::control<antenna::qt::RadioButton>(pages.notebook(), "RadioButton1");
  if (!rectangle->isChecked()) return QStringLiteral("the rectangle could not be selected again");
  for (const worked::RoadStep& step : road) {
    const std::vector<ShownReport> reports = monkey.clickButton(step.button);
    // A fault stays set until clearFault(), so one left from an earlier run ends the road here
    // too.
    if (!monkey.closer().fault().isEmpty()) return monkey.closer().fault();
    if (!reports.empty()) {
      return QStringLiteral("%1 reported \"%2\"").arg(QLatin1String(step.button), reports.front().text);
    }
    for (const worked::FieldText& expected : step.written) {
      const QString shown = QString::fromStdString(pages.text(expected.field));
      if (shown != QString::fromUtf8(expected.text)) {
        return QStringLiteral("%1: %2 holds \"%3\", not \"%4\"")
            .arg(QLatin1String(step.button), QLatin1String(expected.field.name), shown,
                 QString::fromUtf8(expected.text));
      }
    }
  }
  return QString();
}

void logSummary(WindowMonkey& monkey) {
  QString actions;
  for (const auto& [kind, count] : monkey.actionCounts()) {
    actions += QStringLiteral(" %1 %2 (%3 ms),").arg(kind).arg(count).arg(monkey.actionMs().at(kind));
  }
  qInfo("actions:%s", qPrintable(actions));
  QString ran;
  for (const auto& [button, count] : monkey.ranThrough()) ran += QStringLiteral(" %1 %2,").arg(button).arg(count);
  qInfo("calculations that ran through:%s", qPrintable(ran));
  const auto& ways = monkey.closer().closedBy();
  qInfo("reports closed: %d by OK, %d by Enter, %d by Esc, %d by the close button", ways[0], ways[1],
        ways[2], ways[3]);
  // Reports quoting a field text are counted together; there are as many
  // of those texts as the monkey typed.
  const QString notANumber = QStringLiteral("' is not a valid floating point value.");
  // Texts with the same tail share one key: two reports quoting 'abc' and three quoting '1x' are
  // logged as one line with the count 5.
  std::map<QString, int> byKind;
  for (const auto& [text, count] : monkey.reportCounts()) {
    byKind[text.endsWith(notANumber) ? QStringLiteral("'…") + notANumber : text] += count;
  }
  for (const auto& [text, count] : byKind) {
    qInfo("  %5d x report \"%s\"", count, qPrintable(text));
  }
}

QString printFault(const QString& fault) {
  if (fault.isEmpty()) return fault;
  // Splitting a text that is not empty gives at least one element, so front() has something to
  // return.
  const QStringList lines = fault.split(QLatin1Char('\n'));
  for (const QString& line : lines) qWarning("%s", qPrintable(line));
  return lines.front();
}

}  // namespace monkey
