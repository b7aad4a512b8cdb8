// The tuner's Windows window, created for real in this process and driven
// through its controls: every control of the description once, with its
// screen-reader name; every control exactly where the shared placement puts
// it, at two client sizes; no smaller than the arrangement's minimum; the
// Tab key walking the shared order; the window opening on the typical road
// with the published exact match; garbage in any field marked, the rest
// still computed; the language switched from the menu.
#include "win32/tuner_window.h"

#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <cmath>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/arithmetic_environment.h"
#include "forms/tuner/controls.h"
#include "forms/tuner/placement.h"
#include "forms/tuner/tab_order.h"
#include "forms/tuner/texts.h"
#include "forms/tuner/window_arrangement.h"
#include "logic/tuner/window_fields.h"
#include "screen_reader_checks.h"
#include "win32/controls/bundled_fonts.h"
#include "win32/controls/wide_text.h"
#include "win32/plot_painter.h"
#include "window_reading.h"

namespace {

namespace ft = antenna::forms::tuner;
using antenna::win32::controlText;
using antenna::win32::setControlText;
using antenna::win32::TunerWindow;
using antenna::win32::wideFromUtf8;
using antenna::win32::testing::accessibleName;
using antenna::win32::testing::onParent;
using antenna::win32::testing::pumpMessages;

// The number after "<part> " in a read-out ("Rext 1.2373 Ω, C1 38.623 pF, ...").
double partNumber(const std::string& readout, const std::string& part) {
  std::smatch m;
  const std::regex number("(?:^|, )" + part + " ([0-9]+(?:\\.[0-9]+)?)");
  return std::regex_search(readout, m, number) ? std::stod(m[1]) : NAN;
}

class TunerWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    antenna::establishArithmetic();
    antenna::win32::registerBundledFonts();
  }

  void SetUp() override {
    window = std::make_unique<TunerWindow>();
    window->setLanguage(ft::Language::kEnglish);
    window->setClientSize(1200, 800);
    ShowWindow(window->window(), SW_SHOW);
    pumpMessages();
  }
  void TearDown() override {
    window.reset();
    pumpMessages();
  }

  std::string text(std::string_view control) const { return controlText(window->control(control)); }
  // Types into a field as a user does: the window hears the change at once.
  void type(std::string_view control, const std::string& text) {
    setControlText(window->control(control), text);
  }

  std::unique_ptr<TunerWindow> window;
};

// Each row of the table is one window of this window, of the kind the row
// says, named for a screen reader by the table in either language.
TEST_F(TunerWindowTest, EveryControlOnceWithItsScreenReaderNameInBothLanguages) {
  std::set<HWND> seen;
  for (ft::Language language : {ft::Language::kEnglish, ft::Language::kChinese}) {
    window->setLanguage(language);
    for (const ft::ControlRow& row : ft::kControls) {
      SCOPED_TRACE(std::string(row.name));
      HWND w = window->control(row.name);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(GetParent(w), window->window());
      EXPECT_EQ(window->nameOf(w), row.name);
      if (language == ft::Language::kEnglish) {
        EXPECT_TRUE(seen.insert(w).second) << "shared";
      }
      EXPECT_EQ(accessibleName(w), wideFromUtf8(ft::text(row.accessibleName, language)));
      if (row.kind == ft::ControlKind::kLabel || row.kind == ft::ControlKind::kCheck ||
          row.kind == ft::ControlKind::kButton) {
        EXPECT_EQ(text(row.name), ft::text(row.text, language));
      }
    }
  }
  EXPECT_EQ(window->control("NoSuchControl"), nullptr);
  EXPECT_EQ(antenna::win32::utf8FromWide(antenna::win32::testing::windowText(window->window())),
            ft::text(ft::TextId::kWindowTitle, ft::Language::kChinese));
}

