// The compact calculator's Windows window, created for real in this process
// and driven as a user would through its controls: every control where its
// row puts it, the faces its texts are drawn in, scrolling when made small,
// the selection of a shape, the regional separator changed while the window
// is open. The road, the reports, the Tab key and the screen-reader names are
// window cases both back ends run (tests/support/window_cases).
#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/arithmetic_environment.h"
#include "core/decimal_separator.h"
#include "core/regional_decimal_separator.h"
#include "forms/calculator_form.h"
#include "forms/calculator_page_tables.h"
#include "forms/program_title.h"
#include "report_box_reading.h"
#include "row_geometry.h"
#include "test_system.h"
#include "win32/calculator_window.h"
#include "win32/controls/bundled_fonts.h"
#include "win32/controls/control_set.h"
#include "win32/controls/panel.h"
#include "win32/controls/wide_text.h"
#include "window_reading.h"

namespace {

using antenna::forms::ControlKind;
using antenna::forms::ControlRow;
using antenna::win32::controlText;
using antenna::win32::setControlText;
using antenna::win32::wideFromUtf8;
using antenna::win32::testing::classOf;
using antenna::win32::testing::clickAndReadBox;
using antenna::win32::testing::onParent;
using antenna::win32::testing::pumpMessages;
using antenna::win32::testing::SeenBox;
using antenna::win32::testing::systemHasFace;
using antenna::win32::testing::underWine;
using antenna::win32::testing::windowText;

class CalculatorWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    antenna::establishArithmetic();
    antenna::setDecimalSeparator(antenna::readRegionalDecimalSeparator());
    antenna::win32::registerBundledFonts();
  }

  void SetUp() override {
    ShowWindow(form.window(), SW_SHOW);
    pumpMessages();
  }

  HWND control(const char* name) { return form.controls().find(name); }
  std::string text(const char* name) { return controlText(control(name)); }
  void type(const char* name, const char* text) { setControlText(control(name), text); }
  void showPageOf(const char* name) {
    auto& notebook = form.pages().notebook();
    HWND page = form.controls().panelOf(name).window();
    for (int i = 0; i < notebook.pageCount(); ++i) {
      if (notebook.page(i).window() == page || IsChild(notebook.page(i).window(), page)) {
        notebook.setCurrentIndex(i);
      }
    }
    pumpMessages();
  }
  SeenBox click(const char* button) {
    showPageOf(button);
    SeenBox seen = clickAndReadBox(form.window(), control(button));
    pumpMessages();
    return seen;
  }

  antenna::win32::CalculatorWindow form;
};

TEST_F(CalculatorWindowTest, WindowStandsWhereItsRowsSay) {
  RECT outer;
  GetWindowRect(form.window(), &outer);
  EXPECT_EQ(outer.left, antenna::forms::calculator::kLeft);
  EXPECT_EQ(outer.top, antenna::forms::calculator::kTop);
  RECT client;
  GetClientRect(form.window(), &client);
  EXPECT_EQ(client.right, 634) << "no scroll bar at the start size";
  EXPECT_EQ(client.bottom, 422);
  // With the classic frame (4 px borders, a 19 px title bar) the outer size
  // is the 642 x 449 the Qt window has on it.
  const LONG frameWidth = (outer.right - outer.left) - client.right;
  const LONG frameHeight = (outer.bottom - outer.top) - client.bottom;
  if (frameWidth == 8 && frameHeight == 27) {
    EXPECT_EQ(outer.right - outer.left, 642);
    EXPECT_EQ(outer.bottom - outer.top, 449);
  }
  // The content keeps its own size at the top-left; a 5 px band below the
  // notebook and a 1 px strip right of it show the window's background.
  const RECT content = onParent(form.clientArea().window());
  EXPECT_EQ(content.left, 0);
  EXPECT_EQ(content.top, 0);
  EXPECT_EQ(content.right, antenna::forms::calculator::kContentWidth);
  EXPECT_EQ(content.bottom, antenna::forms::calculator::kContentHeight);
  EXPECT_FALSE(GetWindowLongW(form.window(), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL));
  UpdateWindow(form.window());
  HDC dc = GetDC(form.window());
  for (const POINT at : {POINT{10, 419}, POINT{630, 421}, POINT{633, 200}}) {
    EXPECT_EQ(GetPixel(dc, at.x, at.y), GetSysColor(COLOR_BTNFACE))
        << "at " << at.x << ", " << at.y << " of the client area";
  }
  ReleaseDC(form.window(), dc);
  const LONG style = GetWindowLongW(form.window(), GWL_STYLE);
  EXPECT_TRUE(style & WS_THICKFRAME);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_EQ(windowText(form.window()), wideFromUtf8(antenna::forms::kProgramTitle));
}

