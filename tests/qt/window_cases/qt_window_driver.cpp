// The window cases' driver on the Qt back end: the shared window driver's
// clicks, typing and box watcher over a real window, the focus read from the
// application, and names read through the toolkit's accessibility interfaces
// as an assistive technology reads them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <memory>

#include "qt/calculator_window.h"
#include "qt/design_tool_window.h"
#include "qt/link_opener.h"
#include "tests/support/window_cases/driver.h"
#include "tests/support/window_driver.h"

namespace window_cases {
namespace {

// Link clicks go nowhere: no browser is started from a test.
class NoLinkOpener final : public antenna::qt::LinkOpener {
 public:
  void open(const QUrl&) override {}
};

std::string utf8(const QString& text) {
  return text.toUtf8().toStdString();
}

// Owns the window under test and drives it by control name. Commands that need a control on a
// notebook page first call showPagesOf, because a widget on a hidden page takes neither clicks nor
// focus.
class QtDriver final : public Driver {
 public:
  explicit QtDriver(std::unique_ptr<QWidget> form) : form_(std::move(form)) {
    form_->show();
    // A window that is not exposed in time is recorded as a failure, but the case goes on. The
    // window is then made active, since the application reports a focus widget only for an active
    // window.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    QApplication::setActiveWindow(form_.get());
  }

  std::optional<Report> click(const char* control) override {
    auto* button = antenna::qt::control<QAbstractButton>(form_.get(), control);
    window_test::showPagesOf(*form_, button);
    // The watcher must exist before the click: a modal box runs its own event loop inside
    // mouseClick, which does not return until the box is closed.
    window_test::ModalWatcher watcher;
    // A radio button answers a click on its circle or caption, not beyond.
    const QPoint at = qobject_cast<QRadioButton*>(button) ? QPoint(5, button->height() / 2)
                                                          : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
    EXPECT_FALSE(watcher.timedOut()) << control << ": a box could not be closed";
    const auto& shown = watcher.shown();
    // More than one box fails the case without stopping it; the report then describes the first.
    EXPECT_LE(shown.size(), 1u) << control << " brought up more than one box";
    if (shown.empty()) return std::nullopt;
    const window_test::ShownBox& box = shown.front();
    // The icon starts as Other, and only the two kinds below replace it, so a warning or a
    // question stays Other.
    Report report{utf8(box.title), utf8(box.text), Icon::Other, {}, box.modal};
    if (box.icon == QMessageBox::NoIcon) report.icon = Icon::None;
    if (box.icon == QMessageBox::Critical) report.icon = Icon::Error;
    // The caption is a copy because remove() changes it: "&Save" is reported as "Save".
    for (QString caption : box.buttons) report.buttons.push_back(utf8(caption.remove('&')));
    return report;
  }

  void type(const char* field, std::string_view text) override {
    window_test::type(*form_, field, QString::fromUtf8(text.data(), qsizetype(text.size())));
  }

  void paste(const char* field, std::string_view text) override {
    auto* edit = antenna::qt::control<antenna::qt::EditField>(form_.get(), field);
    window_test::showPagesOf(*form_, edit);
    // The text goes through the clipboard and Ctrl+V, so the field handles it as a paste and not
    // as typed keys. Selecting everything first makes the paste replace the old content.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  }

  std::string text(const char* control) override {
    return utf8(window_test::fieldText(*form_, control));
  }

  bool takesInput() override {
    // An open modal box blocks the window even though it is still visible and enabled.
    return form_->isVisible() && form_->isEnabled() && QApplication::activeModalWidget() == nullptr;
  }

  void showPage(const char* notebook, int page) override {
    auto* shown = antenna::qt::control<antenna::qt::TabbedNotebook>(form_.get(), notebook);
    window_test::showPagesOf(*form_, shown);
    shown->setCurrentIndex(page);
  }

  void focus(const char* control) override {
    QWidget* target = antenna::qt::control<QWidget>(form_.get(), control);
    // In a notebook the keyboard focus belongs to the tab bar, so that is what receives it.
    if (auto* notebook = qobject_cast<antenna::qt::TabbedNotebook*>(target))
      target = notebook->tabBar();
    window_test::showPagesOf(*form_, target);
    target->setFocus(Qt::TabFocusReason);
  }

  std::string pressTab(bool backwards) override {
    // With no focus widget the key goes to the window itself, which can then move the focus to a
    // first control.
    QWidget* from = QApplication::focusWidget();
    if (backwards) {
      // Qt reports Shift+Tab as the key Backtab with Shift held, not as Tab with a modifier.
      QTest::keyClick(from ? from : form_.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
      QTest::keyClick(from ? from : form_.get(), Qt::Key_Tab);
    }
    return focusName(QApplication::focusWidget());
  }

  std::string screenReaderName(const char* control) override {
    QAccessibleInterface* iface =
        QAccessible::queryAccessibleInterface(antenna::qt::control<QWidget>(form_.get(), control));
    // A widget without an accessibility interface gives an empty name, the same answer as one
    // whose name is empty.
    if (!iface) return {};
    return utf8(iface->text(QAccessible::Name));
  }

 private:
  // A notebook's tabs answer with the notebook's name; an unnamed widget
  // (something the user cannot see, say) with its class.
  static std::string focusName(QWidget* widget) {
    if (!widget) return "(nothing)";
    if (qobject_cast<QTabBar*>(widget)) {
      // Climbs the parents to the notebook that holds the tab bar. A tab bar outside a notebook
      // falls through and is named like other widgets.
      for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<antenna::qt::TabbedNotebook*>(w)) return utf8(w->objectName());
    }
    if (widget->objectName().isEmpty()) return widget->metaObject()->className();
    return utf8(widget->objectName());
  }

  std::unique_ptr<QWidget> form_;
};

}  // namespace

std::unique_ptr<Driver> openWindow(antenna::Program program) {
  // The design tool's window is given only a pointer, so the opener is static to outlive each
  // window opened here.
  static NoLinkOpener opener;
  if (program == antenna::Program::DesignTool)
    return std::make_unique<QtDriver>(std::make_unique<antenna::qt::DesignToolWindow>(&opener));
  return std::make_unique<QtDriver>(std::make_unique<antenna::qt::CalculatorWindow>());
}

}  // namespace window_cases
