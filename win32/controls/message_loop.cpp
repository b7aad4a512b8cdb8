/*
 * Shows a window and pumps the thread's messages until WM_QUIT, offering each one to the program's
 * keyboard filter before translation and dispatch.
 */
#include "win32/controls/message_loop.h"

#include "win32/controls/first_frame.h"

namespace antenna::win32 {

int runMessageLoop(const KeyboardFilter& keyboard) {
  MSG message;
  BOOL got;
  while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
    // GetMessageW returns -1 on failure, which a plain truth test would take for a message.
    if (got == -1) return 1;
    if (keyboard(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

int showAndRunMessages(HWND window, const wchar_t* commandLine, int show,
                       const KeyboardFilter& keyboard) {
  ShowWindow(window, show);
  UpdateWindow(window);
  if (firstFrameRequested(commandLine)) return finishFirstFrame(window);
  return runMessageLoop(keyboard);
}

}  // namespace antenna::win32