// Made smaller than its content, the window shows scroll bars that reach
// every control; the controls keep their places on the content.
TEST_F(CalculatorWindowTest, SmallerWindowScrollsTheContentWithoutMovingControls) {
  const RECT editBefore = onParent(control("Edit1"));
  SetWindowPos(form.window(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
  pumpMessages();
  const LONG style = GetWindowLongW(form.window(), GWL_STYLE);
  EXPECT_TRUE(style & WS_HSCROLL);
  EXPECT_TRUE(style & WS_VSCROLL);
  SendMessageW(form.window(), WM_HSCROLL, SB_BOTTOM, 0);
  SendMessageW(form.window(), WM_VSCROLL, SB_BOTTOM, 0);
  pumpMessages();
  RECT client;
  GetClientRect(form.window(), &client);
  const RECT content = onParent(form.clientArea().window());
  EXPECT_EQ(content.right, client.right) << "the right edge of the content can be reached";
  EXPECT_EQ(content.bottom, client.bottom) << "the bottom of the content can be reached";
  EXPECT_EQ(content.right - content.left, antenna::forms::calculator::kContentWidth);
  const RECT editAfter = onParent(control("Edit1"));
  EXPECT_TRUE(EqualRect(&editBefore, &editAfter)) << "Edit1 keeps its place on its page";
  // Larger than the content again: no scroll bars, the content back at 0, 0.
  SetWindowPos(form.window(), nullptr, 0, 0, 900, 700, SWP_NOMOVE | SWP_NOZORDER);
  pumpMessages();
  EXPECT_FALSE(GetWindowLongW(form.window(), GWL_STYLE) & WS_VSCROLL);
  EXPECT_EQ(onParent(form.clientArea().window()).top, 0);
}

// Made tiny and large again, the window draws every part of its content
// anew: the inside of a group box, whose frame is a window over the whole box
// that paints only its lines and title, once stayed black where nothing was
// drawn since the window had grown.
TEST_F(CalculatorWindowTest, ContentIsRedrawnAfterTheWindowWasMadeTinyAndLargeAgain) {
  showPageOf("GroupBox1");
  RECT outer;
  GetWindowRect(form.window(), &outer);
  SetWindowPos(form.window(), nullptr, 0, 0, 120, 60, SWP_NOMOVE | SWP_NOZORDER);
  pumpMessages();
  SetWindowPos(form.window(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER);
  UpdateWindow(form.window());
  pumpMessages();
  // Points inside the frame that no control covers: left of the radio
  // buttons, and under the diameter field.
  HWND box = control("GroupBox1");
  HDC dc = GetDC(box);
  for (const POINT at : {POINT{4, 40}, POINT{70, 73}}) {
    EXPECT_EQ(GetPixel(dc, at.x, at.y), GetSysColor(COLOR_BTNFACE))
        << "at " << at.x << ", " << at.y << " of the group box";
  }
  ReleaseDC(box, dc);
}

TEST_F(CalculatorWindowTest, EveryControlStandsOnItsRow) {
  antenna::win32::testing::expectControlsOnTheirRows(form.controls());
}

// The window that draws a control's text, and that text: a group box's
// title is drawn by the frame inside its panel, a notebook's by its tabs.
struct DrawnText {
  HWND window;
  std::wstring text;
};

DrawnText drawnTextOf(HWND control) {
  if (_wcsicmp(classOf(control).c_str(), WC_TABCONTROLW) == 0) {
    std::wstring captions;
    const auto count = static_cast<int>(SendMessageW(control, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      wchar_t caption[64] = {};
      TCITEMW item{};
      item.mask = TCIF_TEXT;
      item.pszText = caption;
      item.cchTextMax = 64;
      SendMessageW(control, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
      captions += caption;
    }
    return {control, captions};
  }
  if (HWND frame = FindWindowExW(control, nullptr, WC_BUTTONW, nullptr);
      frame != nullptr && antenna::win32::Panel::of(control) != nullptr) {
    return {frame, windowText(frame)};
  }
  return {control, windowText(control)};
}

// The characters of `text` that `font` has no glyph for (line breaks aside).
std::wstring missingGlyphs(HFONT font, const std::wstring& text) {
  std::wstring asked;
  for (wchar_t c : text)
    if (c >= L' ') asked.push_back(c);
  if (asked.empty()) return {};
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  std::vector<WORD> glyphs(asked.size());
  GetGlyphIndicesW(dc, asked.c_str(), static_cast<int>(asked.size()), glyphs.data(),
                   GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(dc, old);
  DeleteDC(dc);
  std::wstring missing;
  for (std::size_t i = 0; i < asked.size(); ++i)
    if (glyphs[i] == 0xFFFF) missing.push_back(asked[i]);
  return missing;
}

// Every control draws its text in the asked face (the window font, or the
// title banner's) at the asked size, or in a bundled face that has every
// glyph of it; no control is left with the system font, and none draws
// boxes. The asked face itself may lack glyphs only where the system links
// other faces to it (a Chinese Windows).
TEST_F(CalculatorWindowTest, EveryControlDrawsItsTextInTheAskedFaceOrABundledOneWithItsGlyphs) {
  using antenna::win32::fontFaceOf;
  for (const std::string& name : form.controls().names()) {
    const ControlRow& row = form.controls().row(name);
    if (antenna::forms::isGraphicKind(row.kind) && row.kind != ControlKind::Label) continue;
    SCOPED_TRACE(name);
    const DrawnText drawn = drawnTextOf(control(name.c_str()));
    const auto font = reinterpret_cast<HFONT>(SendMessageW(drawn.window, WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr) << "left with the system font";
    const antenna::forms::FontLook look = row.look != nullptr
                                              ? row.look->font.value_or(antenna::forms::FontLook{})
                                              : antenna::forms::FontLook{};
    LOGFONTW asked{};
    ASSERT_NE(GetObjectW(font, sizeof asked, &asked), 0);
    EXPECT_EQ(asked.lfHeight, -look.pixelSize);
    EXPECT_EQ(asked.lfWeight, look.bold ? FW_BOLD : FW_NORMAL);
    const std::wstring askedFace = look.face == antenna::forms::Typeface::TitleBanner
                                       ? std::wstring(antenna::win32::kTitleBannerFace)
                                       : std::wstring(antenna::win32::kWindowFace);
    const std::wstring face = fontFaceOf(font);
    if (face == askedFace) continue;
    const std::wstring_view bundled[] = {antenna::win32::kBundledLatinFace,
                                         antenna::win32::kBundledSansFace,
                                         antenna::win32::kBundledSerifFace};
    EXPECT_NE(std::find(std::begin(bundled), std::end(bundled), face), std::end(bundled))
        << "drawn in a face nobody asked for";
    EXPECT_EQ(missingGlyphs(font, drawn.text), L"") << "the stand-in lacks glyphs";
  }
}

// Under wine the window face "MS Sans Serif" may be missing, and neither it
// nor any face has Chinese font links, and there is no Song face: the Latin
// captions come out in the bundled Latin face (or the window face where
// installed), everything Chinese in the bundled Chinese faces.
TEST_F(CalculatorWindowTest, FallbackFacesUnderWine) {
  if (!underWine()) GTEST_SKIP() << "a Windows desktop has its own faces and font links";
  const std::wstring latin(systemHasFace(antenna::win32::kWindowFace)
                               ? antenna::win32::kWindowFace
                               : antenna::win32::kBundledLatinFace);
  const std::wstring chinese(antenna::win32::kBundledSansFace);
  const std::wstring banner(antenna::win32::kBundledSerifFace);
  const struct {
    const char* control;
    const std::wstring& face;
  } cases[] = {
      {"Label20", latin},            // "(Cs1||Cs2)(pF)=", the widest Latin caption beside a field
      {"Label17", latin},            // "Rant(R)="
      {"Edit13", latin},             // a field's start text
      {"Label27", latin},            // a value label
      {"Label7", chinese},           // "有效圈数N:", Chinese with Latin
      {"Button2", chinese},          // "计算参数"
      {"RadioButton1", chinese},     // "矩形"
      {"GroupBox1", chinese},        // "周长", drawn by the frame
      {"Memo1", chinese},            // lines of Chinese and Latin
      {"TabbedNotebook1", chinese},  // the page captions
      {"Label1", banner},            // the title banner
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    const DrawnText drawn = drawnTextOf(control(c.control));
    const auto font = reinterpret_cast<HFONT>(SendMessageW(drawn.window, WM_GETFONT, 0, 0));
    EXPECT_EQ(antenna::win32::fontFaceOf(font), c.face);
  }
}

// Each label is sized to its caption in the face it draws with: no caption
// runs under a field, button or box beside or below it on its panel further
// than the designer's own row does (a wider stand-in face once ran
// "(Cs1||Cs2)(pF)=" into Edit13; "X" and "直径" were drawn touching their
// neighbours by one pixel, and still are).
TEST_F(CalculatorWindowTest, NoCaptionRunsUnderTheControlBesideIt) {
  const auto overlapWidth = [](const RECT& a, const RECT& b) {
    RECT common;
    return IntersectRect(&common, &a, &b) ? common.right - common.left : 0L;
  };
  const auto& names = form.controls().names();
  for (const std::string& label : names) {
    const ControlRow& row = form.controls().row(label);
    if (row.kind != ControlKind::Label) continue;
    const RECT caption = onParent(control(label.c_str()));
    const RECT designed{row.left, row.top, row.left + row.width, row.top + row.height};
    EXPECT_GT(caption.right - caption.left, 0) << label;
    for (const std::string& other : names) {
      if (antenna::forms::isGraphicKind(form.controls().row(other).kind)) continue;
      if (&form.controls().panelOf(other) != &form.controls().panelOf(label)) continue;
      const RECT beside = onParent(control(other.c_str()));
      EXPECT_LE(overlapWidth(caption, beside), overlapWidth(designed, beside))
          << label << " (to x = " << caption.right << ") runs under " << other << " (from x = "
          << beside.left << ")";
    }
  }
}

TEST_F(CalculatorWindowTest, NotebookPagesLieInsideTheFrameUnderTheTabs) {
  auto& notebook = form.pages().notebook();
  const RECT tabs = onParent(notebook.tabs());
  for (int i = 0; i < notebook.pageCount(); ++i) {
    const RECT page = onParent(notebook.page(i).window());
    EXPECT_EQ(page.left - tabs.left, 4);
    EXPECT_EQ(page.top - tabs.top, 24);
    EXPECT_EQ(IsWindowVisible(notebook.page(i).window()) != FALSE, i == 0) << "page " << i;
  }
}

// A later windowed row lies above an earlier one; labels beneath all.
TEST_F(CalculatorWindowTest, OverlappingButtonLiesAboveTheGroupBoxAndLabelsBeneathAll) {
  HWND button = control("Button1");
  HWND box = control("GroupBox1");
  bool boxSeen = false;
  for (HWND w = GetWindow(button, GW_HWNDNEXT); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
    boxSeen = boxSeen || w == box;
  }
  EXPECT_TRUE(boxSeen) << "GroupBox1 must lie beneath Button1";
  HWND last = GetWindow(box, GW_HWNDLAST);
  EXPECT_EQ(_wcsicmp(classOf(last).c_str(), L"Static"), 0) << "a label is the lowest window";
}

// Selecting a radio button runs nothing; the perimeter reads the selection.
TEST_F(CalculatorWindowTest, RadioButtonsExcludeEachOtherAndAreReadOnClick) {
  showPageOf("RadioButton2");
  type("Edit2", "typed");
  SendMessageW(control("RadioButton2"), BM_CLICK, 0, 0);
  pumpMessages();
  EXPECT_EQ(SendMessageW(control("RadioButton1"), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(text("Edit2"), "typed") << "selecting a shape computes nothing";
  EXPECT_EQ(form.pages().shape(), antenna::CoilShape::Circular);
}

// The desktop's separator changes while the window is open: the next
// calculation reads and writes the new one.
TEST_F(CalculatorWindowTest, RegionalSeparatorChangeIsFollowedWhileOpen) {
  // SetLocaleInfo writes sDecimal under HKCU\Control Panel\International, as
  // the control panel does (and refreshes wine's cache of it); the change is
  // then announced to every top-level window. Only under wine, whose prefix
  // belongs to the build.
  if (!underWine()) GTEST_SKIP() << "would change this desktop's own regional settings";
  const auto setDecimal = [&](const wchar_t* value) {
    ASSERT_NE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, value), 0);
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                        SMTO_ABORTIFHUNG, 5000, &result);
  };
  setDecimal(L",");
  EXPECT_EQ(antenna::decimalSeparator(), ',');
  type("Edit15", "100,5");
  type("Edit16", "0,25");
  const SeenBox seen = click("Button1");
  setDecimal(L".");
  EXPECT_FALSE(seen.found);
  EXPECT_EQ(text("Edit2"), "201,5");
  EXPECT_EQ(antenna::decimalSeparator(), '.');
}

// What MSAA gives a screen reader rests on the system's standard accessible
// objects (wine's oleacc gives them too); the names read are checked with the
// window cases (tests/support/window_cases). The interface is asked
// for by __uuidof(IAccessible): MinGW's oleacc import library also defines
// IID_IAccessible, as an import thunk, and where the link took that one
// (this test program did) the "interface id" was the thunk's code, every
// object was refused with E_NOINTERFACE, and no caption reached a reader.
TEST_F(CalculatorWindowTest, FieldsHaveTheSystemsStandardAccessibleObject) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IAccessible* standard = nullptr;
  ASSERT_EQ(CreateStdAccessibleObject(control("Edit1"), OBJID_CLIENT, __uuidof(IAccessible),
                                      reinterpret_cast<void**>(&standard)),
            S_OK)
      << "no standard accessible object for a field";
  standard->Release();
}

}  // namespace
