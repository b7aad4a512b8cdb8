#pragma once
// A program's main window on Windows, what both programs share: the window
// class, the program's title, the outer size taken from AdjustWindowRectEx so
// that the client area has the asked size on this system's frames (the
// content's, or a little more), a panel of the content's size the controls
// stand on, the Tab key walking the controls' own focus order, the focus
// given back to the control that had it when the window is active again, the
// regional settings followed, and the message loop. A window whose style has
// no sizing frame keeps its size whatever asks it to change. Closing the
// window ends the loop; nothing is asked or saved.
//
//   class CalculatorWindow : public FormWindow { ... };
//   FormWindow(kProgramTitle, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
//              {157, 149}, {657, 487})
//     -> outer frame at (157, 149); GetClientRect -> 657 x 487; clientArea() 657 x 487 at (0, 0)
#include <windows.h>

#include <optional>

#include "win32/controls/control_set.h"
#include "win32/controls/panel.h"

namespace antenna::win32 {

class FormWindow {
 public:
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;
  virtual ~FormWindow();

  HWND window() const { return window_; }
  // The panel the controls stand on; positions are measured on it.
  Panel& clientArea() const { return *client_; }
  ControlSet& controls() { return controls_; }

  // The keyboard's share of the message loop: Tab and Shift+Tab walk the
  // focus order, arrow keys move between radio buttons. True when `message`
  // was used up.
  bool translateKeyboard(MSG& message);

  // Runs the message loop until the window is closed; the exit code.
  int run();

  // What a program's wWinMain does with its window: shows it as `show` asks
  // and runs it, or, when the command line asks for --first-frame, paints it
  // once and reports (win32/controls/first_frame.h).
  int showAndRun(const wchar_t* commandLine, int show);

 protected:
  // Creates the window, not yet shown, titled `title` (UTF-8), with a client
  // area of `client`'s size, and its empty client panel of `content`'s size
  // at the client area's top-left; beyond the panel the window's background
  // shows.
  FormWindow(const char* title, DWORD style, POINT position, SIZE client, SIZE content);
  FormWindow(const char* title, DWORD style, POINT position, SIZE content)
      : FormWindow(title, style, position, content, content) {}

  // Ends a window's creation: Windows starts threads at 53-bit precision, and
  // creating windows may load code that changes the x87 settings, so the
  // calculations' settings are put back.
  static void finishCreation();

  // Destroys the window and every control on it. A derived window calls it
  // first in its destructor, so no message reaches its handlers once its own
  // members are gone; the base's destructor calls it again, harmlessly.
  void destroy();

  // The messages a window handles beyond the shared ones; nullopt: not
  // handled here. Called only once the client panel exists.
  virtual std::optional<LRESULT> handleMore(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
  Panel* client_ = nullptr;
  ControlSet controls_;
  HWND lastFocus_ = nullptr;
  // The outer size of a window without a sizing frame.
  std::optional<SIZE> fixedSize_;
};

}  // namespace antenna::win32
