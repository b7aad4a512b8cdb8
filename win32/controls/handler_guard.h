#pragma once
// The guard every event handler of the Win32 windows runs in. A failure that
// leaves a handler is caught right at the handler's boundary, before it could
// unwind through the system's frames (a window procedure is called by the
// system, and unwinding a C++ exception through it is undefined), and shown in
// the default error report owned by the handler's top-level window. The
// arithmetic environment is re-established, so the next calculation starts as
// the first one did, and again after the report (or a fixed prompt the
// handler showed), as after every window creation; the message loop goes on.
//   a click handler throws CalcFault::mathError(EOverflow)
//     -> "Floating point overflow." in the error report, the window usable after it
#include <windows.h>

#include <functional>

namespace antenna::win32 {

// Runs `handler`; a failure is reported over `window`'s top-level window.
void runGuarded(HWND window, const std::function<void()>& handler);

}  // namespace antenna::win32
