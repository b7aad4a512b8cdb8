// Both programs' Windows windows under one seeded monkey, as a hostile user
// would treat them: texts typed and pasted into every field and memo from
// every kind of clipboard (empty, a picture only, a short text, several
// megabytes), undo, cut and copy, every button and radio button clicked,
// pages chosen, the focus walked with Tab and Shift+Tab, the window resized
// (the compact calculator made tiny and large and scrolled; the design tool,
// which has a fixed size, asked to change it), and keys pressed and clicks
// made while a report is open. In the design tool also the guide notebooks'
// pages, the picture toggles and the link labels (through a recording
// stand-in for the shell: no browser is started). After every action the
// window must stand: no report left open, the window enabled, one coil shape
// selected, one picture of each toggled pair shown, the design tool at its
// size, every link click handed to the shell once, no arithmetic event
// pending, and no text lost. Afterwards the typical road from the start texts
// still gives the session's texts. No timing is measured.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/arithmetic_environment.h"
#include "core/decimal_separator.h"
#include "forms/design_tool_form.h"
#include "forms/program_title.h"
#include "forms/reference_guide.h"
#include "link_clicks.h"
#include "logic/calculator_field_names.h"
#include "logic/calculator_session.h"
#include "tests/support/worked_examples.h"
#include "tests/win32/clipboard_text.h"
#include "win32/calculator_window.h"
#include "win32/controls/bundled_fonts.h"
#include "win32/controls/control_set.h"
#include "win32/controls/wide_text.h"
#include "win32/design_tool_window.h"
#include "window_reading.h"

