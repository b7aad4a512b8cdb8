#pragma once
// antenna_tuner's main window on Windows, built from the toolkit-free
// description in forms/tuner/: one child window per control row, each named
// for screen readers, placed by forms::tuner::placeControls whenever the
// window's size changes (it cannot be made smaller than the arrangement's
// minimum), the Tab key walking forms::tuner::tabOrder, and every text from
// forms::tuner::text in the window's language, which starts as the user's UI
// language and is switched in the Language menu. The twin of
// qt/tuner_window.h.
//
//   TunerWindow window;                       // Chinese for a zh-CN user, else English
//   window.setClientSize(800, 600);  ShowWindow(window.window(), SW_SHOW);
//   window.control("CoilTurnsEdit")  -> the EDIT a screen reader calls "Turns N"
//   window.setLanguage(Language::kChinese);   // every caption, item and name again
//   window.openFile("C:\\bench\\coil.s1p")   -> "" ; the fit is the coil now
#include <windows.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "forms/tuner/arrangement.h"
#include "forms/tuner/language.h"
#include "forms/tuner/text_ids.h"
#include "forms/tuner/tuner_document.h"

namespace antenna::win32 {

class TunerWindow {
 public:
  TunerWindow();
  TunerWindow(const TunerWindow&) = delete;
  TunerWindow& operator=(const TunerWindow&) = delete;
  ~TunerWindow();

  HWND window() const { return window_; }
  forms::tuner::Language language() const { return language_; }
  // Re-labels the title, the menus and every control, and draws the plots again.
  void setLanguage(forms::tuner::Language language);

  // The control of that object name; nullptr for a name not in the table.
  HWND control(std::string_view name) const;
  // The object name of a control of this window; empty for any other window.
  std::string_view nameOf(HWND control) const;
  // Sizes the window so that its client area is width x height.
  void setClientSize(int width, int height);
  // Why the model refused the edit's text; empty when it took it.
  std::string refusal(std::string_view edit) const;

  // The file commands without their dialogs (tuner_files.cpp), paths in
  // UTF-8. Each gives "" when done, else the sentence naming the file and
  // what went wrong, and then the window is as it was. A file opened or
  // saved goes to the recent files.
  std::string openFile(const std::string& path);  // a design (.json) or a measurement
  // openFile with a refusal shown in a message box (command line, drops).
  void openFileReporting(const std::string& path);
  // Opens the command line's file, if it names one besides the switches.
  void openCommandLine(const wchar_t* commandLine);
  std::string openMeasurement(const std::string& path);
  // A measurement of the tuned antenna: judged, with advice on the parts.
  std::string openTunedMeasurement(const std::string& path);
  std::string openDesign(const std::string& path);
  std::string saveDesign(const std::string& path);
  // `base`-smith.svg/.png, -impedance, -return-loss, -current: each plot as
  // drawn in the window, as SVG and as PNG of the same size.
  std::string exportPlots(const std::string& base);
  std::string exportSweep(const std::string& path);
  std::string exportReport(const std::string& path);
  // Moves a part on the board through the chosen series (the arrow and page
  // keys and the wheel on the standard parts' read-out do this).
  std::string stepPart(tuner::TunerPart part, int steps);
  // The recent files, newest first (the user's registry).
  std::vector<std::string> recentFiles() const;
  const tuner::TunerInputs& inputs() const { return document_.inputs(); }
  const tuner::TunerResults& results() const { return document_.results(); }
  // Whether the design changed since it was opened or saved (or the window opened).
  bool isModified() const { return document_.isModified(); }

  // The keyboard's share of the message loop: Tab and Shift+Tab walk the
  // focus order. True when `message` was used up.
  bool translateKeyboard(MSG& message);
  int run();
  // Shows the window and runs it, or with --first-frame paints it once and
  // reports (win32/controls/first_frame.h).
  int showAndRun(const wchar_t* commandLine, int show);

 private:
  enum Command : UINT {
    kOpenMeasurementCommand = 1001,
    kOpenTunedMeasurementCommand,
    kOpenDesignCommand,
    kSaveDesignCommand,
    kExportPlotsCommand,
    kExportSweepCommand,
    kExportReportCommand,
    kQuitCommand,
    kChineseCommand,
    kEnglishCommand,
    kRecentFileCommand = 1100,  // and one after it for each recent file
  };

  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void buildControls();
  void buildMenu();
  // The title, the menus and every control's texts in the window's language.
  void applyTexts();
  void applyMenuTexts();  // the menus alone, made again (the recent files change them)
  void applyControlTexts();
  void placeControls();
  void setText(std::string_view control, const std::string& utf8);
  // Everything the window shows that the inputs decide: read-outs and plots
  // (tuner_recompute.cpp).
  void recompute();
  // The model's defaults in the fields and choices: the window opens on a
  // matched antenna (tuner_recompute.cpp).
  void setStartTexts();
  void markField(std::string_view edit, const std::string& message);
  // Shows the entries in the fields and choices without a recompute per
  // field; an edit the entries have no text for keeps its own (tuner_files.cpp).
  void showEntries(const tuner::WindowEntries& entries);
  // A menu's or the open button's command; false for an id that is none.
  bool runCommand(UINT id);
  void report(forms::tuner::TextId title, const std::string& error);
  void openMeasurementFromDialog(forms::tuner::TextId command);
  void openDesignFromDialog();
  void saveDesignFromDialog();
  void exportFromDialog(forms::tuner::TextId command);
  // True when the design may be replaced: unchanged, saved now, or the user
  // lets the changes go; false when the user cancels or the save failed.
  bool mayDiscardChanges();
  void remember(const std::string& path);
  void forget(const std::string& path);
  void storeRecentFiles(const std::vector<std::string>& files);
  void fillRecentMenu(HMENU recent);
  // The parts' read-out steps the part under its caret (keys) or the mouse (wheel).
  static LRESULT CALLBACK partsProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR self);
  bool stepPartAt(int textPosition, int steps);
  // The window font for a control's texts (see applyTexts).
  HFONT fontFor(const std::wstring& sample);

  HWND window_ = nullptr;
  HMENU menu_ = nullptr;
  forms::tuner::Language language_;
  forms::tuner::Arrangement arrangement_;
  std::map<std::string_view, HWND, std::less<>> controls_;
  std::vector<HWND> focusOrder_;
  // The window's fonts by face, kept until the window goes (controls hold them).
  std::map<std::wstring, HFONT> fonts_;
  // Edits whose text the model refused, with its reason.
  std::map<HWND, std::string> refused_;
  HBRUSH refusedBrush_ = nullptr;
  // Set while the window writes its own fields, so that is no user's change.
  bool quiet_ = false;
  int zaTopology_ = 0;
  HWND lastFocus_ = nullptr;
  // What the fields do not hold, what the window computed last, and the
  // file the design belongs to; recompute() starts from its base.
  forms::tuner::TunerDocument document_;
  int wheelDelta_ = 0;  // wheel turns not yet a step (fine-grained wheels)
};

}  // namespace antenna::win32
