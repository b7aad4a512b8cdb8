/*
 * Text goes in and out as one string with '\n' between lines.
 */
#include "ui/memo.h"

#include <QScrollBar>

namespace antenna::ui {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // A word wider than the memo breaks inside, since no horizontal bar could reach its end.
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
}

void Memo::setLines(const QStringList& lines) { setPlainText(lines.join(QLatin1Char('\n'))); }

// Empty text gives one empty line, not an empty list.
QStringList Memo::lines() const { return toPlainText().split(QLatin1Char('\n')); }

void Memo::setVerticalScrollBarShown(bool on) {
  setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

}  // namespace antenna::ui