namespace {

using antenna::Program;
using antenna::win32::controlText;
using antenna::win32::FormWindow;
using antenna::win32::TabbedNotebook;
using antenna::win32::wideFromUtf8;
using antenna::win32::testing::classOf;
using antenna::win32::testing::clickLinkLabel;
using antenna::win32::testing::g_shellCalls;
using antenna::win32::testing::onParent;
using antenna::win32::testing::pumpMessages;
using antenna::win32::testing::recordShellExecute;
using antenna::win32::testing::windowText;
namespace design = antenna::forms::design;

constexpr unsigned kSeed = 20261215;
constexpr int kActions = 150;

// One program's window as the monkey sees it.
struct OpenWindow {
  std::unique_ptr<FormWindow> form;
  antenna::win32::CalculatorPageSet* pages;
  // Every notebook, outer ones first: a control is shown by bringing each
  // notebook's page that holds it to the front, in this order.
  std::vector<TabbedNotebook*> notebooks;
};

OpenWindow openCalculator() {
  auto form = std::make_unique<antenna::win32::CalculatorWindow>();
  auto* pages = &form->pages();
  return {std::move(form), pages, {&pages->notebook()}};
}

OpenWindow openDesignTool() {
  auto form = std::make_unique<antenna::win32::DesignToolWindow>(
      antenna::win32::LinkOpener(&recordShellExecute));
  OpenWindow open{nullptr, &form->pages(), {&form->outerNotebook()}};
  for (int page = 0; page < design::kOuterPageCount; ++page) {
    if (TabbedNotebook* inner = form->innerNotebook(page)) open.notebooks.push_back(inner);
  }
  open.notebooks.push_back(&form->pages().notebook());
  open.form = std::move(form);
  return open;
}

// What differs between the programs; the calculator's fields, buttons and
// typical road come from the shared tables by `program`.
struct MonkeyProgram {
  Program program;
  OpenWindow (*open)();
  // The memos besides the calculator's fields.
  std::vector<const char*> memos;
  // The client size the window keeps whatever asks it to change; {0, 0}: the
  // window is resizable and scrolls to its content.
  SIZE fixedClient;
  std::span<const design::PictureToggle> pictureToggles;
  std::span<const char* const> linkLabels;
};

const MonkeyProgram kCalculator{
    .program = Program::CompactCalculator,
    .open = &openCalculator,
    .memos = {"Memo1"},
    .fixedClient = {0, 0},
    .pictureToggles = {},
    .linkLabels = {},
};
const MonkeyProgram kDesignTool{
    .program = Program::DesignTool,
    .open = &openDesignTool,
    .memos = {"Memo1", "Memo2"},
    .fixedClient = {design::kClientWidth, design::kClientHeight},
    .pictureToggles = design::kPictureToggles,
    .linkLabels = design::kLinkLabels,
};

// Clicks that never bring up a report, in both programs.
const char* const kQuietClickables[] = {"Button4", "RadioButton1", "RadioButton2"};

enum class Clipboard { Empty, PictureOnly, Text, Huge };

void fillClipboard(HWND owner, Clipboard kind, const std::wstring& text) {
  ASSERT_TRUE(antenna::win32::testing::openEmptyClipboard(owner)) << "the clipboard stays locked";
  if (kind == Clipboard::Text || kind == Clipboard::Huge) {
    antenna::win32::testing::setClipboardText(text);
  } else if (kind == Clipboard::PictureOnly) {
    constexpr int kSide = 4;
    HGLOBAL memory =
        GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(BITMAPINFOHEADER) + kSide * kSide * 4);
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
  std::vector<std::wstring> fieldsWhileOpen;
  bool closeFormInstead = false;
  int ticks = 0;
};

ReportSeen* g_report = nullptr;
FormWindow* g_form = nullptr;
const std::vector<std::string>* g_fields = nullptr;

std::vector<std::wstring> fieldTexts(FormWindow& form, const std::vector<std::string>& fields) {
  std::vector<std::wstring> texts;
  for (const std::string& name : fields) texts.push_back(windowText(form.controls().find(name)));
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
          if (_wcsicmp(classOf(child).c_str(), L"Static") == 0 && !windowText(child).empty()) {
            *reinterpret_cast<std::wstring*>(text) = windowText(child);
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&seen.text));
    seen.formEnabled = IsWindowEnabled(g_form->window()) != FALSE;
    seen.fieldsWhileOpen = fieldTexts(*g_form, *g_fields);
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

// Clicks `button` with the report watch running; what the report showed.
ReportSeen clickWatchingReports(FormWindow& form, const std::vector<std::string>& fields,
                                HWND button, bool closeFormInstead = false) {
  ReportSeen seen;
  seen.closeFormInstead = closeFormInstead;
  g_report = &seen;
  g_form = &form;
  g_fields = &fields;
  const UINT_PTR timer = SetTimer(nullptr, 0, 30, &watchReport);
  SendMessageW(button, BM_CLICK, 0, 0);
  KillTimer(nullptr, timer);
  g_report = nullptr;
  return seen;
}

class Monkey {
 public:
  Monkey(const MonkeyProgram& program, OpenWindow& open)
      : program_(program), form_(*open.form), notebooks_(open.notebooks), random_(kSeed) {
    for (std::string_view name : antenna::calculatorFieldNames(program.program)) {
      // The value labels take no typing.
      if (classOf(control(name)) == L"Edit") fields_.emplace_back(name);
    }
    for (const char* memo : program.memos) fields_.emplace_back(memo);
    for (const worked::RoadStep& step : worked::typicalRoad(program.program)) {
      calculationButtons_.push_back(step.button);
    }
    actions_ = {&Monkey::typeInto,         &Monkey::typeInto,
                &Monkey::pasteInto,        &Monkey::pasteInto,
                &Monkey::editKey,          &Monkey::clickCalculation,
                &Monkey::clickCalculation, &Monkey::clickQuiet,
                &Monkey::choosePages,      &Monkey::resize};
    if (!program.pictureToggles.empty()) actions_.push_back(&Monkey::togglePicture);
    if (!program.linkLabels.empty()) actions_.push_back(&Monkey::clickLink);
    g_shellCalls.clear();
  }

  // Runs one random action; a failure says which action and what went wrong.
  void act(int index) {
    HWND form = form_.window();
    (this->*actions_[static_cast<std::size_t>(pick(static_cast<int>(actions_.size())))])();
    pumpMessages();
    SCOPED_TRACE("after action " + std::to_string(index) + ": " + last_);
    ASSERT_TRUE(IsWindow(form));
    EXPECT_TRUE(IsWindowEnabled(form)) << "the window stays disabled";
    EXPECT_EQ(openReport(form), nullptr) << "a report stays open";
    const bool rectangular =
        SendMessageW(control("RadioButton1"), BM_GETCHECK, 0, 0) == BST_CHECKED;
    const bool circular = SendMessageW(control("RadioButton2"), BM_GETCHECK, 0, 0) == BST_CHECKED;
    EXPECT_NE(rectangular, circular) << "exactly one coil shape is selected";
    for (const design::PictureToggle& toggle : program_.pictureToggles) {
      EXPECT_NE(pictureShown(toggle.shows), pictureShown(toggle.hides))
          << "exactly one of " << toggle.shows << " and " << toggle.hides << " is shown";
    }
    if (program_.fixedClient.cx != 0) expectFixedSize();
    EXPECT_EQ(g_shellCalls.size(), linkClicks_) << "the shell is asked once per link click";
    EXPECT_TRUE(antenna::arithmeticIsClean());
  }

