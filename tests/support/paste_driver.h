#pragma once
// Pasting into a program's fields as a user would, from the clipboards a
// desktop can hold: nothing at all (nothing copied yet since log-in), data
// without any text (a picture, a type no program here knows) and several
// megabytes of text. Shared by the paste tests of both programs.
//
// Each case selects a field's whole text, puts the clipboard in place and
// pastes by Ctrl+V, Shift+Insert, a middle click or a drop, then says what the
// field holds against what the user expects:
//   - nothing that is text: the field keeps its text;
//   - text, by Ctrl+V or Shift+Insert: the text replaces the selection (an
//     edit field takes as much as its length limit allows);
//   - text, by a middle click or a drop: the text goes in where the pointer is
//     (a middle click only where the desktop has a selection clipboard).
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <initializer_list>
#include <memory>

#include "qt/controls/edit_field.h"
#include "qt/controls/memo.h"
#include "tests/support/window_driver.h"

namespace paste_test {

enum class Clipboard { Empty, PictureOnly, UnknownType, HugeText };
enum class PasteWay { CtrlV, ShiftInsert, MiddleClick, Drop };

// About 4.5 MB: a quarter of a million lines of numbers, as a table copied
// from a spreadsheet or a log would bring.
inline const QString& hugeText() {
  static const QString text = QStringLiteral("0.129999995231628\n").repeated(250'000);
  return text;
}

inline std::unique_ptr<QMimeData> clipboardData(Clipboard kind) {
  auto data = std::make_unique<QMimeData>();
  switch (kind) {
    case Clipboard::Empty:
      break;
    case Clipboard::PictureOnly: {
      QImage picture(16, 16, QImage::Format_RGB32);
      picture.fill(Qt::red);
      data->setImageData(picture);
      break;
    }
    case Clipboard::UnknownType:
      data->setData(QStringLiteral("application/x-unknown-to-anyone"), QByteArray("\x01\x02\x03", 3));
      break;
    case Clipboard::HugeText:
      data->setText(hugeText());
      break;
  }
  return data;
}

// The widget that takes the keys, clicks and drops of a field.
inline QWidget* inputWidget(QWidget* field) {
  if (auto* memo = qobject_cast<antenna::qt::Memo*>(field)) return memo->viewport();
  return field;
}

inline QString fieldText(QWidget* field) {
  if (auto* memo = qobject_cast<antenna::qt::Memo*>(field)) return memo->toPlainText();
  return static_cast<antenna::qt::EditField*>(field)->text();
}

inline void setFieldText(QWidget* field, const QString& text) {
  if (auto* memo = qobject_cast<antenna::qt::Memo*>(field)) {
    memo->setPlainText(text);
  } else {
    static_cast<antenna::qt::EditField*>(field)->setText(text);
  }
}

inline void selectAll(QWidget* field) {
  if (auto* memo = qobject_cast<antenna::qt::Memo*>(field)) {
    memo->selectAll();
  } else {
    static_cast<antenna::qt::EditField*>(field)->selectAll();
  }
}

// A drag from another program entering the field and dropped in its middle.
inline void drop(QWidget* target, const QMimeData* data) {
  const QPointF at = QRectF(target->rect()).center();
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter);
  if (!enter.isAccepted()) return;  // the field refuses it: nothing to drop
  QDragMoveEvent move(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &move);
  if (!move.isAccepted()) return;
  QDropEvent dropped(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &dropped);
}

// Pastes `kind` into `field` of `form` the way given; returns "" when the
// field then holds what the user expects, else what went wrong. The field's
// text is put back afterwards.
inline QString pasteInto(QWidget& form, QWidget* field, Clipboard kind, PasteWay way) {
  window_test::showPagesOf(form, field);
  QWidget* input = inputWidget(field);
  QTest::mouseClick(input, Qt::LeftButton, {}, input->rect().center());
  selectAll(field);
  const QString before = fieldText(field);

  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setMimeData(clipboardData(kind).release(), QClipboard::Clipboard);
  if (clipboard->supportsSelection()) {
    clipboard->setMimeData(clipboardData(kind).release(), QClipboard::Selection);
  }
  const std::unique_ptr<QMimeData> dragged = clipboardData(kind);
  switch (way) {
    case PasteWay::CtrlV: QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier); break;
    case PasteWay::ShiftInsert: QTest::keyClick(input, Qt::Key_Insert, Qt::ShiftModifier); break;
    case PasteWay::MiddleClick:
      QTest::mouseClick(input, Qt::MiddleButton, {}, input->rect().center());
      break;
    case PasteWay::Drop: drop(input, dragged.get()); break;
  }
  QCoreApplication::processEvents();
  const QString after = fieldText(field);
  setFieldText(field, before);

  const int limit = qobject_cast<antenna::qt::Memo*>(field)
                        ? int(hugeText().size())
                        : static_cast<antenna::qt::EditField*>(field)->maxLength();
  const QString name = field->objectName();
  if (kind != Clipboard::HugeText) {
    if (after == before) return QString();
    return name + QStringLiteral(" changed from \"%1\" to \"%2\"").arg(before, after.left(40));
  }
  const bool replaces = way == PasteWay::CtrlV || way == PasteWay::ShiftInsert;
  const bool nothingToPaste = way == PasteWay::MiddleClick && !clipboard->supportsSelection();
  if (nothingToPaste) {
    return after == before ? QString() : name + QStringLiteral(" changed with nothing to paste");
  }
  if (replaces ? after == hugeText().left(limit) : after.contains(hugeText().left(limit / 2))) {
    return QString();
  }
  return name + QStringLiteral(" holds %1 characters starting \"%2\"")
                    .arg(after.size())
                    .arg(after.left(40));
}

inline void addPasteRows() {
  QTest::addColumn<Clipboard>("kind");
  QTest::addColumn<PasteWay>("way");
  const std::pair<const char*, Clipboard> kinds[] = {
      {"empty", Clipboard::Empty},
      {"picture only", Clipboard::PictureOnly},
      {"unknown type", Clipboard::UnknownType},
      {"huge text", Clipboard::HugeText},
  };
  const std::pair<const char*, PasteWay> ways[] = {
      {"Ctrl+V", PasteWay::CtrlV},
      {"Shift+Insert", PasteWay::ShiftInsert},
      {"middle click", PasteWay::MiddleClick},
      {"drop", PasteWay::Drop},
  };
  for (const auto& [kindName, kind] : kinds) {
    for (const auto& [wayName, way] : ways) {
      QTest::addRow("%s by %s", kindName, wayName) << kind << way;
    }
  }
}

// Every edit field and memo of the form.
inline QList<QWidget*> pasteTargets(QWidget& form) {
  QList<QWidget*> targets;
  for (auto* edit : form.findChildren<antenna::qt::EditField*>()) targets << edit;
  for (auto* memo : form.findChildren<antenna::qt::Memo*>()) targets << memo;
  return targets;
}

// The test of one row of addPasteRows: pastes into every field and memo of
// the form, `memos` among them.
inline void pasteIntoEveryField(QWidget& form, std::initializer_list<const char*> memos) {
  QFETCH(Clipboard, kind);
  QFETCH(PasteWay, way);
  const QList<QWidget*> targets = pasteTargets(form);
  for (const char* memo : memos) {
    QVERIFY(targets.contains(antenna::qt::control<antenna::qt::Memo>(&form, memo)));
  }
  for (QWidget* field : targets) {
    const QString fault = pasteInto(form, field, kind, way);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }
}

}  // namespace paste_test
