// The window cases' driver on the Win32 back end: a real window created in
// this process, clicked with BM_CLICK, its report box read from inside the
// box's own modal loop (report_box_reading.h), the Tab key handed to the
// window's keyboard translation as the message loop does, and names read
// through MSAA as a screen reader reads them.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "tests/support/window_cases/driver.h"
#include "tests/win32/clipboard_text.h"
#include "tests/win32/report_box_reading.h"
#include "tests/win32/screen_reader_checks.h"
#include "tests/win32/window_reading.h"
#include "win32/calculator_window.h"
#include "win32/controls/program_startup.h"
#include "win32/controls/wide_text.h"
#include "win32/design_tool_window.h"

namespace window_cases {
namespace {

using antenna::win32::TabbedNotebook;
using antenna::win32::utf8FromWide;
namespace testing = antenna::win32::testing;

// The shell is never asked to open a link from a test.
HINSTANCE WINAPI openNothing(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT) {
  return reinterpret_cast<HINSTANCE>(33);
}

class Win32Driver final : public Driver {
 public:
  // `notebooks` outermost first, as a user brings their pages forward.
  Win32Driver(std::unique_ptr<antenna::win32::FormWindow> form,
              std::vector<TabbedNotebook*> notebooks)
      : form_(std::move(form)), notebooks_(std::move(notebooks)) {
    ShowWindow(form_->window(), SW_SHOW);
    testing::pumpMessages();
  }

  std::optional<Report> click(const char* control) override {
    showPagesOf(control);
    const testing::SeenBox seen = testing::clickAndReadBox(form_->window(), find(control));
    testing::pumpMessages();
    if (!seen.found) return std::nullopt;
    Report report{
        utf8FromWide(seen.caption), utf8FromWide(seen.text), Icon::None, {}, !seen.formEnabled};
    if (seen.hasIcon) {
      report.icon = seen.icon == LoadIconW(nullptr, IDI_ERROR) ? Icon::Error : Icon::Other;
    }
    for (const std::wstring& caption : seen.buttons) {
      std::wstring shown;
      for (wchar_t c : caption)
        if (c != L'&') shown.push_back(c);
      report.buttons.push_back(utf8FromWide(shown));
    }
    return report;
  }

  void type(const char* field, std::string_view text) override {
    showPagesOf(field);
    antenna::win32::setControlText(find(field), text);
  }

  void paste(const char* field, std::string_view text) override {
    showPagesOf(field);
    HWND edit = find(field);
    testing::putOnClipboard(form_->window(), antenna::win32::wideFromUtf8(text));
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    // What the control does on Ctrl+V.
    SendMessageW(edit, WM_PASTE, 0, 0);
    testing::pumpMessages();
  }

  std::string text(const char* control) override {
    return antenna::win32::controlText(find(control));
  }

  bool takesInput() override {
    return IsWindowVisible(form_->window()) && IsWindowEnabled(form_->window());
  }

  void showPage(const char* notebook, int page) override {
    showPagesOf(notebook);
    for (TabbedNotebook* shown : notebooks_) {
      if (shown->tabs() == find(notebook)) shown->setCurrentIndex(page);
    }
    testing::pumpMessages();
  }

  void focus(const char* control) override {
    showPagesOf(control);
    SetFocus(find(control));
  }

  std::string pressTab(bool backwards) override {
    BYTE keys[256];
    GetKeyboardState(keys);
    const BYTE shift = keys[VK_SHIFT];
    keys[VK_SHIFT] = backwards ? 0x80 : 0;
    SetKeyboardState(keys);
    MSG tab{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, POINT{0, 0}};
    const bool taken = form_->translateKeyboard(tab);
    keys[VK_SHIFT] = shift;
    SetKeyboardState(keys);
    EXPECT_TRUE(taken) << "the window did not take the Tab key";
    testing::pumpMessages();
    return nameOf(GetFocus());
  }

  std::string screenReaderName(const char* control) override {
    return utf8FromWide(testing::accessibleName(find(control)));
  }

 private:
  HWND find(const char* name) const { return form_->controls().find(name); }

  // Brings the notebook pages holding the control's panel forward, outer
  // page first.
  void showPagesOf(const char* control) {
    HWND panel = form_->controls().panelOf(control).window();
    for (TabbedNotebook* notebook : notebooks_) {
      for (int i = 0; i < notebook->pageCount(); ++i) {
        HWND page = notebook->page(i).window();
        if (page == panel || IsChild(page, panel)) notebook->setCurrentIndex(i);
      }
    }
    testing::pumpMessages();
  }

  // The object name of the control that is `window`; a window no row made
  // answers with its class.
  std::string nameOf(HWND window) const {
    if (window == nullptr) return "(nothing)";
    for (const std::string& name : form_->controls().names()) {
      try {
        if (form_->controls().find(name) == window) return name;
      } catch (const std::logic_error&) {
        // a picture box: no window of its own
      }
    }
    return utf8FromWide(testing::classOf(window));
  }

  std::unique_ptr<antenna::win32::FormWindow> form_;
  std::vector<TabbedNotebook*> notebooks_;
};

}  // namespace

std::unique_ptr<Driver> openWindow(antenna::Program program) {
  static const bool started = [] {
    antenna::win32::startProgram();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    return true;
  }();
  (void)started;
  if (program == antenna::Program::DesignTool) {
    auto form = std::make_unique<antenna::win32::DesignToolWindow>(
        antenna::win32::LinkOpener(&openNothing));
    std::vector<TabbedNotebook*> notebooks{&form->outerNotebook()};
    for (int page = 0; page < antenna::forms::design::kOuterPageCount; ++page) {
      if (TabbedNotebook* inner = form->innerNotebook(page)) notebooks.push_back(inner);
    }
    notebooks.push_back(&form->pages().notebook());
    return std::make_unique<Win32Driver>(std::move(form), std::move(notebooks));
  }
  auto form = std::make_unique<antenna::win32::CalculatorWindow>();
  std::vector<TabbedNotebook*> notebooks{&form->pages().notebook()};
  return std::make_unique<Win32Driver>(std::move(form), std::move(notebooks));
}

}  // namespace window_cases
