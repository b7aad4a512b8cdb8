// The compact calculator's Windows window under a seeded monkey, as a hostile
// user would treat it: texts typed and pasted into every field and memo from
// every kind of clipboard (empty, a picture only, a short text, several
// megabytes), undo, cut and copy, every button and radio button clicked,
// pages chosen, the focus walked with Tab and Shift+Tab, the window made tiny
// and large and scrolled, and keys pressed and clicks made while a report is
// open. After every action the window must stand: no report left open, the
// window enabled, one coil shape selected, no arithmetic event pending, and
// no text lost. Afterwards the typical road from the start texts still gives
// the session's texts. No timing is measured.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/win32_form.h"
#include "core/arithmetic_environment.h"
#include "core/decimal_separator.h"
#include "pages/logic/calculator_field_names.h"
#include "pages/logic/calculator_session.h"
#include "pages/program_title.h"
#include "ui/win32/bundled_fonts.h"
#include "ui/win32/layout_builder.h"
#include "ui/win32/wide_text.h"
#include "window_reading.h"

namespace {

using antenna::win32::controlText;
using antenna::win32::wideFromUtf8;
using antenna::win32::testing::pumpMessages;
using antenna::win32::testing::windowText;

constexpr unsigned kSeed = 20261215;
constexpr int kActions = 150;

const char* const kFields[] = {"Edit1",  "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",
                               "Edit7",  "Edit8",  "Edit9",  "Edit10", "Edit11", "Edit12",
                               "Edit13", "Edit14", "Edit15", "Edit16", "Edit17", "Memo1"};
const char* const kCalculationButtons[] = {"Button1", "Button2", "BitBtn1", "Button5", "Button3"};
const char* const kOtherClickables[] = {"Button4", "RadioButton1", "RadioButton2"};

enum class Clipboard { Empty, PictureOnly, Text, Huge };

void fillClipboard(HWND owner, Clipboard kind, const std::wstring& text) {
  bool open = false;
  for (int attempt = 0; attempt < 50 && !open; ++attempt) {
    open = OpenClipboard(owner) != FALSE;
    if (!open) Sleep(10);
  }
  ASSERT_TRUE(open) << "the clipboard stays locked";
  EmptyClipboard();
  if (kind == Clipboard::Text || kind == Clipboard::Huge) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* chars = static_cast<wchar_t*>(GlobalLock(memory));
    std::copy(text.begin(), text.end(), chars);
    chars[text.size()] = L'\0';
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
  } else if (kind == Clipboard::PictureOnly) {
    constexpr int kSide = 4;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT,
                                 sizeof(BITMAPINFOHEADER) + kSide * kSide * 4);
    auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(memory));
    *header = {sizeof(BITMAPINFOHEADER), kSide, kSide, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    GlobalUnlock(memory);
    SetClipboardData(CF_DIB, memory);
  }
  CloseClipboard();
}

// A report box owned by `form` that is showing, or nullptr.
HWND openReport(HWND form) {
  HWND box = nullptr;
  while ((box = FindWindowExW(nullptr, box, L"#32770", nullptr)) != nullptr) {
    if (GetWindow(box, GW_OWNER) == form && IsWindowVisible(box)) return box;
  }
  return nullptr;
}

// What happened while a report was open. The timer that reads it runs inside
// the box's own message loop: on its first tick it notes the box and the
// fields, and sends a real key press and a real click on a field (the window
// must take neither); a few ticks later, once that input has been handled,
// it closes the box with OK, or, when asked, closes the main window itself.
struct ReportSeen {
  int count = 0;
  std::wstring caption;
  std::wstring text;
  bool formEnabled = true;
  std::vector<std::string> fieldsWhileOpen;
  bool closeFormInstead = false;
  int ticks = 0;
};

ReportSeen* g_report = nullptr;
Win32Form1* g_form = nullptr;

std::vector<std::string> fieldTexts(Win32Form1& form) {
  std::vector<std::string> texts;
  for (const char* name : kFields) texts.push_back(controlText(form.controls().find(name)));
  return texts;
}

void sendKeyAndClick(HWND target) {
  RECT at;
  GetWindowRect(target, &at);
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  INPUT input[4] = {};
  input[0].type = INPUT_KEYBOARD;
  input[0].ki.wVk = '7';
  input[1] = input[0];
  input[1].ki.dwFlags = KEYEVENTF_KEYUP;
  input[2].type = INPUT_MOUSE;
  input[2].mi.dx = ((at.left + at.right) / 2) * 65535 / (screenWidth - 1);
  input[2].mi.dy = ((at.top + at.bottom) / 2) * 65535 / (screenHeight - 1);
  input[2].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN;
  input[3] = input[2];
  input[3].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTUP;
  SendInput(4, input, sizeof(INPUT));
}

