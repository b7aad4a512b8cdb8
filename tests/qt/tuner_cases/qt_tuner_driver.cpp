// The tuner cases' driver on the Qt back end: a real window, offscreen, its
// fields typed into through their widgets, the file commands called as the
// dialogs call them, the keys sent to the parts' read-out as the keyboard
// sends them.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTest>
#include <QUuid>
#include <filesystem>
#include <memory>

#include "qt/tuner_window.h"
#include "tests/support/tuner_cases/tuner_driver.h"

namespace tuner_cases {
namespace {

using antenna::qt::TunerWindow;

// Passes the length, so a text with a zero byte inside arrives whole instead of ending there.
QString qs(const std::string& s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
std::string utf8(const QString& s) {
  return s.toUtf8().toStdString();
}

// Widgets are found by name through the window's control(). The casts to their types are mostly
// unchecked, so a case must name a control of the kind its command expects: a line edit for type
// and marked, a combo box for choose, a check box for check.
class QtTunerDriver final : public TunerDriver {
 public:
  QtTunerDriver() {
    window_.setLanguage(antenna::forms::tuner::Language::kEnglish);
    window_.resize(1280, 800);
    window_.show();
    // Runs the events that show() queued, so the first layout is done before a case reads
    // geometry.
    QApplication::processEvents();
  }

  void type(const char* field, std::string_view text) override {
    // setText replaces the whole content at once and emits textChanged, but not textEdited as real
    // key strokes would.
    edit(field)->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
  }
  void choose(const char* choice, int index) override {
    static_cast<QComboBox*>(window_.control(choice))->setCurrentIndex(index);
  }
  void check(const char* box, bool on) override {
    static_cast<QCheckBox*>(window_.control(box))->setChecked(on);
  }
  std::string text(const char* control) override {
    QWidget* w = window_.control(control);
    // A line edit is recognised by its type; whatever else is named here is taken to be a plain
    // text edit.
    if (auto* line = qobject_cast<QLineEdit*>(w)) return utf8(line->text());
    return utf8(static_cast<QPlainTextEdit*>(w)->toPlainText());
  }
  // A field on which "refused" was not set has an invalid property value, which reads as false.
  bool marked(const char* field) override { return edit(field)->property("refused").toBool(); }
  // Collects the state of the widgets under content(), keyed by object name; two widgets with one
  // name would share an entry, the later one winning. A combo box gives its index, "-1" when
  // nothing is selected.
  std::map<std::string, std::string> shown() override {
    std::map<std::string, std::string> all;
    QWidget* content = window_.content();
    for (QLineEdit* e : content->findChildren<QLineEdit*>())
      all[utf8(e->objectName())] = utf8(e->text());
    for (QPlainTextEdit* e : content->findChildren<QPlainTextEdit*>())
      all[utf8(e->objectName())] = utf8(e->toPlainText());
    for (QComboBox* c : content->findChildren<QComboBox*>())
      all[utf8(c->objectName())] = std::to_string(c->currentIndex());
    for (QCheckBox* c : content->findChildren<QCheckBox*>())
      all[utf8(c->objectName())] = c->isChecked() ? "1" : "0";
    return all;
  }

  std::string openFile(const std::string& path) override {
    return utf8(window_.openFile(qs(path)));
  }
  std::string openTunedMeasurement(const std::string& path) override {
    return utf8(window_.openTunedMeasurement(qs(path)));
  }
  std::string saveDesign(const std::string& path) override {
    return utf8(window_.saveDesign(qs(path)));
  }
  std::string exportPlots(const std::string& base) override {
    return utf8(window_.exportPlots(qs(base)));
  }
  std::string exportSweep(const std::string& path) override {
    return utf8(window_.exportSweep(qs(path)));
  }
  std::string exportReport(const std::string& path) override {
    return utf8(window_.exportReport(qs(path)));
  }

  void stepWithKeys(const char* part, int steps) override {
    QLineEdit* parts = edit("StandardPartsReadOut");
    parts->setFocus();
    // The space after the name keeps "C1" from matching "C10", and the 1 puts the cursor inside
    // the name. In "C1 38 C2 47" the part "C2" is found at 6, so the cursor goes to 7. A part that
    // is not found gives -1, so the cursor lands at 0.
    parts->setCursorPosition(int(parts->text().indexOf(QString::fromLatin1(part) + ' ')) + 1);
    // The sign picks the key and the size the count: 3 sends Up three times, -2 sends Down twice,
    // 0 sends nothing.
    for (int i = 0; i < std::abs(steps); ++i)
      QTest::keyClick(parts, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
  }

  void setLanguage(antenna::forms::tuner::Language language) override {
    window_.setLanguage(language);
  }
  std::string title() override { return utf8(window_.windowTitle()); }

  void resizeClient(int width, int height) override {
    // The window's height includes the menu bar, so its height is added to leave the client area
    // as asked: 600 under a bar of 22 needs a window of 622.
    window_.resize(width, height + window_.menuBar()->sizeHint().height());
    QApplication::processEvents();
  }
  Box controlBox(const char* control) override {
    // The position is relative to the control's parent widget, not to the window or the screen.
    const QRect r = window_.control(control)->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
  }
  Box scrollableArea() override {
    return {0, 0, window_.content()->width(), window_.content()->height()};
  }
  bool reachable(const char* control) override {
    QWidget* w = window_.control(control);
    // A control that is hidden, or sits in a hidden parent, cannot be reached by scrolling.
    if (!w->isVisibleTo(&window_)) return false;
    // Scrolled into view, the control is inside the visible part.
    window_.scrollArea()->ensureWidgetVisible(w, 0, 0);
    // Measured after the scroll, in viewport coordinates. The whole rectangle must fit, so a
    // control larger than the viewport counts as out of reach.
    const QRect shown(w->mapTo(window_.scrollArea()->viewport(), QPoint(0, 0)), w->size());
    return window_.scrollArea()->viewport()->rect().contains(shown);
  }

 private:
  QLineEdit* edit(const char* name) { return static_cast<QLineEdit*>(window_.control(name)); }

  TunerWindow window_;
};

}  // namespace

std::unique_ptr<TunerDriver> openTunerWindow() {
  return std::make_unique<QtTunerDriver>();
}

std::string scratchFolder() {
  // A fresh UUID in the name gives each call its own folder, so cases and parallel runs do not
  // meet each other's files. The folder exists when the path is returned.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("tuner_cases_" + utf8(QUuid::createUuid().toString(QUuid::WithoutBraces)));
  std::filesystem::create_directories(folder);
  return folder.string();
}

}  // namespace tuner_cases
