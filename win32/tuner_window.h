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
#include <windows.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "forms/tuner/arrangement.h"
#include "forms/tuner/language.h"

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

  // The keyboard's share of the message loop: Tab and Shift+Tab walk the
  // focus order. True when `message` was used up.
  bool translateKeyboard(MSG& message);
  int run();
  // Shows the window and runs it, or with --first-frame paints it once and
  // reports (win32/controls/first_frame.h).
  int showAndRun(const wchar_t* commandLine, int show);

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void buildControls();
  void buildMenu();
  void applyTexts();
  void placeControls();
  void setText(std::string_view control, const std::string& utf8);
  // Everything the window shows that the inputs decide: read-outs and plots
  // (tuner_recompute.cpp).
  void recompute();
  // The model's defaults in the fields and choices: the window opens on a
  // matched antenna (tuner_recompute.cpp).
  void setStartTexts();
  void markField(std::string_view edit, const std::string& message);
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
};

}  // namespace antenna::win32
