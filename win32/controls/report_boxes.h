#pragma once
// The two ways a failed calculation is shown on Windows, both the system
// message box, modal to the window that owns it (its top-level window is
// disabled while the box is open). The caption is the application title,
// which is the owner's top-level window caption: the program's name, as the
// window caption and the application title are one text. Each call raises
// nothing and returns when the user closes the box; the control that had the
// keyboard focus before has it again afterwards.
#include <windows.h>

#include <string_view>

namespace antenna::win32 {

// A plain message with a text fixed by the caller: no icon, one "OK" button
// that Enter, Esc and the title bar's close button all work.
//   showFixedPrompt(window, "先计算别的参数")
void showFixedPrompt(HWND owner, std::string_view utf8Text);

// The report of a failure no handler caught: the failure's message as
// errorReportShown words it (its period, a long quoted text cut short), an
// error icon, one "OK" button.
//   showErrorReport(window, "Floating point overflow") shows "Floating point overflow."
//   showErrorReport(window, "Done.")                   shows "Done."
void showErrorReport(HWND owner, std::string_view utf8FailureMessage);

}  // namespace antenna::win32
