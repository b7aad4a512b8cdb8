#pragma once
// What MSAA gives a screen reader for a control: the name of its client
// object, as the window cases read it (tests/win32/window_cases).
#include <windows.h>

#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>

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

}  // namespace antenna::win32::testing
