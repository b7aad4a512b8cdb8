// The two report boxes as the user meets them: caption, text, icon and
// buttons, the window blocked while one is open, every way of closing it, and
// the keyboard focus back where it was.
#include "win32/controls/report_boxes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "logic/report_sink.h"
#include "test_window.h"
#include "win32/controls/wide_text.h"

namespace {

using antenna::win32::showErrorReport;
using antenna::win32::showFixedPrompt;
using antenna::win32::wideFromUtf8;
using antenna::win32::testing::TestWindow;
using antenna::win32::testing::classOf;
using antenna::win32::testing::windowText;

constexpr wchar_t kTitle[] = L"Antenna report test";

enum class Close { OkButton, Enter, Escape, CloseBox };

// What a box showed, read from another thread while the box is open.
struct SeenBox {
  bool found = false;
  bool closedByTheWayAsked = false;
  std::wstring text;
  std::vector<std::wstring> buttons;
  HICON icon = nullptr;
  bool ownerEnabled = true;
  RECT frame{};
};

// Finds the box by its caption, reads it, closes it the asked way; should
// that way fail, the box is closed anyway so the test goes on.
class BoxWatcher {
 public:
  BoxWatcher(HWND owner, Close how) : owner_(owner), how_(how), thread_([this] { watch(); }) {}
  ~BoxWatcher() {
    if (thread_.joinable()) thread_.join();
  }
  SeenBox seen() {
    thread_.join();
    return seen_;
  }

 private:
  // Polls for up to five seconds.
  static bool within5s(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 200; ++tries) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
  }

  void watch() {
    HWND box = nullptr;
    // Found once shown: before that its buttons are not visible yet.
    if (!within5s([&] {
          box = FindWindowW(L"#32770", kTitle);
          return box != nullptr && IsWindowVisible(box);
        }))
      return;
    seen_.found = true;
    seen_.ownerEnabled = IsWindowEnabled(owner_) != FALSE;
    GetWindowRect(box, &seen_.frame);
    HWND ok = nullptr;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
      if (!IsWindowVisible(child)) continue;
      const std::wstring kind = classOf(child);
      if (_wcsicmp(kind.c_str(), L"Button") == 0) {
        seen_.buttons.push_back(windowText(child));
        ok = child;
      } else if (_wcsicmp(kind.c_str(), L"Static") == 0) {
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
          seen_.icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
        else if (!windowText(child).empty())
          seen_.text = windowText(child);
      }
    }
    switch (how_) {
      case Close::OkButton:
        if (ok != nullptr) PostMessageW(ok, BM_CLICK, 0, 0);
        break;
      case Close::Enter:
      case Close::Escape: {
        const WPARAM key = how_ == Close::Enter ? VK_RETURN : VK_ESCAPE;
        HWND target = ok != nullptr ? ok : box;
        PostMessageW(target, WM_KEYDOWN, key, 0);
        PostMessageW(target, WM_KEYUP, key, 0);
        break;
      }
      case Close::CloseBox:
        PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    }
    seen_.closedByTheWayAsked = within5s([&] { return !IsWindow(box); });
    if (!seen_.closedByTheWayAsked) PostMessageW(box, WM_COMMAND, IDOK, 0);
  }

  HWND owner_;
  Close how_;
  SeenBox seen_;
  std::thread thread_;
};

class ReportBoxes : public ::testing::Test {
 protected:
  TestWindow window{kTitle};
};

TEST_F(ReportBoxes, FixedPromptShowsTheCallersTextPlainWithOneOkButton) {
  BoxWatcher watcher(window.handle(), Close::OkButton);
  showFixedPrompt(window.handle(), antenna::kFixedPromptText);
  const SeenBox seen = watcher.seen();
  ASSERT_TRUE(seen.found) << "no box captioned with the window's title";
  EXPECT_TRUE(seen.text == wideFromUtf8(antenna::kFixedPromptText));
  EXPECT_EQ(seen.icon, nullptr) << "the fixed prompt has no icon";
  ASSERT_EQ(seen.buttons.size(), 1u);
  EXPECT_TRUE(seen.buttons[0] == L"OK");
  EXPECT_FALSE(seen.ownerEnabled) << "the window must take no input while the box is open";
  EXPECT_TRUE(seen.closedByTheWayAsked);
  EXPECT_TRUE(IsWindowEnabled(window.handle()));

  // Centred on the screen's work area, wherever the window is.
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_NEAR((seen.frame.left + seen.frame.right) / 2, (work.left + work.right) / 2, 1);
  EXPECT_NEAR((seen.frame.top + seen.frame.bottom) / 2, (work.top + work.bottom) / 2, 1);
}

