// The design tool's Windows window, created for real in this process and
// driven as a user would through its controls: the window and every control
// where the tables put them, the pictures, the picture toggles, and the link
// labels reaching the shell. The road, the reports, the Tab key and the
// screen-reader names are window cases both back ends run
// (tests/support/window_cases).
#include <windows.h>

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "forms/design_tool_form.h"
#include "forms/notebook_table.h"
#include "forms/program_title.h"
#include "forms/reference_guide.h"
#include "link_clicks.h"
#include "report_box_reading.h"
#include "row_geometry.h"
#include "win32/controls/layout_table.h"
#include "win32/controls/program_startup.h"
#include "win32/controls/wide_text.h"
#include "win32/design_tool_window.h"
#include "window_reading.h"

namespace {

using antenna::win32::controlText;
using antenna::win32::testing::clickAndReadBox;
using antenna::win32::testing::SeenBox;
using antenna::win32::wideFromUtf8;
using antenna::win32::testing::clickLinkLabel;
using antenna::win32::testing::g_shellCalls;
using antenna::win32::testing::onParent;
using antenna::win32::testing::pumpMessages;
using antenna::win32::testing::recordShellExecute;
using antenna::win32::testing::windowText;
namespace design = antenna::forms::design;


class DesignToolWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { antenna::win32::startProgram(); }

  void SetUp() override {
    g_shellCalls.clear();
    ShowWindow(form.window(), SW_SHOW);
    pumpMessages();
  }

  HWND control(const char* name) { return form.controls().find(name); }
  std::string text(const char* name) { return controlText(control(name)); }

  // Brings the notebook pages holding `panel` to the front, outer page first.
  void showPagesHolding(HWND panel) {
    std::vector<antenna::win32::TabbedNotebook*> notebooks{&form.outerNotebook()};
    for (int page = 0; page < design::kOuterPageCount; ++page) {
      if (auto* inner = form.innerNotebook(page)) notebooks.push_back(inner);
    }
    notebooks.push_back(&form.pages().notebook());
    for (auto* notebook : notebooks) {
      for (int i = 0; i < notebook->pageCount(); ++i) {
        HWND page = notebook->page(i).window();
        if (page == panel || IsChild(page, panel)) notebook->setCurrentIndex(i);
      }
    }
    pumpMessages();
  }
  void showPageOf(const char* name) { showPagesHolding(form.controls().panelOf(name).window()); }

  SeenBox click(const char* button) {
    showPageOf(button);
    SeenBox seen = clickAndReadBox(form.window(), control(button));
    pumpMessages();
    return seen;
  }
  bool pictureShown(const char* id) {
    return form.controls().panelOf(id).pictureVisible(id);
  }

  antenna::win32::DesignToolWindow form{antenna::win32::LinkOpener(&recordShellExecute)};
};

TEST_F(DesignToolWindowTest, WindowIsFixedAtItsPlaceWithTheClientAreaOfTheTables) {
  RECT outer;
  GetWindowRect(form.window(), &outer);
  EXPECT_EQ(outer.left, design::kLeft);
  EXPECT_EQ(outer.top, design::kTop);
  RECT client;
  GetClientRect(form.window(), &client);
  EXPECT_EQ(client.right, design::kClientWidth);
  EXPECT_EQ(client.bottom, design::kClientHeight);
  const LONG style = GetWindowLongW(form.window(), GWL_STYLE);
  EXPECT_FALSE(style & WS_THICKFRAME) << "single border: no sizing frame";
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_EQ(windowText(form.window()), wideFromUtf8(antenna::forms::kProgramTitle));
  EXPECT_EQ(form.outerNotebook().currentIndex(), design::kTopologyPage);
}

// Without a sizing frame the window has one size; asked for another by
// another program (SetWindowPos, a maximize) it kept the new size and cut its
// content off, with nothing to scroll to it.
TEST_F(DesignToolWindowTest, KeepsItsSizeWhateverAsksItToChange) {
  const struct {
    const char* name;
    void (*attempt)(HWND);
  } attempts[] = {
      {"made smaller",
       [](HWND w) { SetWindowPos(w, nullptr, 0, 0, 34, 538, SWP_NOMOVE | SWP_NOZORDER); }},
      {"made larger",
       [](HWND w) { SetWindowPos(w, nullptr, 0, 0, 900, 700, SWP_NOMOVE | SWP_NOZORDER); }},
      {"moved and sized", [](HWND w) { MoveWindow(w, 10, 10, 300, 200, TRUE); }},
      {"maximized", [](HWND w) { ShowWindow(w, SW_MAXIMIZE); }},
  };
  for (const auto& attempt : attempts) {
    SCOPED_TRACE(attempt.name);
    attempt.attempt(form.window());
    pumpMessages();
    RECT client;
    GetClientRect(form.window(), &client);
    EXPECT_EQ(client.right, design::kClientWidth);
    EXPECT_EQ(client.bottom, design::kClientHeight);
  }
  // Minimized and restored it is the same window again.
  ShowWindow(form.window(), SW_RESTORE);
  ShowWindow(form.window(), SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(form.window()));
  ShowWindow(form.window(), SW_RESTORE);
  pumpMessages();
  RECT client;
  GetClientRect(form.window(), &client);
  EXPECT_EQ(client.right, design::kClientWidth);
  EXPECT_EQ(client.bottom, design::kClientHeight);
}

