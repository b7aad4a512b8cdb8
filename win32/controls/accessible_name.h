#pragma once
// What a screen reader announces for a control, through MSAA (and UI
// Automation, which reads MSAA objects of plain Win32 controls).
//
// Windows would take an edit field's name from the static label just before
// it in z-order; the layout tables put labels beneath every windowed control,
// so each field is given its caption explicitly, and a label's name is its
// current text (a value label changes with every calculation). The control
// answers WM_GETOBJECT with its standard accessible object, of which only the
// name is replaced.
//   nameForScreenReaders(edit1, L"有效圈数N:")   -> get_accName(CHILDID_SELF) = "有效圈数N:"
//   nameForScreenReaders(label27, std::nullopt) -> get_accName = the label's text, "35.28"
#include <windows.h>

#include <optional>
#include <string>

namespace antenna::win32 {

void nameForScreenReaders(HWND control, std::optional<std::wstring> name);

}  // namespace antenna::win32
