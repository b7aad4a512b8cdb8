#pragma once
// A memo: multi-line editable plain text, word-wrapped at the memo's width,
// with no scroll bars unless asked for one.
//   Memo m(page);  m.setLines({"参数说明:", "1.方形线圈K=1.47"});
//   m.lines() -> {"参数说明:", "1.方形线圈K=1.47"}
#include <QPlainTextEdit>
#include <QStringList>

namespace antenna::ui {

class Memo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit Memo(QWidget* parent = nullptr);

  void setLines(const QStringList& lines);
  QStringList lines() const;
  // A vertical scroll bar that is always there (the classic memo shows it
  // greyed when the text fits).
  void setVerticalScrollBarShown(bool on);
};

}  // namespace antenna::ui
