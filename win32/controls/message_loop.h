#pragma once
// The message loop every window program of this project runs, said once: the
// window's own keyboard handling (Tab between its controls, dialog keys) sees
// each message first, everything else is translated and dispatched as usual.
//
//   return showAndRunMessages(window, commandLine, show,
//                             [&](MSG& m) { return form.translateKeyboard(m); });
//   started with --first-frame: paints once, reports, returns 0 (first_frame.h)
#include <windows.h>

#include <functional>

namespace antenna::win32 {

// Takes a message before translation; true when it was handled.
using KeyboardFilter = std::function<bool(MSG&)>;

// Runs until WM_QUIT and returns its exit code; 1 when GetMessageW fails.
int runMessageLoop(const KeyboardFilter& keyboard);

// Shows and paints `window`; with --first-frame on the command line reports
// the first frame and returns, otherwise runs the loop.
int showAndRunMessages(HWND window, const wchar_t* commandLine, int show,
                       const KeyboardFilter& keyboard);

}  // namespace antenna::win32
