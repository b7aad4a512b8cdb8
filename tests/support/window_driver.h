#pragma once
// Driving a program's window as a user would: clicking the tabs that lead to
// a control, clicking buttons, typing into fields, and reading the modal boxes
// a click brings up. Shared by the tests of both programs.
//
// A failed click shows a modal box and runs a nested event loop until it is
// closed, so the test cannot look at the box after the click returns. A
// watcher, armed before the click, polls for the application's modal widget,
// records what it shows and presses its button. If a box cannot be closed
// that way, the watchdog closes every dialog after a few seconds and the
// case fails instead of hanging.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <utility>
#include <vector>

#include "forms/program_title.h"
#include "logic/calculator_field_table.h"
#include "qt/controls/edit_field.h"
#include "qt/controls/form_label.h"
#include "qt/controls/layout_table.h"
#include "qt/controls/tabbed_notebook.h"

namespace window_test {

struct ShownBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;  // captions, as shown
  bool modal = false;   // the window beneath took no input while it was open
};

class ModalWatcher : public QObject {
 public:
  static constexpr int kPollMs = 10;
  static constexpr int kWatchdogMs = 5000;

  ModalWatcher() {
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, [this] { closeModal(); });
    watchdog_.setSingleShot(true);
    watchdog_.setInterval(kWatchdogMs);
    connect(&watchdog_, &QTimer::timeout, this, [this] { giveUp(); });
    poll_.start();
    watchdog_.start();
  }

  const std::vector<ShownBox>& shown() const { return shown_; }
  bool timedOut() const { return timedOut_; }

 private:
  void closeModal() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    QStringList buttons;
    for (QAbstractButton* b : box->buttons()) buttons << b->text();
    shown_.push_back({box->windowTitle(), box->text(), box->icon(), buttons, box->isModal()});
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      ok->click();
    } else {
      box->reject();
    }
    watchdog_.start();  // the next box, if any, gets its own time
  }

  void giveUp() {
    timedOut_ = true;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) dialog->reject();
    }
  }

  QTimer poll_;
  QTimer watchdog_;
  std::vector<ShownBox> shown_;
  bool timedOut_ = false;
};

// Clicks, from the outside in, the tab of every notebook page that holds
// `control`, as the user would to bring it into view.
inline void showPagesOf(QWidget& form, QWidget* control) {
  std::vector<std::pair<antenna::qt::TabbedNotebook*, int>> path;
  for (QWidget* w = control; w && w != &form; w = w->parentWidget()) {
    auto* notebook = qobject_cast<antenna::qt::TabbedNotebook*>(w->parentWidget());
    if (!notebook) continue;
    for (int i = 0; i < notebook->pageCount(); ++i) {
      if (notebook->pageWidget(i) == w) path.insert(path.begin(), {notebook, i});
    }
  }
  for (auto [notebook, page] : path) {
    if (notebook->currentIndex() == page) continue;
    QTabBar* tabs = notebook->tabBar();
    tabs->ensurePolished();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    if (notebook->currentIndex() != page) notebook->setCurrentIndex(page);  // tab scrolled out
  }
}

// Shows the button's page, clicks the button and returns the boxes that the
// click brought up, in order (empty when it ran through).
inline std::vector<ShownBox> click(QWidget& form, const char* button, bool* timedOut = nullptr) {
  auto* target = antenna::qt::control<QAbstractButton>(&form, button);
  showPagesOf(form, target);
  ModalWatcher watcher;
  QTest::mouseClick(target, Qt::LeftButton);
  if (timedOut) *timedOut = watcher.timedOut();
  return watcher.shown();
}

// Replaces a field's text by typing, as the user would.
inline void type(QWidget& form, const char* field, const QString& text) {
  auto* edit = antenna::qt::control<antenna::qt::EditField>(&form, field);
  showPagesOf(form, edit);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

inline QString fieldText(QWidget& form, const char* name) {
  if (auto* edit = form.findChild<antenna::qt::EditField*>(name)) return edit->text();
  return antenna::qt::control<antenna::qt::FormLabel>(&form, name)->text();
}

// The same, for a calculator field named by what it holds.
inline void type(QWidget& form, antenna::CalculatorField field, const QString& text) {
  type(form, field.name, text);
}
inline QString fieldText(QWidget& form, antenna::CalculatorField field) {
  return fieldText(form, field.name);
}

inline QString programTitle() { return QString::fromUtf8(antenna::forms::kProgramTitle); }

}  // namespace window_test
