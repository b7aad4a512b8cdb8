#pragma once
// Closes every report box the moment it is up, the way a user would, and
// keeps a record of what each one said.
//
// Both report forms are application-modal and run a nested event loop, so a
// click that fails does not return until its box is closed. The closer
// watches the application for a dialog being shown and, from inside that
// nested loop, closes it in turn by each of the four ways a user has:
//   1st box: a click on its OK button    2nd box: Enter
//   3rd box: Esc                         4th box: the title bar's close button
//   5th box: OK again, and so on.
// A box that is not the active modal widget when its turn comes, or that
// stays open after being closed, is a fault: it is recorded and the box is
// forced shut so the run can report it instead of hanging. A dialog that is
// not a message box is a fault too.
//
//   ReportCloser closer;                 // watches from now on
//   QTest::mouseClick(button, ...);      // a failing click returns after its box is closed
//   closer.takeShown() -> {{title, "Floating point overflow.", Critical, OkButton}}
//   closer.fault()     -> ""  (or what went wrong)
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <vector>

namespace monkey {

enum class CloseWay { OkButton, Enter, Escape, CloseButton };
const char* closeWayName(CloseWay way);

struct ShownReport {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  CloseWay closedBy = CloseWay::OkButton;
};

class ReportCloser : public QObject {
 public:
  ReportCloser();
  ~ReportCloser() override;

  // The reports shown since the last call, in order; the record is emptied.
  std::vector<ShownReport> takeShown();
  // The first fault seen (empty when none); stays until clearFault().
  const QString& fault() const { return fault_; }
  void clearFault() { fault_.clear(); }
  // How many boxes have been closed, by any way.
  int closedCount() const { return closed_; }
  // How many were closed by each way, indexed by CloseWay.
  const std::array<int, 4>& closedBy() const { return closedBy_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void closeWhenActive(QPointer<QMessageBox> box, int attempt);
  void closeBox(QMessageBox* box, CloseWay way);
  void noteFault(const QString& what);

  std::vector<ShownReport> shown_;
  QString fault_;
  int closed_ = 0;
  std::array<int, 4> closedBy_{};
};

}  // namespace monkey