  void expectFixedSize() {
    RECT client;
    GetClientRect(form_.window(), &client);
    EXPECT_EQ(client.right - client.left, program_.fixedClient.cx) << "the client width changed";
    EXPECT_EQ(client.bottom - client.top, program_.fixedClient.cy) << "the client height changed";
    const RECT outer = onParent(notebooks_.front()->tabs());
    EXPECT_TRUE(EqualRect(&outer, &outerNotebookAt_)) << "the outer notebook moved";
  }

 private:
  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
  template <typename Names>
  auto pickOf(const Names& names) {
    return names[static_cast<std::size_t>(pick(static_cast<int>(std::size(names))))];
  }
  HWND control(std::string_view name) { return form_.controls().find(name); }
  bool pictureShown(const char* id) { return form_.controls().panelOf(id).pictureVisible(id); }

  // Brings every notebook page holding `window` to the front, outer first.
  void showPageOf(HWND window) {
    for (TabbedNotebook* notebook : notebooks_) {
      for (int i = 0; i < notebook->pageCount(); ++i) {
        if (IsChild(notebook->page(i).window(), window)) notebook->setCurrentIndex(i);
      }
    }
  }
  void showPageOf(std::string_view name) {
    // A picture is no window: the panel it is painted on stands for it.
    showPageOf(form_.controls().panelOf(name).window());
    if (!name.starts_with("Image")) showPageOf(control(name));
  }

  std::wstring randomText(bool multiLine) {
    static const std::wstring kPieces[] = {L"0",     L"1", L"2.5", L".",    L"-", L"e",   L"E39",
                                           L"1e-40", L" ", L"abc", L"线圈", L"Ω", L"1,5", L"00"};
    std::wstring text;
    const int pieces = pick(6);
    for (int i = 0; i < pieces; ++i) {
      text += kPieces[pick(static_cast<int>(std::size(kPieces)))];
      if (multiLine && pick(4) == 0) text += L"\r\n";
    }
    return text;
  }

  static bool isMemo(HWND field) { return (GetWindowLongW(field, GWL_STYLE) & ES_MULTILINE) != 0; }

  void typeInto() {
    const std::string& name = pickOf(fields_);
    HWND field = control(name);
    showPageOf(field);
    SetFocus(field);
    SendMessageW(field, EM_SETSEL, 0, -1);
    const std::wstring text = randomText(isMemo(field));
    last_ = "typed into " + name;
    // Nothing to type: Backspace clears the selected text.
    if (text.empty()) SendMessageW(field, WM_CHAR, L'\b', 0);
    for (wchar_t c : text) {
      if (c == L'\n') continue;  // Enter gives CR LF in the memo
      SendMessageW(field, WM_CHAR, c, 0);
    }
    EXPECT_EQ(windowText(field), text) << last_;
  }

