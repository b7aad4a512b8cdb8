// The tuner cases' driver on the Win32 back end: a real window created in
// this process, its fields typed into through their EDIT controls, choices
// picked as a user picks them (the list's selection, then its notification),
// the file commands called as the dialogs call them, and the arrow keys sent
// to the parts' read-out as the message loop would.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <memory>
#include <string>

#include "forms/tuner/controls.h"
#include "tests/support/tuner_cases/tuner_driver.h"
#include "tests/win32/window_reading.h"
#include "win32/controls/program_startup.h"
#include "win32/controls/wide_text.h"
#include "win32/tuner_window.h"

namespace tuner_cases {
namespace {

namespace ft = antenna::forms::tuner;
using antenna::win32::controlText;
using antenna::win32::TunerWindow;
using antenna::win32::utf8FromWide;
using antenna::win32::wideFromUtf8;
using antenna::win32::windowText;
namespace testing = antenna::win32::testing;

// A control's text as the cases read it: lines ended by "\n".
std::string plain(const std::string& text) {
  // Every carriage return goes, not just one before a line feed: "a\r\nb" becomes "a\nb", so
  // expected texts can be written with plain "\n".
  std::string s;
  for (char c : text)
    if (c != '\r') s += c;
  return s;
}

// Each action that changes the window ends by pumping messages, so whatever it posted is handled
// before a case reads the result. Keep that in any new action.
class Win32TunerDriver final : public TunerDriver {
 public:
  // The window must be shown here: reachable() asks IsWindowVisible, which is false for every
  // child of a hidden window.
  Win32TunerDriver() {
    window_.setLanguage(ft::Language::kEnglish);
    window_.setClientSize(1280, 800);
    ShowWindow(window_.window(), SW_SHOW);
    testing::pumpMessages();
  }

  void type(const char* field, std::string_view text) override {
    antenna::win32::setControlText(window_.control(field), std::string(text));
    testing::pumpMessages();
  }
  void choose(const char* choice, int index) override {
    HWND box = window_.control(choice);
    // CB_SETCURSEL moves the selection without telling the parent, so the CBN_SELCHANGE that a
    // user's pick would cause is sent by hand afterwards. The order matters: a handler that reads
    // the list must find the new index.
    SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageW(window_.window(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(box));
    testing::pumpMessages();
  }
  void check(const char* name, bool on) override {
    HWND box = window_.control(name);
    // A click toggles the box, so it is sent only when the state differs from the one asked for;
    // clicking a box already checked with `on` true would clear it.
    if ((SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED) != on)
      SendMessageW(box, BM_CLICK, 0, 0);
    testing::pumpMessages();
  }
  std::string text(const char* control) override {
    return plain(controlText(window_.control(control)));
  }
  bool marked(const char* field) override { return !window_.refusal(field).empty(); }
  // Choices are given as their list index, "-1" when nothing is selected, and checks as "1" or
  // "0". Kinds not named in the switch are left out of the map.
  std::map<std::string, std::string> shown() override {
    std::map<std::string, std::string> all;
    for (const ft::ControlRow& row : ft::kControls) {
      HWND w = window_.control(row.name);
      const std::string name(row.name);
      switch (row.kind) {
        case ft::ControlKind::kEdit:
        case ft::ControlKind::kReadOut:
          all[name] = plain(controlText(w));
          break;
        case ft::ControlKind::kChoice:
          all[name] = std::to_string(SendMessageW(w, CB_GETCURSEL, 0, 0));
          break;
        case ft::ControlKind::kCheck:
          all[name] = SendMessageW(w, BM_GETCHECK, 0, 0) == BST_CHECKED ? "1" : "0";
          break;
        default:
          break;
      }
    }
    return all;
  }

  std::string openFile(const std::string& path) override { return settled(window_.openFile(path)); }
  std::string openTunedMeasurement(const std::string& path) override {
    return settled(window_.openTunedMeasurement(path));
  }
  std::string saveDesign(const std::string& path) override {
    return settled(window_.saveDesign(path));
  }
  std::string exportPlots(const std::string& base) override {
    return settled(window_.exportPlots(base));
  }
  std::string exportSweep(const std::string& path) override {
    return settled(window_.exportSweep(path));
  }
  std::string exportReport(const std::string& path) override {
    return settled(window_.exportReport(path));
  }

  void stepWithKeys(const char* part, int steps) override {
    HWND parts = window_.control("StandardPartsReadOut");
    SetFocus(parts);
    const std::wstring shown = windowText(parts);
    // The position is counted in the wide text because EM_SETSEL counts UTF-16 units; "Ω" is one
    // there but two bytes in UTF-8. The space after the name keeps "C1" from matching "C10".
    // Adding 1 puts the caret inside the name: a match at 15 gives 16.
    const std::size_t at = shown.find(wideFromUtf8(std::string(part) + " ")) + 1;
    SendMessageW(parts, EM_SETSEL, at, at);
    // The sign picks the key and the size the count: 3 sends Up three times, -2 sends Down twice,
    // 0 sends nothing.
    for (int i = 0; i < std::abs(steps); ++i) {
      SendMessageW(parts, WM_KEYDOWN, steps > 0 ? VK_UP : VK_DOWN, 0);
      testing::pumpMessages();
    }
  }

  void setLanguage(ft::Language language) override {
    window_.setLanguage(language);
    testing::pumpMessages();
  }
  std::string title() override { return utf8FromWide(windowText(window_.window())); }

  void resizeClient(int width, int height) override {
    window_.setClientSize(width, height);
    testing::pumpMessages();
  }
  Box controlBox(const char* control) override {
    const RECT r = testing::onParent(window_.control(control));
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
  }
  Box scrollableArea() override {
    // The window does not scroll: it is never made smaller than its arrangement.
    RECT client{};
    GetClientRect(window_.window(), &client);
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
    return {0, 0, client.right, client.bottom};
  }
  bool reachable(const char* control) override {
    HWND w = window_.control(control);
    if (!IsWindowVisible(w)) return false;
    const RECT r = testing::onParent(w);
    RECT client{};
    GetClientRect(window_.window(), &client);
    // The whole control must fit. Right and bottom edges are exclusive, so one ending exactly at
    // the client's edge still counts.
    return r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom;
  }

 private:
  // The argument is evaluated before the call, so the file command has already run when the
  // messages are pumped; its answer is passed on unchanged.
  std::string settled(std::string result) {
    testing::pumpMessages();
    return result;
  }

  TunerWindow window_;
};

}  // namespace

std::unique_ptr<TunerDriver> openTunerWindow() {
  // A static initializer runs once per process, so start-up happens before the first window and is
  // not repeated for later ones.
  static const bool started = [] {
    antenna::win32::startProgram();
    return true;
  }();
  (void)started;
  return std::make_unique<Win32TunerDriver>();
}

std::string scratchFolder() {
  static int made = 0;
  // Process id and counter keep folders apart between runs and calls: process 1234 gets
  // tuner_cases_1234_1, then tuner_cases_1234_2.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("tuner_cases_" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++made));
  // Process ids are reused, so a folder of this name may remain from an earlier run; it is emptied
  // out first.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return utf8FromWide(folder.wstring());
}

}  // namespace tuner_cases
