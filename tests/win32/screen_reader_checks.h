#pragma once
// What MSAA gives a screen reader on the calculator pages, for the window
// tests of both programs: each field named by the captions of its row in the
// caption table, labels read by their text.
#include <windows.h>

#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "forms/calculator_page_tables.h"
#include "win32/controls/layout_builder.h"
#include "win32/controls/wide_text.h"

namespace antenna::win32::testing {

// The name MSAA gives the window's client object; empty when it has none.
inline std::wstring accessibleName(HWND window) {
  IAccessible* accessible = nullptr;
  std::wstring name;
  const HRESULT found = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                                   __uuidof(IAccessible),
                                                   reinterpret_cast<void**>(&accessible));
  EXPECT_EQ(found, S_OK) << "no accessible object";
  if (found == S_OK) {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    if (accessible->get_accName(self, &text) == S_OK && text != nullptr) {
      name = text;
      SysFreeString(text);
    }
    accessible->Release();
  }
  return name;
}

// Every field of the program's calculator pages is read by the captions its
// caption row names ("矩形 X" for two).
inline void expectFieldsNamedByTheirCaptions(const ControlSet& controls, Program program) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  for (int page = 0; page < forms::kCalculatorPageCount; ++page) {
    const auto rows = forms::calculatorPageRows(program, page);
    const auto textOf = [&](const char* name) {
      for (const forms::ControlRow& row : rows) {
        if (std::string_view(row.name) == name) return std::string(row.text);
      }
      ADD_FAILURE() << "no row " << name;
      return std::string();
    };
    for (const auto& caption : forms::calculatorPageCaptionRows(program, page)) {
      if (std::string_view(caption.control).starts_with("Label")) continue;
      SCOPED_TRACE(caption.control);
      std::string expected = textOf(caption.caption);
      if (caption.moreCaption) expected += ' ' + textOf(caption.moreCaption);
      EXPECT_EQ(accessibleName(controls.find(caption.control)), wideFromUtf8(expected));
    }
  }
}

}  // namespace antenna::win32::testing
