#include "qt/controls/report_forms.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>

#include "forms/error_report_shown.h"
#include "qt/controls/bundled_fonts.h"

namespace antenna::qt {

QFont desktopMessageFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setFamilies({font.family(), kBundledSansFamily});
  return font;
}

namespace {

// A message box owned by the application (no parent window), modal for all of
// it, that opens in the middle of the screen rather than wherever the window
// system would put a parentless dialog.
class CentredMessageBox : public QMessageBox {
 public:
  CentredMessageBox(Icon icon, const QString& text) {
    setIcon(icon);
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setText(text);
    // Plain text: a failure message quoting a field text must show the
    // field's characters, never be read as markup.
    setTextFormat(Qt::PlainText);
    // Not the small window font the application's windows inherit.
    setFont(desktopMessageFont());
    setWindowModality(Qt::ApplicationModal);
    QPushButton* ok = addButton(QMessageBox::Ok);
    setDefaultButton(ok);
    setEscapeButton(ok);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    // The box settles its size while being shown; centre it after that.
    QMessageBox::showEvent(event);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect frame = frameGeometry();
      frame.moveCenter(screen->availableGeometry().center());
      move(frame.topLeft());
    }
  }
};

// Shows the box modally, then gives the keyboard back to the window the user
// was working in. While the box is open every window of the application is
// blocked; when it closes, the window system is free to activate any window
// (or none), which would leave the user's next keystrokes going nowhere.
void showAndRestoreFocus(QMessageBox::Icon icon, const QString& text) {
  QPointer<QWidget> activeWindow = QApplication::activeWindow();
  QPointer<QWidget> focused = activeWindow ? activeWindow->focusWidget() : nullptr;

  {
    CentredMessageBox box(icon, text);
    box.exec();
  }

  if (activeWindow) {
    activeWindow->activateWindow();
    if (focused) focused->setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace

void showFixedPrompt(const QString& text) { showAndRestoreFocus(QMessageBox::NoIcon, text); }

void showDefaultErrorReport(const QString& message) {
  showAndRestoreFocus(QMessageBox::Critical,
                      QString::fromStdString(antenna::forms::errorReportShown(message.toStdString())));
}

}  // namespace antenna::qt