void CALLBACK watchReport(HWND, UINT, UINT_PTR, DWORD) {
  if (g_report == nullptr || g_form == nullptr) return;
  HWND box = openReport(g_form->window());
  if (box == nullptr) return;
  ReportSeen& seen = *g_report;
  if (seen.ticks++ == 0) {
    ++seen.count;
    seen.caption = windowText(box);
    EnumChildWindows(
        box,
        [](HWND child, LPARAM text) {
          if (_wcsicmp(antenna::win32::testing::classOf(child).c_str(), L"Static") == 0 &&
              !windowText(child).empty()) {
            *reinterpret_cast<std::wstring*>(text) = windowText(child);
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&seen.text));
    seen.formEnabled = IsWindowEnabled(g_form->window()) != FALSE;
    seen.fieldsWhileOpen = fieldTexts(*g_form);
    sendKeyAndClick(g_form->controls().find("Edit1"));
    return;
  }
  if (seen.ticks < 4) return;
  seen.ticks = 0;
  if (seen.closeFormInstead) {
    PostMessageW(g_form->window(), WM_CLOSE, 0, 0);
  } else {
    SendMessageW(box, WM_COMMAND, IDOK, 0);
  }
}

class Monkey {
 public:
  explicit Monkey(Win32Form1& form) : form_(form), random_(kSeed) {}

  // Runs one random action; a failure says which action and what went wrong.
  void act(int index) {
    const int kind = pick(10);
    HWND form = form_.window();
    switch (kind) {
      case 0:
      case 1:
        typeInto(pickOf(kFields));
        break;
      case 2:
      case 3:
        pasteInto(pickOf(kFields));
        break;
      case 4:
        editKey(pickOf(kFields));
        break;
      case 5:
      case 6:
        click(pickOf(kCalculationButtons), true);
        break;
      case 7:
        click(pickOf(kOtherClickables), false);
        break;
      case 8:
        form_.pages().notebook().setCurrentIndex(pick(form_.pages().notebook().pageCount()));
        tabKeys();
        break;
      default:
        resize();
        break;
    }
    pumpMessages();
    SCOPED_TRACE("after action " + std::to_string(index) + ": " + last_);
    ASSERT_TRUE(IsWindow(form));
    EXPECT_TRUE(IsWindowEnabled(form)) << "the window stays disabled";
    EXPECT_EQ(openReport(form), nullptr) << "a report stays open";
    const bool rectangular =
        SendMessageW(form_.controls().find("RadioButton1"), BM_GETCHECK, 0, 0) == BST_CHECKED;
    const bool circular =
        SendMessageW(form_.controls().find("RadioButton2"), BM_GETCHECK, 0, 0) == BST_CHECKED;
    EXPECT_NE(rectangular, circular) << "exactly one coil shape is selected";
    EXPECT_TRUE(antenna::arithmeticIsClean());
  }

 private:
  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
  template <std::size_t N>
  const char* pickOf(const char* const (&names)[N]) {
    return names[pick(static_cast<int>(N))];
  }
  HWND control(const char* name) { return form_.controls().find(name); }

  void showPageOf(HWND window) {
    auto& notebook = form_.pages().notebook();
    for (int i = 0; i < notebook.pageCount(); ++i) {
      if (IsChild(notebook.page(i).window(), window)) notebook.setCurrentIndex(i);
    }
  }

  std::wstring randomText(bool multiLine) {
    static const std::wstring kPieces[] = {L"0",  L"1",    L"2.5", L".",   L"-",   L"e",  L"E39",
                                           L"1e-40", L" ", L"abc", L"线圈", L"Ω",  L"1,5", L"00"};
    std::wstring text;
    const int pieces = pick(6);
    for (int i = 0; i < pieces; ++i) {
      text += kPieces[pick(static_cast<int>(std::size(kPieces)))];
      if (multiLine && pick(4) == 0) text += L"\r\n";
    }
    return text;
  }

  static bool isMemo(const char* name) { return std::string_view(name) == "Memo1"; }

  void typeInto(const char* name) {
    HWND field = control(name);
    showPageOf(field);
    SetFocus(field);
    SendMessageW(field, EM_SETSEL, 0, -1);
    const std::wstring text = randomText(isMemo(name));
    last_ = std::string("typed into ") + name;
    // Nothing to type: Backspace clears the selected text.
    if (text.empty()) SendMessageW(field, WM_CHAR, L'\b', 0);
    for (wchar_t c : text) {
      if (c == L'\n') continue;  // Enter gives CR LF in the memo
      SendMessageW(field, WM_CHAR, c, 0);
    }
    EXPECT_EQ(windowText(field), text) << last_;
  }

  void pasteInto(const char* name) {
    HWND field = control(name);
    showPageOf(field);
    SetFocus(field);
    const auto kind = static_cast<Clipboard>(pick(4));
    std::wstring text;
    if (kind == Clipboard::Text) text = randomText(isMemo(name));
    if (kind == Clipboard::Huge) {
      // 2 M characters, 4 MB. The memo gets lines of a document: wine's
      // word-wrapping edit control takes time that grows with the cube of
      // an unbroken line's length (8,000 characters: 17 s here), which is
      // wine's, not the program's.
      const std::wstring line = isMemo(name) ? std::wstring(62, L'7') + L"\r\n" : L"7777777777";
      text.reserve(2u << 20);
      while (text.size() < (2u << 20)) text += line;
    }
    fillClipboard(form_.window(), kind, text);
    const std::wstring before = windowText(field);
    SendMessageW(field, EM_SETSEL, 0, -1);
    last_ = std::string("pasted clipboard kind ") + std::to_string(static_cast<int>(kind)) +
            " over " + name;
    SendMessageW(field, WM_PASTE, 0, 0);
    const std::wstring after = windowText(field);
    switch (kind) {
      case Clipboard::Empty:
      case Clipboard::PictureOnly:
        EXPECT_EQ(after, before) << last_ << ": no text to paste, the field keeps its own";
        break;
      case Clipboard::Text:
        EXPECT_EQ(after, text) << last_;
        break;
      case Clipboard::Huge: {
        // As much as the field's limit takes, nothing else.
        const auto limit = static_cast<std::size_t>(SendMessageW(field, EM_GETLIMITTEXT, 0, 0));
        EXPECT_EQ(after.size(), std::min(limit, text.size())) << last_ << ": characters kept";
        EXPECT_TRUE(text.starts_with(after)) << last_ << ": the field holds other text";
        break;
      }
    }
    if (pick(3) == 0) {
      SendMessageW(field, WM_UNDO, 0, 0);
      if (after != before) {
        EXPECT_TRUE(windowText(field) == before) << last_ << ", then undone: the old text is lost";
      }
    }
  }

  void editKey(const char* name) {
    HWND field = control(name);
    showPageOf(field);
    SetFocus(field);
    const std::wstring before = windowText(field);
    SendMessageW(field, EM_SETSEL, 0, -1);
    switch (pick(3)) {
      case 0:
        last_ = std::string("copied all of ") + name;
        SendMessageW(field, WM_COPY, 0, 0);
        EXPECT_EQ(windowText(field), before) << last_;
        break;
      case 1:
        last_ = std::string("cut all of ") + name + ", pasted it back";
        SendMessageW(field, WM_CUT, 0, 0);
        SendMessageW(field, WM_PASTE, 0, 0);
        EXPECT_EQ(windowText(field), before) << last_;
        break;
      default:
        last_ = std::string("undo in ") + name;
        SendMessageW(field, WM_UNDO, 0, 0);
        break;
    }
  }

  void click(const char* name, bool calculation) {
    HWND button = control(name);
    showPageOf(button);
    last_ = std::string("clicked ") + name;
    ReportSeen seen;
    g_report = &seen;
    g_form = &form_;
    const UINT_PTR timer = SetTimer(nullptr, 0, 30, &watchReport);
    SendMessageW(button, BM_CLICK, 0, 0);
    KillTimer(nullptr, timer);
    g_report = nullptr;
    pumpMessages();
    if (!calculation) {
      EXPECT_EQ(seen.count, 0) << last_ << " brought up a report";
      return;
    }
    EXPECT_LE(seen.count, 1) << last_;
    if (seen.count == 1) {
      EXPECT_EQ(seen.caption, wideFromUtf8(antenna::kProgramTitle));
      EXPECT_FALSE(seen.text.empty());
      EXPECT_FALSE(seen.formEnabled) << "the window took input while the report was open";
      EXPECT_EQ(fieldTexts(form_), seen.fieldsWhileOpen)
          << "a key or click reached the window while the report was open";
    }
  }

  void tabKeys() {
    last_ = "walked the focus with Tab and Shift+Tab";
    SetFocus(form_.pages().notebook().tabs());
    BYTE keys[256];
    GetKeyboardState(keys);
    for (int i = 0, presses = pick(30); i < presses; ++i) {
      const bool backwards = pick(2) == 0;
      keys[VK_SHIFT] = backwards ? 0x80 : 0;
      SetKeyboardState(keys);
      MSG tab{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, POINT{0, 0}};
      EXPECT_TRUE(form_.translateKeyboard(tab));
      EXPECT_TRUE(IsChild(form_.window(), GetFocus())) << "the focus left the window";
    }
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
  }

  void resize() {
    const int width = pick(4) == 0 ? 1 + pick(40) : 100 + pick(800);
    const int height = pick(4) == 0 ? 1 + pick(40) : 60 + pick(600);
    last_ = "resized to " + std::to_string(width) + " x " + std::to_string(height);
    SetWindowPos(form_.window(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    const WORD requests[] = {SB_LINEDOWN, SB_PAGEDOWN, SB_BOTTOM, SB_LINEUP, SB_TOP};
    SendMessageW(form_.window(), pick(2) ? WM_HSCROLL : WM_VSCROLL, requests[pick(5)], 0);
  }

  Win32Form1& form_;
  std::mt19937 random_;
  std::string last_;
};

class CalculatorMonkeyTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    antenna::establishArithmetic();
    antenna::setDecimalSeparator('.');
    antenna::win32::registerBundledFonts();
  }
  void SetUp() override {
    ShowWindow(form.window(), SW_SHOW);
    SetForegroundWindow(form.window());
    pumpMessages();
  }

  Win32Form1 form;
};

TEST_F(CalculatorMonkeyTest, RandomActionsLeaveTheWindowSoundAndTheRoadExact) {
  RECT outer;
  GetWindowRect(form.window(), &outer);
  Monkey monkey(form);
  for (int i = 0; i < kActions; ++i) {
    monkey.act(i);
    if (HasFatalFailure() || HasFailure()) break;
  }

  // Back to the start: the size it opens at, the start texts, the rectangle.
  SetWindowPos(form.window(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER);
  antenna::CalculatorSession session(antenna::Program::CompactCalculator);
  for (std::string_view field : antenna::calculatorFieldNames(antenna::Program::CompactCalculator)) {
    form.pages().setText(field, session.fields().text(field));
  }
  SendMessageW(form.controls().find("RadioButton1"), BM_CLICK, 0, 0);
  for (const char* handler :
       {"Button1Click", "Button2Click", "BitBtn1Click", "Button5Click", "Button3Click"}) {
    SCOPED_TRACE(handler);
    const std::string button(handler, std::string_view(handler).size() - 5);
    SendMessageW(form.controls().find(button), BM_CLICK, 0, 0);
    pumpMessages();
    ASSERT_TRUE(session.press(handler));
    for (std::string_view field : antenna::calculatorFieldNames(antenna::Program::CompactCalculator)) {
      EXPECT_EQ(form.pages().text(field), session.fields().text(field)) << field;
    }
  }
}

// Closed while a report is open (the window's close box is out of reach, but
// another program, or the desktop's logoff, can still send it WM_CLOSE): the
// report goes with the window, and the program's message loop ends.
TEST_F(CalculatorMonkeyTest, ClosedWhileAReportIsOpen) {
  form.pages().notebook().setCurrentIndex(2);
  ReportSeen seen;
  seen.closeFormInstead = true;
  g_report = &seen;
  g_form = &form;
  const UINT_PTR timer = SetTimer(nullptr, 0, 30, &watchReport);
  SendMessageW(form.controls().find("BitBtn1"), BM_CLICK, 0, 0);
  KillTimer(nullptr, timer);
  g_report = nullptr;
  EXPECT_EQ(seen.count, 1) << "division by zero reported";
  EXPECT_FALSE(IsWindow(form.window())) << "the window is gone";
  MSG message;
  bool quit = false;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) quit = quit || message.message == WM_QUIT;
  EXPECT_TRUE(quit) << "the message loop is told to end";
  EXPECT_TRUE(antenna::arithmeticIsClean());
}

}  // namespace
