#pragma once
// Driving a program's window as a user would, in words neither back end owns,
// so that one table of window cases runs on both: click a control by its
// object name, type or paste into a field, read what a field or label
// shows, read the report box a click brought up (the driver closes it with
// its OK button), press Tab and see which control took the focus, and hear
// what a screen reader would call a control.
//
//   std::unique_ptr<Driver> window = openWindow(Program::CompactCalculator);
//   window->click("Button1")          -> std::nullopt: the click ran through
//   window->text("Edit2")             -> "380"
//   window->click("BitBtn1")->text    -> "Floating point division by zero."
//
// Each runner (tests/qt/window_cases, tests/win32/window_cases) defines
// openWindow for its back end; tests/support/window_cases/window_cases.cpp
// holds the tests themselves.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logic/program.h"

namespace window_cases {

enum class Icon { None, Error, Other };

// What a report box showed while it was open.
struct Report {
  std::string title;
  std::string text;
  Icon icon = Icon::None;
  std::vector<std::string> buttons;  // captions, without mnemonic marks
  bool windowBlocked = false;        // the main window took no input meanwhile
};

class Driver {
 public:
  virtual ~Driver() = default;

  // Brings the control's notebook pages forward and clicks it; the report
  // the click brought up, closed again, or nothing when it ran through. A
  // second box, or one that cannot be closed, fails the test.
  virtual std::optional<Report> click(const char* control) = 0;
  // Replaces the field's text by typing.
  virtual void type(const char* field, std::string_view text) = 0;
  // Puts `text` on the clipboard, selects the field's whole text and pastes
  // over it as Ctrl+V does.
  virtual void paste(const char* field, std::string_view text) = 0;
  // What a field or label shows, in UTF-8.
  virtual std::string text(const char* control) = 0;
  // The main window is shown, enabled and has no box open over it.
  virtual bool takesInput() = 0;

  // Brings page `page` of the named notebook forward.
  virtual void showPage(const char* notebook, int page) = 0;
  // Puts the focus on the control (a notebook: on its tabs).
  virtual void focus(const char* control) = 0;
  // Presses Tab (Shift+Tab) and returns the object name of the control that
  // has the focus then; a notebook's tabs answer with the notebook's name.
  virtual std::string pressTab(bool backwards = false) = 0;

  // The name a screen reader reads the control by.
  virtual std::string screenReaderName(const char* control) = 0;
};

// A fresh main window of `program`, shown, with its start texts.
std::unique_ptr<Driver> openWindow(antenna::Program program);

}  // namespace window_cases
