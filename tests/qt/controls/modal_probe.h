#pragma once
// Watches for the next application-modal message box and acts on it from
// inside its own event loop.
//
// Arm the probe before the call that shows the box: it polls
// QApplication::activeModalWidget(), hands the first message box it finds to
// `onShown` (which reads it and then closes it one way or another), and, as a
// watchdog, closes any box still open after the time limit so that a box that
// will not close fails the test instead of hanging it.
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>

class ModalProbe : public QObject {
 public:
  explicit ModalProbe(std::function<void(QMessageBox*)> onShown, int limitMs = 5000)
      : onShown_(std::move(onShown)), limitMs_(limitMs) {
    clock_.start();
    connect(&poll_, &QTimer::timeout, this, [this] { poll(); });
    poll_.start(10);
  }

  int shownCount() const { return shown_; }
  // True when the watchdog had to close a box that `onShown` left open.
  bool timedOut() const { return timedOut_; }

 private:
  void poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box && box->isVisible() && box != handled_) {
      handled_ = box;
      ++shown_;
      onShown_(box);
      return;
    }
    if (clock_.elapsed() > limitMs_ && box && box->isVisible()) {
      timedOut_ = true;
      box->done(0);
    }
  }

  std::function<void(QMessageBox*)> onShown_;
  int limitMs_;
  QElapsedTimer clock_;
  QTimer poll_;
  QPointer<QMessageBox> handled_;
  int shown_ = 0;
  bool timedOut_ = false;
};
