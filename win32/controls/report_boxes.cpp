#include "win32/controls/report_boxes.h"

#include <string>

#include "forms/error_report_shown.h"
#include "win32/controls/wide_text.h"

namespace antenna::win32 {

namespace {

// The message box gives the activation back to its owner when it closes, but
// a top-level window does not remember which of its controls had the focus;
// without this the user's next keystrokes would go nowhere.
void showBox(HWND owner, std::string_view utf8Text, UINT icon) {
  HWND topLevel = owner != nullptr ? GetAncestor(owner, GA_ROOT) : nullptr;
  HWND focused = GetFocus();
  const std::wstring title = windowText(topLevel);
  const std::wstring text = wideFromUtf8(utf8Text);
  MessageBoxW(topLevel, text.c_str(), title.c_str(), MB_OK | MB_APPLMODAL | icon);
  if (focused != nullptr && IsWindow(focused)) SetFocus(focused);
}

}  // namespace

void showFixedPrompt(HWND owner, std::string_view utf8Text) { showBox(owner, utf8Text, 0); }

void showErrorReport(HWND owner, std::string_view utf8FailureMessage) {
  showBox(owner, antenna::forms::errorReportShown(utf8FailureMessage), MB_ICONERROR);
}

}  // namespace antenna::win32