  void pasteInto() {
    const std::string& name = pickOf(fields_);
    HWND field = control(name);
    showPageOf(field);
    SetFocus(field);
    const auto kind = static_cast<Clipboard>(pick(4));
    std::wstring text;
    if (kind == Clipboard::Text) text = randomText(isMemo(field));
    if (kind == Clipboard::Huge) {
      // 2 M characters, 4 MB. A memo gets lines of a document: wine's
      // word-wrapping edit control takes time that grows with the cube of
      // an unbroken line's length (8,000 characters: 17 s here), which is
      // wine's, not the program's.
      const std::wstring line = isMemo(field) ? std::wstring(62, L'7') + L"\r\n" : L"7777777777";
      text.reserve(2u << 20);
      while (text.size() < (2u << 20)) text += line;
    }
    fillClipboard(form_.window(), kind, text);
    const std::wstring before = windowText(field);
    SendMessageW(field, EM_SETSEL, 0, -1);
    last_ = "pasted clipboard kind " + std::to_string(static_cast<int>(kind)) + " over " + name;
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

  void editKey() {
    const std::string& name = pickOf(fields_);
    HWND field = control(name);
    showPageOf(field);
    SetFocus(field);
    const std::wstring before = windowText(field);
    SendMessageW(field, EM_SETSEL, 0, -1);
    switch (pick(3)) {
      case 0:
        last_ = "copied all of " + name;
        SendMessageW(field, WM_COPY, 0, 0);
        EXPECT_EQ(windowText(field), before) << last_;
        break;
      case 1:
        last_ = "cut all of " + name + ", pasted it back";
        SendMessageW(field, WM_CUT, 0, 0);
        SendMessageW(field, WM_PASTE, 0, 0);
        EXPECT_EQ(windowText(field), before) << last_;
        break;
      default:
        last_ = "undo in " + name;
        SendMessageW(field, WM_UNDO, 0, 0);
        break;
    }
  }

  void clickCalculation() {
    const char* name = pickOf(calculationButtons_);
    last_ = std::string("clicked ") + name;
    const ReportSeen seen = click(name);
    EXPECT_LE(seen.count, 1) << last_;
    if (seen.count == 1) {
      EXPECT_EQ(seen.caption, wideFromUtf8(antenna::forms::kProgramTitle));
      EXPECT_FALSE(seen.text.empty());
      EXPECT_FALSE(seen.formEnabled) << "the window took input while the report was open";
      EXPECT_EQ(fieldTexts(form_, fields_), seen.fieldsWhileOpen)
          << "a key or click reached the window while the report was open";
    }
  }

  void clickQuiet() {
    const char* name = pickOf(kQuietClickables);
    last_ = std::string("clicked ") + name;
    EXPECT_EQ(click(name).count, 0) << last_ << " brought up a report";
  }

  ReportSeen click(const char* name) {
    HWND button = control(name);
    showPageOf(button);
    const ReportSeen seen = clickWatchingReports(form_, fields_, button);
    pumpMessages();
    return seen;
  }

  // A page of any notebook (in the design tool the outer one, a guide's or
  // the calculator's), then a walk with the Tab key from the outer tabs.
  void choosePages() {
    TabbedNotebook& notebook = *pickOf(notebooks_);
    notebook.setCurrentIndex(pick(notebook.pageCount()));
    last_ = "chose a page, then walked the focus with Tab and Shift+Tab";
    SetFocus(notebooks_.front()->tabs());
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

  // The calculator is resized and scrolled; the design tool, which has one
  // size only, is asked for another by SetWindowPos or a maximize, or told of
  // one by WM_SIZE (as another program may do), and must keep its own.
  void resize() {
    const int width = pick(4) == 0 ? 1 + pick(40) : 100 + pick(800);
    const int height = pick(4) == 0 ? 1 + pick(40) : 60 + pick(600);
    last_ = "resized to " + std::to_string(width) + " x " + std::to_string(height);
    if (program_.fixedClient.cx != 0) {
      switch (pick(3)) {
        case 0:
          last_ += " by WM_SIZE";
          SendMessageW(form_.window(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(width, height));
          return;
        case 1:
          last_ = "maximized";
          ShowWindow(form_.window(), SW_MAXIMIZE);
          pumpMessages();
          expectFixedSize();
          ShowWindow(form_.window(), SW_RESTORE);
          return;
        default:
          break;
      }
    }
    SetWindowPos(form_.window(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    const WORD requests[] = {SB_LINEDOWN, SB_PAGEDOWN, SB_BOTTOM, SB_LINEUP, SB_TOP};
    SendMessageW(form_.window(), pick(2) ? WM_HSCROLL : WM_VSCROLL, requests[pick(5)], 0);
  }

  void togglePicture() {
    const design::PictureToggle& toggle = pickOf(program_.pictureToggles);
    last_ = std::string("toggled ") + toggle.button;
    EXPECT_EQ(click(toggle.button).count, 0) << last_ << " brought up a report";
    EXPECT_TRUE(pictureShown(toggle.shows)) << last_;
    EXPECT_FALSE(pictureShown(toggle.hides)) << last_;
  }

  // A click on a link label, as the mouse gives it: the link reaches the
  // (recording) shell once, with the verb "open", and nothing is reported.
  void clickLink() {
    const char* name = pickOf(program_.linkLabels);
    last_ = std::string("clicked the link ") + name;
    HWND label = control(name);
    showPageOf(label);
    ReportSeen seen;
    g_report = &seen;
    g_form = &form_;
    g_fields = &fields_;
    const UINT_PTR timer = SetTimer(nullptr, 0, 30, &watchReport);
    clickLinkLabel(label);
    pumpMessages();
    KillTimer(nullptr, timer);
    g_report = nullptr;
    ++linkClicks_;
    EXPECT_EQ(seen.count, 0) << last_ << " brought up a report";
    ASSERT_EQ(g_shellCalls.size(), linkClicks_) << last_;
    EXPECT_EQ(g_shellCalls.back().verb, L"open") << last_;
    EXPECT_EQ(g_shellCalls.back().file, wideFromUtf8(antenna::win32::programLink().target))
        << last_;
  }

  const MonkeyProgram& program_;
  FormWindow& form_;
  std::vector<TabbedNotebook*> notebooks_;
  std::vector<std::string> fields_;
  std::vector<const char*> calculationButtons_;
  std::vector<void (Monkey::*)()> actions_;
  std::mt19937 random_;
  std::string last_;
  std::size_t linkClicks_ = 0;
  RECT outerNotebookAt_ = onParent(notebooks_.front()->tabs());
};

class WindowMonkeyTest : public ::testing::TestWithParam<const MonkeyProgram*> {
 protected:
  static void SetUpTestSuite() {
    antenna::establishArithmetic();
    antenna::setDecimalSeparator('.');
    antenna::win32::registerBundledFonts();
  }
  void SetUp() override {
    ShowWindow(form().window(), SW_SHOW);
    SetForegroundWindow(form().window());
    pumpMessages();
  }

  const MonkeyProgram& program() const { return *GetParam(); }
  FormWindow& form() const { return *window.form; }
  HWND control(std::string_view name) const { return window.form->controls().find(name); }

  OpenWindow window = program().open();
};

TEST_P(WindowMonkeyTest, RandomActionsLeaveTheWindowSoundAndTheRoadExact) {
  RECT outer;
  GetWindowRect(form().window(), &outer);
  Monkey monkey(program(), window);
  for (int i = 0; i < kActions; ++i) {
    monkey.act(i);
    if (HasFatalFailure() || HasFailure()) break;
  }

  // Back to the start: the size it opens at, the start texts, the rectangle.
  SetWindowPos(form().window(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER);
  antenna::CalculatorSession session(program().program);
  const auto fieldNames = antenna::calculatorFieldNames(program().program);
  for (std::string_view field : fieldNames) {
    window.pages->setText(field, session.fields().text(field));
  }
  SendMessageW(control("RadioButton1"), BM_CLICK, 0, 0);
  for (const worked::RoadStep& step : worked::typicalRoad(program().program)) {
    SCOPED_TRACE(step.handler);
    SendMessageW(control(step.button), BM_CLICK, 0, 0);
    pumpMessages();
    ASSERT_TRUE(session.press(step.handler));
    for (std::string_view field : fieldNames) {
      EXPECT_EQ(window.pages->text(field), session.fields().text(field)) << field;
    }
  }
}

// Closed while a report is open (the window's close box is out of reach, but
// another program, or the desktop's logoff, can still send it WM_CLOSE): the
// report goes with the window, and the program's message loop ends. From the
// start texts the matching network divides by the zero inductance.
TEST_P(WindowMonkeyTest, ClosedWhileAReportIsOpen) {
  HWND button = control("BitBtn1");
  for (TabbedNotebook* notebook : window.notebooks) {
    for (int i = 0; i < notebook->pageCount(); ++i) {
      if (IsChild(notebook->page(i).window(), button)) notebook->setCurrentIndex(i);
    }
  }
  const std::vector<std::string> none;
  const ReportSeen seen = clickWatchingReports(form(), none, button, true);
  EXPECT_EQ(seen.count, 1) << "division by zero reported";
  EXPECT_FALSE(IsWindow(form().window())) << "the window is gone";
  MSG message;
  bool quit = false;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    quit = quit || message.message == WM_QUIT;
  EXPECT_TRUE(quit) << "the message loop is told to end";
  EXPECT_TRUE(antenna::arithmeticIsClean());
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, WindowMonkeyTest,
                         ::testing::Values(&kCalculator, &kDesignTool),
                         [](const ::testing::TestParamInfo<const MonkeyProgram*>& info) {
                           return info.param->program == Program::DesignTool
                                      ? std::string("DesignTool")
                                      : std::string("CompactCalculator");
                         });

}  // namespace