TEST_F(DesignToolWindowTest, EveryControlStandsOnItsRow) {
  antenna::win32::testing::expectControlsOnTheirRows(form.controls(), design::kLinkLabels);
  // The calculator stands on its outer page at the tables' place.
  const RECT calculator = onParent(form.pages().notebook().tabs());
  EXPECT_EQ(calculator.left, design::kCalculatorLeft);
  EXPECT_EQ(calculator.top, design::kCalculatorTop);
  EXPECT_EQ(GetParent(form.pages().notebook().tabs()),
            form.outerNotebook().page(design::kCalculatorPage).window());
}

TEST_F(DesignToolWindowTest, EveryPictureOfTheDesignToolDecodes) {
  for (const std::string& name : form.controls().names()) {
    if (!name.starts_with("Image")) continue;
    SCOPED_TRACE(name);
    EXPECT_FALSE(form.controls().panelOf(name).pictureFailed(name));
  }
}

// At start each topology page shows its model picture; each button shows its
// picture and hides the other of its page, and no other page changes.
TEST_F(DesignToolWindowTest, PictureTogglesShowOneOfTheirPagesPair) {
  for (const design::PictureToggle& toggle : design::kPictureToggles) {
    EXPECT_EQ(pictureShown(toggle.shows), std::string_view(toggle.button) == "BitBtn2" ||
                                              std::string_view(toggle.button) == "BitBtn4" ||
                                              std::string_view(toggle.button) == "BitBtn6")
        << toggle.shows << " at start";
  }
  for (const design::PictureToggle& toggle : design::kPictureToggles) {
    SCOPED_TRACE(toggle.button);
    std::vector<std::pair<const char*, bool>> others;
    for (const design::PictureToggle& other : design::kPictureToggles) {
      if (form.controls().panelOf(other.shows).window() !=
          form.controls().panelOf(toggle.shows).window()) {
        others.emplace_back(other.shows, pictureShown(other.shows));
      }
    }
    EXPECT_FALSE(click(toggle.button).found);
    EXPECT_TRUE(pictureShown(toggle.shows));
    EXPECT_FALSE(pictureShown(toggle.hides));
    for (const auto& [picture, shown] : others) EXPECT_EQ(pictureShown(picture), shown) << picture;
  }
}

// A click on any link label hands the link to the shell with the verb
// "open" and the main window as owner, once, and shows nothing; the pointer
// over a link is the hand.
TEST_F(DesignToolWindowTest, EveryLinkLabelOpensTheLinkThroughTheShell) {
  const design::LinkDescription link = antenna::win32::programLink();
  HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
  for (const char* name : design::kLinkLabels) {
    SCOPED_TRACE(name);
    g_shellCalls.clear();
    showPageOf(name);
    HWND label = control(name);
    ASSERT_TRUE(IsWindowVisible(label));
    SendMessageW(label, WM_SETCURSOR, reinterpret_cast<WPARAM>(label),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), hand);
    clickLinkLabel(label);
    pumpMessages();
    ASSERT_EQ(g_shellCalls.size(), 1u);
    EXPECT_EQ(g_shellCalls[0].owner, form.window());
    EXPECT_EQ(g_shellCalls[0].verb, L"open");
    EXPECT_EQ(g_shellCalls[0].file, wideFromUtf8(link.target));
    EXPECT_EQ(g_shellCalls[0].show, SW_SHOWNORMAL);
  }
}

// By default the links open the guide the build keeps beside the programs,
// and the captions and the About page say so, naming no home page.
TEST_F(DesignToolWindowTest, LinksLeadToTheGuideTheCaptionsName) {
  const design::LinkDescription link = antenna::win32::programLink();
  if (!design::configuredSite().empty()) GTEST_SKIP() << "built with a site address";
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(wideFromUtf8(link.target))))
      << link.target;
  EXPECT_EQ(text("Label21"), link.bannerCaption);
  EXPECT_EQ(text("Label38"), link.pageCaption);
  EXPECT_NE(text("Memo2").find(link.aboutLine), std::string::npos);
  EXPECT_EQ(text("Memo2").find("主页"), std::string::npos) << "a home page is promised";
}

}  // namespace

