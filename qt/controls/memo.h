#pragma once
// A memo: multi-line editable plain text, word-wrapped at the memo's width,
// with no scroll bars unless asked for one.
//   Memo m(page);  m.setLines({"参数说明:", "1.方形线圈K=1.47"});
//   m.lines() -> {"参数说明:", "1.方形线圈K=1.47"}
//
// Pasting and dropping take plain text only. Anything else on the clipboard
// (nothing at all, a picture, an unknown type) is ignored: the toolkit's own
// insertion crashes on a clipboard that offers no format, as the clipboard
// of a desktop where nothing has been copied yet does.
#include <QPlainTextEdit>
#include <QStringList>

namespace antenna::qt {

class Memo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit Memo(QWidget* parent = nullptr);

  void setLines(const QStringList& lines);
  QStringList lines() const;
  // A vertical scroll bar that is always there (the classic memo shows it
  // greyed when the text fits).
  void setVerticalScrollBarShown(bool on);

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace antenna::qt
