/*
 * Keeps a plain text edit wrapped to its own width, converts between its text and a list of lines,
 * and takes in pasted or dropped data only as text.
 */
#include "qt/controls/memo.h"

#include <QMimeData>
#include <QScrollBar>

namespace antenna::qt {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab moves on along the focus chain instead of typing a tab character.
  setTabChangesFocus(true);
}

void Memo::setLines(const QStringList& lines) { setPlainText(lines.join(QLatin1Char('\n'))); }

// An empty memo gives a list holding one empty string, not an empty list.
QStringList Memo::lines() const { return toPlainText().split(QLatin1Char('\n')); }

void Memo::setVerticalScrollBarShown(bool on) {
  setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

bool Memo::canInsertFromMimeData(const QMimeData* source) const {
  return source && source->hasText();
}

void Memo::insertFromMimeData(const QMimeData* source) {
  // Never handed on to the toolkit's insertion, which is what fails.
  if (!canInsertFromMimeData(source)) return;
  insertPlainText(source->text());
}

}  // namespace antenna::qt
