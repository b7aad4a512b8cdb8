#pragma once
// What a screen reader announces for a control, through MSAA (and UI
// Automation, which reads MSAA objects of plain Win32 controls).
//
// Windows would take an edit field's name from the static label just before
// it in z-order; the layout tables put labels beneath every windowed control,
// so each field is given its caption explicitly, and a label's name is its
// current text (a value label changes with every calculation). The control
// answers WM_GETOBJECT with its standard accessible object, of which only the
// name is replaced. (The system's own way, IAccPropServices::SetHwndPropStr
// with PROPID_ACC_NAME, answers E_NOTIMPL under wine and names nothing there,
// where the window tests read the names.)
//   nameForScreenReaders(edit1, L"有效圈数N:")   -> get_accName(CHILDID_SELF) = "有效圈数N:"
//   nameForScreenReaders(label27, std::nullopt) -> get_accName = the label's text, "35.28"
#include <windows.h>

#include <optional>
#include <span>
#include <string>

#include "forms/layout_rows.h"
#include "win32/controls/control_set.h"

namespace antenna::win32 {

void nameForScreenReaders(HWND control, std::optional<std::wstring> name);

// Names the controls of the caption rows for a screen reader by the captions
// they list, as the Qt windows do (forms::CaptionRow):
//   {"Edit1", "Label7"}                     Edit1 is read "有效圈数N:"
//   {"Edit16", "RadioButton1", "Label22"}   Edit16 is read "矩形 X"
// Labels keep their own text as their name.
void nameByCaptions(const ControlSet& controls, std::span<const forms::CaptionRow> captions);

}  // namespace antenna::win32
