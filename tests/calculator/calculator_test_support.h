#pragma once
// Driving a calculator window (Form1, or a bare page set) as a user would: clicking tabs and buttons, typing into
// fields, and reading the modal boxes a click brings up.
//
// A failed click shows a modal box and runs a nested event loop until it is
// closed, so the test cannot look at the box after the click returns. A
// watcher, armed before the click, polls for the application's modal widget,
// records what it shows and presses its button. If a box cannot be closed
// that way, the watchdog closes every dialog after a few seconds and the
// case fails instead of hanging.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <vector>

#include "calculator/Unit1.h"
#include "pages/calculator_page_set.h"
#include "pages/program_title.h"
#include "ui/application_startup.h"
#include "ui/edit_field.h"
#include "ui/form_label.h"
#include "ui/group_box.h"
#include "ui/layout_table.h"
#include "ui/push_button.h"
#include "ui/tabbed_notebook.h"

namespace calculator_test {

struct ShownBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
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
    QWidget* modal = QApplication::activeModalWidget();
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box || !box->isVisible()) return;
    shown_.push_back({box->windowTitle(), box->text(), box->icon()});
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

// The page of the notebook that holds `control`.
inline int pageOf(antenna::ui::TabbedNotebook* notebook, QWidget* control) {
  for (int i = 0; i < notebook->pageCount(); ++i) {
    if (notebook->pageWidget(i)->isAncestorOf(control)) return i;
  }
  return -1;
}

// Clicks the tab of the page that holds `control`, as the user would.
inline void showPageOf(QWidget& form, QWidget* control) {
  auto* notebook = antenna::ui::control<antenna::ui::TabbedNotebook>(&form, "TabbedNotebook1");
  const int page = pageOf(notebook, control);
  if (page < 0 || page == notebook->currentIndex()) return;
  QTest::mouseClick(notebook->tabBar(), Qt::LeftButton, {},
                    notebook->tabBar()->tabRect(page).center());
}

// Shows the button's page, clicks the button and returns the boxes that the
// click brought up, in order (empty when it ran through).
inline std::vector<ShownBox> click(QWidget& form, const char* button, bool* timedOut = nullptr) {
  auto* target = antenna::ui::control<antenna::ui::PushButton>(&form, button);
  showPageOf(form, target);
  ModalWatcher watcher;
  QTest::mouseClick(target, Qt::LeftButton);
  if (timedOut) *timedOut = watcher.timedOut();
  return watcher.shown();
}

// Replaces a field's text by typing, as the user would.
inline void type(QWidget& form, const char* field, const QString& text) {
  auto* edit = antenna::ui::control<antenna::ui::EditField>(&form, field);
  showPageOf(form, edit);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

inline QString fieldText(QWidget& form, const char* name) {
  if (auto* edit = form.findChild<antenna::ui::EditField*>(name)) return edit->text();
  return antenna::ui::control<antenna::ui::FormLabel>(&form, name)->text();
}

inline QString programTitle() { return QString::fromUtf8(antenna::kProgramTitle); }

}  // namespace calculator_test

// Starts the application as the program does (arithmetic, separator, error
// guard, title, fonts), then runs the test object.
#define CALCULATOR_TEST_MAIN(TestObject)                                             \
  int main(int argc, char** argv) {                                                \
    auto app = antenna::ui::startApplication(argc, argv, calculator_test::programTitle()); \
    TestObject test;                                                               \
    return QTest::qExec(&test, argc, argv);                                        \
  }