namespace {

// Every tab as wide as its caption and the padding: the tab control's own
// minimum width had made "关于" about twice as wide as its text.
TEST_F(DesignToolWindowTest, EveryTabIsItsCaptionAndThePadding) {
  std::vector<antenna::win32::TabbedNotebook*> notebooks{&form.outerNotebook(),
                                                         &form.pages().notebook()};
  for (int page = 0; page < design::kOuterPageCount; ++page)
    if (auto* inner = form.innerNotebook(page)) notebooks.push_back(inner);
  for (auto* notebook : notebooks) {
    HWND tabs = notebook->tabs();
    HDC dc = GetDC(tabs);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(tabs, WM_GETFONT, 0, 0)));
    for (int i = 0; i < notebook->pageCount(); ++i) {
      wchar_t caption[128] = {};
      TCITEMW item{};
      item.mask = TCIF_TEXT;
      item.pszText = caption;
      item.cchTextMax = 128;
      SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
      SIZE extent{};
      GetTextExtentPoint32W(dc, caption, static_cast<int>(wcslen(caption)), &extent);
      RECT at{};
      SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&at));
      SCOPED_TRACE(antenna::win32::utf8FromWide(caption));
      EXPECT_EQ(at.right - at.left, extent.cx + antenna::forms::kTabCaptionPadding_px);
    }
    SelectObject(dc, old);
    ReleaseDC(tabs, dc);
  }
}

// A label's caption drawn as the panel draws it on screen, into a bitmap of
// the label's size: dark pixels true.
std::vector<std::vector<bool>> inkOf(HWND panel, HWND label) {
  RECT box{};
  GetClientRect(label, &box);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, box.right, box.bottom);
  HGDIOBJ old = SelectObject(dc, bitmap);
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_STATIC;
  item.CtlID = static_cast<UINT>(GetDlgCtrlID(label));
  item.itemAction = ODA_DRAWENTIRE;
  item.hwndItem = label;
  item.hDC = dc;
  item.rcItem = box;
  SendMessageW(panel, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
  std::vector<std::vector<bool>> ink(static_cast<std::size_t>(box.bottom),
                                     std::vector<bool>(static_cast<std::size_t>(box.right)));
  for (int y = 0; y < box.bottom; ++y)
    for (int x = 0; x < box.right; ++x) {
      const COLORREF c = GetPixel(dc, x, y);
      ink[y][x] = GetRValue(c) + GetGValue(c) + GetBValue(c) < 384;
    }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return ink;
}

// An underlined caption has one rule under all of it, below the lowest ink
// with a clear row between, Chinese and Latin alike; in the window font's
// classic 13 px line there is no row to spare and the rule takes the last.
// The font's own underline had run through the bottom of the ideographs.
TEST_F(DesignToolWindowTest, UnderlineIsOneRuleBelowTheInk) {
  struct Case {
    const char* what;
    antenna::forms::FontLook font;
    bool roomBelowTheInk;
  };
  const Case cases[] = {
      {"banner link, 13 px bold", {.pixelSize = 13, .bold = true, .underline = true}, true},
      {"page link, window font", {.underline = true}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const antenna::forms::LabelLook look{.font = c.font, .colour = 0x000000, .background = 0xFFFFFF,
                                         .autoSize = c.roomBelowTheInk ? false : true};
    const antenna::forms::ControlRow rows[] = {
        {"UnderlineProbe", antenna::forms::ControlKind::Label, 0, 0, 320, 30,
         "天线设计工具使用说明 User guide", antenna::forms::kNoTab, nullptr, 0, &look}};
    antenna::win32::ControlSet controls;
    antenna::win32::Panel* panel =
        antenna::win32::Panel::create(form.window(), RECT{0, 0, 320, 30}, L"probe");
    antenna::win32::buildLayout(*panel, rows, controls);
    const auto ink = inkOf(panel->window(), controls.find("UnderlineProbe"));
    DestroyWindow(panel->window());

    // The rule: the rows dark over most of the caption's width.
    int width = 0;
    for (const auto& row : ink)
      for (std::size_t x = 0; x < row.size(); ++x)
        if (row[x]) width = std::max(width, static_cast<int>(x) + 1);
    std::vector<int> ruleRows;
    for (std::size_t y = 0; y < ink.size(); ++y)
      if (std::count(ink[y].begin(), ink[y].begin() + width, true) >= width * 9 / 10)
        ruleRows.push_back(static_cast<int>(y));
    ASSERT_FALSE(ruleRows.empty()) << "no rule drawn";
    EXPECT_EQ(ruleRows.back() - ruleRows.front() + 1, static_cast<int>(ruleRows.size()))
        << "one rule, not two";
    int lastInk = -1;
    for (int y = 0; y < ruleRows.front(); ++y)
      if (std::count(ink[y].begin(), ink[y].end(), true) > 0) lastInk = y;
    if (c.roomBelowTheInk)
      EXPECT_LT(lastInk, ruleRows.front() - 1) << "rule on row " << ruleRows.front();
    else
      EXPECT_EQ(ruleRows.back(), static_cast<int>(ink.size()) - 1) << "the line's last row";
  }
}

}  // namespace