// The point of the shared placement: at any client size both back ends put
// every control on the same rectangle, so the Win32 window is checked
// against the function, not against numbers of its own.
TEST_F(TunerWindowTest, EveryControlStandsWherePlaceControlsPutsIt) {
  struct Case {
    int width, height;
  };
  for (const Case c :
       {Case{800, 600}, Case{1600, 1000},
        Case{ft::kClientAreaAt800x600.width_px, ft::kClientAreaAt800x600.height_px}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    window->setClientSize(c.width, c.height);
    pumpMessages();
    RECT client{};
    GetClientRect(window->window(), &client);
    ASSERT_EQ(client.right, c.width);
    ASSERT_EQ(client.bottom, c.height);
    int placed = 0;
    for (const ft::PlacedControl& p :
         ft::placeControls(ft::tunerArrangement(), c.width, c.height)) {
      HWND w = window->control(p.control);
      if (w == nullptr) continue;  // a named box that is no control
      ++placed;
      SCOPED_TRACE(std::string(p.control));
      const RECT r = onParent(w);
      EXPECT_EQ(r.left, p.rect.x_px);
      EXPECT_EQ(r.top, p.rect.y_px);
      EXPECT_EQ(r.right - r.left, p.rect.width_px);
      EXPECT_EQ(r.bottom - r.top, p.rect.height_px);
    }
    EXPECT_EQ(placed, static_cast<int>(ft::kControls.size()));
  }
}

// Asked to shrink below the arrangement's minimum the window keeps it, so no
// control is cut off or overlaps another.
TEST_F(TunerWindowTest, NeverSmallerThanTheArrangementsMinimum) {
  window->setClientSize(400, 300);
  pumpMessages();
  RECT client{};
  GetClientRect(window->window(), &client);
  const ft::Size minimum = ft::minimumSize(ft::tunerArrangement());
  EXPECT_GE(client.right, minimum.width_px);
  EXPECT_GE(client.bottom, minimum.height_px);
  const RECT last = onParent(window->control("CurrentPlot"));
  EXPECT_LE(last.right, client.right);
  EXPECT_LE(last.bottom, client.bottom);
}

// Tab walks forms::tuner::tabOrder and wraps to the first control.
TEST_F(TunerWindowTest, TabWalksTheSharedOrderAndWraps) {
  const std::vector<std::string_view> order = ft::tabOrder(ft::tunerArrangement());
  ASSERT_FALSE(order.empty());
  SetForegroundWindow(window->window());
  SetFocus(window->control(order.front()));
  for (std::size_t i = 1; i <= order.size(); ++i) {
    MSG tab{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
    ASSERT_TRUE(window->translateKeyboard(tab));
    const std::string_view expected = order[i % order.size()];
    EXPECT_EQ(window->nameOf(GetFocus()), expected) << "after " << order[i - 1];
  }
}

// The window opens on the model's defaults, the typical road, and shows its
// exact match: Rext 1.2373 Ω, C1 38.623 pF, C2 178.954 pF (rf/exact_match.h),
// with nothing refused and the calculations' x87 settings intact.
TEST_F(TunerWindowTest, OpensOnTheTypicalRoadWithThePublishedExactMatch) {
  EXPECT_EQ(text("CoilInductanceEdit"), "635.61");
  EXPECT_EQ(text("CoilResistanceEdit"), "0.31");
  EXPECT_EQ(text("TargetImpedanceEdit"), "50");
  EXPECT_EQ(text("QualityEdit"), "35");
  const std::string exact = text("ExactPartsReadOut");
  EXPECT_NEAR(partNumber(exact, "Rext"), 1.2373, 1e-4) << exact;
  EXPECT_NEAR(partNumber(exact, "C1"), 38.623, 2e-3) << exact;
  EXPECT_NEAR(partNumber(exact, "C2"), 178.954, 0.01) << exact;
  EXPECT_EQ(text("ReasonsReadOut"), "");
  EXPECT_EQ(text("TuningWindowReadOut").rfind("inside", 0), 0u) << text("TuningWindowReadOut");
  for (std::string_view plot : {"SmithPlot", "ImpedancePlot", "ReturnLossPlot", "CurrentPlot"}) {
    const auto* view = antenna::win32::PlotView::of(window->control(plot));
    ASSERT_NE(view, nullptr) << plot;
    ASSERT_FALSE(view->figure().panels.empty()) << plot;
    ASSERT_FALSE(view->figure().panels.front().traces.empty()) << plot;
  }
  EXPECT_TRUE(antenna::arithmeticIsClean());
}

// Garbage typed into any field marks that field alone with the model's
// sentence, lists it under Reasons and leaves the match as it was; the
// field's own text back clears the mark.
TEST_F(TunerWindowTest, GarbageInAnyFieldIsMarkedAndTheRestStillComputes) {
  const std::string exact = text("ExactPartsReadOut");
  const std::string garbage[] = {"abc",        "1e999",    "nan",  "-1",
                                 "12 parsecs", "\xC2\xBD", "1..2", std::string(400, '9'),
                                 "",           "   "};
  for (const antenna::tuner::EditField& field : antenna::tuner::kWindowEditFields) {
    const std::string kept = text(field.control);
    for (const std::string& g : garbage) {
      // The tolerance may be empty: the series' own grade.
      if (field.control == "ToleranceEdit" && g.find_first_not_of(' ') == std::string::npos)
        continue;
      SCOPED_TRACE(std::string(field.control) + " <- \"" + g.substr(0, 20) + "\"");
      type(field.control, g);
      const std::string why = window->refusal(field.control);
      EXPECT_FALSE(why.empty());
      EXPECT_NE(text("ReasonsReadOut").find(why.substr(0, why.find('\n'))), std::string::npos);
      EXPECT_EQ(text("ExactPartsReadOut"), exact);
      for (const antenna::tuner::EditField& other : antenna::tuner::kWindowEditFields)
        if (other.control != field.control) {
          EXPECT_EQ(window->refusal(other.control), "") << other.control;
        }
    }
    type(field.control, kept);
    EXPECT_EQ(window->refusal(field.control), "") << field.control;
  }
  EXPECT_EQ(text("ReasonsReadOut"), "");
  EXPECT_TRUE(antenna::arithmeticIsClean());
}

// A field takes as many characters as a Qt field can hold, 32,767, not the
// control's own lower default (30,000 under wine), which cut a long paste
// short without a sign. (A paste itself is not tried here: the refusal quotes
// the whole text into the wrapping reasons read-out, which wine wraps in time
// that grows with the cube of an unbroken line's length.)
TEST_F(TunerWindowTest, EveryFieldTakesAsManyCharactersAsAQtField) {
  for (const antenna::tuner::EditField& field : antenna::tuner::kWindowEditFields) {
    EXPECT_EQ(SendMessageW(window->control(field.control), EM_GETLIMITTEXT, 0, 0), 32'767)
        << field.control;
  }
}

// The Language menu relabels the window and keeps what was chosen.
TEST_F(TunerWindowTest, TheLanguageMenuRelabelsAndKeepsTheChoices) {
  SendMessageW(window->control("PartSeriesChoice"), CB_SETCURSEL, 0, 0);
  HMENU languages = GetSubMenu(GetMenu(window->window()), 1);
  ASSERT_NE(languages, nullptr);
  SendMessageW(window->window(), WM_COMMAND, GetMenuItemID(languages, 0), 0);
  EXPECT_EQ(window->language(), ft::Language::kChinese);
  EXPECT_EQ(text("CoilTurnsLabel"), ft::text(ft::TextId::kTurnsCaption, ft::Language::kChinese));
  EXPECT_EQ(SendMessageW(window->control("PartSeriesChoice"), CB_GETCURSEL, 0, 0), 0);
  languages = GetSubMenu(GetMenu(window->window()), 1);
  SendMessageW(window->window(), WM_COMMAND, GetMenuItemID(languages, 1), 0);
  EXPECT_EQ(window->language(), ft::Language::kEnglish);
  EXPECT_EQ(text("CoilTurnsLabel"), ft::text(ft::TextId::kTurnsCaption, ft::Language::kEnglish));
}

}  // namespace
