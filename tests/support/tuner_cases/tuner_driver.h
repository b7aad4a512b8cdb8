#pragma once
// Driving the tuner window as a user would, in words neither back end owns,
// so that one table of tuner cases runs on both: type into a field, pick a
// choice, read what a field or read-out shows and whether a field is marked,
// open and save files (the file commands behind the dialogs), step a part
// with the arrow keys on the parts' read-out, resize the window and see
// where every control stands.
//
//   std::unique_ptr<TunerDriver> window = openTunerWindow();
//   window->choose("PartSeriesChoice", 2)       (E24)
//   window->text("StandardPartsReadOut")        -> "Rext 1.2 Ω, C1 39 pF, C2 180 pF"
//   window->openFile("/tmp/broken.json")        -> "broken.json: …", nothing changed
//
// Each runner (tests/qt/tuner_cases, tests/win32/tuner_cases) defines
// openTunerWindow for its back end; tests/support/tuner_cases/tuner_cases.cpp
// holds the tests themselves.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/tuner/language.h"

namespace tuner_cases {

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
};

class TunerDriver {
 public:
  virtual ~TunerDriver() = default;

  // Replaces the field's text as typing does: the window hears the change.
  virtual void type(const char* field, std::string_view text) = 0;
  // Picks item `index` of a drop-down list as the user does.
  virtual void choose(const char* choice, int index) = 0;
  virtual void check(const char* box, bool on) = 0;
  // What a field or read-out shows, in UTF-8, lines ended by "\n".
  virtual std::string text(const char* control) = 0;
  // The field shows that the model refused its text.
  virtual bool marked(const char* field) = 0;
  // Every field, choice, check and read-out as the user sees it.
  virtual std::map<std::string, std::string> shown() = 0;

  // The file commands behind the File menu's dialogs: "" or the sentence the
  // window would show in its message box.
  virtual std::string openFile(const std::string& path) = 0;
  // File > Open Tuned Antenna Measurement.
  virtual std::string openTunedMeasurement(const std::string& path) = 0;
  virtual std::string saveDesign(const std::string& path) = 0;
  virtual std::string exportPlots(const std::string& base) = 0;
  virtual std::string exportSweep(const std::string& path) = 0;
  virtual std::string exportReport(const std::string& path) = 0;

  // Puts the parts' read-out's caret in the item of `part` ("C1") and presses
  // the Up (steps > 0) or Down key that many times.
  virtual void stepWithKeys(const char* part, int steps) = 0;

  virtual void setLanguage(antenna::forms::tuner::Language language) = 0;
  // The window's title as the title bar shows it.
  virtual std::string title() = 0;

  // Sizes the window's client area (below the menu bar).
  virtual void resizeClient(int width, int height) = 0;
  // Where the control stands, in the coordinates of the area the window
  // scrolls (the client area when it does not scroll), and that area's size.
  virtual Box controlBox(const char* control) = 0;
  virtual Box scrollableArea() = 0;
  // Whether the user can see the control, scrolling to it where needed.
  virtual bool reachable(const char* control) = 0;
};

// A fresh tuner window, shown in English at a roomy size, on the model's defaults.
std::unique_ptr<TunerDriver> openTunerWindow();
// A fresh, empty folder of the test's own, UTF-8, ending without a separator.
std::string scratchFolder();

}  // namespace tuner_cases
