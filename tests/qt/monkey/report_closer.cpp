#include "report_closer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTest>
#include <QTimer>

namespace monkey {

namespace {

// Zero-delay turns of the nested event loop a box may take to become the
// active modal widget; a box that needs more is not behaving as a modal
// report should.
constexpr int kActivationTurns = 200;

constexpr CloseWay kWays[] = {CloseWay::OkButton, CloseWay::Enter, CloseWay::Escape,
                              CloseWay::CloseButton};

// Keys go where the user's keystroke would: the box's focused control.
QWidget* keyTarget(QMessageBox* box) {
  QWidget* focused = QApplication::focusWidget();
  return focused && (focused == box || box->isAncestorOf(focused)) ? focused : box;
}

}  // namespace

const char* closeWayName(CloseWay way) {
  switch (way) {
    case CloseWay::OkButton: return "OK";
    case CloseWay::Enter: return "Enter";
    case CloseWay::Escape: return "Esc";
    case CloseWay::CloseButton: return "close";
  }
  return "?";
}

ReportCloser::ReportCloser() { qApp->installEventFilter(this); }

ReportCloser::~ReportCloser() { qApp->removeEventFilter(this); }

std::vector<ShownReport> ReportCloser::takeShown() { return std::exchange(shown_, {}); }

void ReportCloser::noteFault(const QString& what) {
  if (fault_.isEmpty()) fault_ = what;
}

bool ReportCloser::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show) return false;
  auto* dialog = qobject_cast<QDialog*>(watched);
  if (!dialog || !dialog->isWindow()) return false;
  auto* box = qobject_cast<QMessageBox*>(dialog);
  if (!box) {
    noteFault(QStringLiteral("a dialog that is not a report appeared: %1 \"%2\"")
                  .arg(QString::fromLatin1(dialog->metaObject()->className()),
                       dialog->windowTitle()));
    QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
    return false;
  }
  // Closing from inside the event filter would close the box before its
  // nested loop runs; the next turn of that loop is where a user acts.
  QPointer<QMessageBox> pending(box);
  QTimer::singleShot(0, this, [this, pending] { closeWhenActive(pending, 0); });
  return false;
}

void ReportCloser::closeWhenActive(QPointer<QMessageBox> box, int attempt) {
  if (!box || !box->isVisible()) return;  // closed by someone else
  if (QApplication::activeModalWidget() != box) {
    if (attempt < kActivationTurns) {
      QTimer::singleShot(0, this, [this, box, attempt] { closeWhenActive(box, attempt + 1); });
      return;
    }
    noteFault(QStringLiteral("report \"%1\" never became the active modal widget").arg(box->text()));
    box->done(0);
    return;
  }
  const CloseWay way = kWays[closed_ % std::size(kWays)];
  shown_.push_back({box->windowTitle(), box->text(), box->icon(), way});
  closeBox(box, way);
  ++closed_;
  ++closedBy_[static_cast<size_t>(way)];
  if (box && box->isVisible()) {
    noteFault(QStringLiteral("report \"%1\" stayed open after %2")
                  .arg(box->text(), QLatin1String(closeWayName(way))));
    box->done(0);
  }
}

void ReportCloser::closeBox(QMessageBox* box, CloseWay way) {
  switch (way) {
    case CloseWay::OkButton:
      if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        QTest::mouseClick(ok, Qt::LeftButton);
      } else {
        noteFault(QStringLiteral("report \"%1\" has no OK button").arg(box->text()));
      }
      break;
    case CloseWay::Enter: QTest::keyClick(keyTarget(box), Qt::Key_Return); break;
    case CloseWay::Escape: QTest::keyClick(keyTarget(box), Qt::Key_Escape); break;
    case CloseWay::CloseButton: box->close(); break;
  }
}

}  // namespace monkey