TEST_F(ReportBoxes, ErrorReportShowsTheMessageWithItsPeriodAndTheErrorIcon) {
  struct Case {
    const char* message;
    const wchar_t* shown;
  };
  for (const Case& c : {Case{"Floating point overflow", L"Floating point overflow."},
                        Case{"'Edit7' is not a valid floating point value",
                             L"'Edit7' is not a valid floating point value."},
                        Case{"Done.", L"Done."}}) {
    SCOPED_TRACE(c.message);
    BoxWatcher watcher(window.handle(), Close::OkButton);
    showErrorReport(window.handle(), c.message);
    const SeenBox seen = watcher.seen();
    ASSERT_TRUE(seen.found);
    EXPECT_TRUE(seen.text == c.shown);
    EXPECT_EQ(seen.icon, LoadIconW(nullptr, IDI_ERROR));
    ASSERT_EQ(seen.buttons.size(), 1u);
    EXPECT_TRUE(seen.buttons[0] == L"OK");
    EXPECT_FALSE(seen.ownerEnabled);
  }
}

// A million pasted digits: the box names the text by its start and length,
// and the whole box, caption and button included, is on the screen (it was
// 7,248 px wide with its caption off the left edge).
TEST_F(ReportBoxes, ErrorReportOfAHugePasteFitsTheScreen) {
  BoxWatcher watcher(window.handle(), Close::Enter);
  showErrorReport(window.handle(),
                  "'" + std::string(1000000, '1') + "' is not a valid floating point value");
  const SeenBox seen = watcher.seen();
  ASSERT_TRUE(seen.found);
  EXPECT_TRUE(seen.text == L"'" + std::wstring(24, L'1') +
                               L"\u2026' (1,000,000 characters) is not a valid floating point value.");
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_GE(seen.frame.left, work.left);
  EXPECT_GE(seen.frame.top, work.top);
  EXPECT_LE(seen.frame.right, work.right);
  EXPECT_LE(seen.frame.bottom, work.bottom);
  EXPECT_TRUE(seen.closedByTheWayAsked);
}

TEST_F(ReportBoxes, EnterEscAndTheCloseBoxAllCloseThem) {
  struct Case {
    const char* what;
    Close how;
  };
  for (const Case& c : {Case{"Enter", Close::Enter}, Case{"Esc", Close::Escape},
                        Case{"close box", Close::CloseBox}}) {
    for (bool errorReport : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (errorReport ? ", error report" : ", fixed prompt"));
      BoxWatcher watcher(window.handle(), c.how);
      if (errorReport)
        showErrorReport(window.handle(), "Floating point overflow");
      else
        showFixedPrompt(window.handle(), antenna::kFixedPromptText);
      const SeenBox seen = watcher.seen();
      ASSERT_TRUE(seen.found);
      EXPECT_TRUE(seen.closedByTheWayAsked);
    }
  }
}

TEST_F(ReportBoxes, TheFocusedControlHasTheKeyboardAgainAfterwards) {
  for (bool errorReport : {false, true}) {
    SCOPED_TRACE(errorReport ? "error report" : "fixed prompt");
    SetFocus(window.secondEdit());
    ASSERT_EQ(GetFocus(), window.secondEdit());
    BoxWatcher watcher(window.handle(), Close::OkButton);
    // Shown from a button's handler: the owner passed is the control itself.
    if (errorReport)
      showErrorReport(window.firstEdit(), "Floating point division by zero");
    else
      showFixedPrompt(window.firstEdit(), antenna::kFixedPromptText);
    ASSERT_TRUE(watcher.seen().found) << "the caption comes from the control's top-level window";
    EXPECT_EQ(GetFocus(), window.secondEdit());
    EXPECT_EQ(GetActiveWindow(), window.handle());
  }
}

}  // namespace
