/*
 * Holds the calculator's four pages as constant tables and hands them out per program. Three pages
 * are the same in both programs; the summary page is one marked table, filtered by belongsTo when
 * its rows or captions are asked for. Controls, captions and button handlers refer to each other
 * by control name alone, so a renamed control has to be renamed in every table that mentions it. A
 * page index means the same page in the tab captions, the rows and the caption rows.
 */
#include "forms/calculator_page_tables.h"

#include <stdexcept>

namespace antenna::forms {
namespace {

using K = ControlKind;

// In page index order, matching the cases of calculatorPageRows. A missing entry would still
// compile and leave a null caption, whereas one too many is a compile error.
constexpr const char* kCaptions[kCalculatorPageCount] = {
    "天线设计要求",
    "天线等效参数测量和计算",
    "50R匹配电路参数计算",
    "汇总分析核对计算",
};

// Result fields and value labels start with their own name as placeholder
// text; FormCreate then writes the start texts over some of them.

constexpr ControlRow kRequirementsPage[] = {
    // name      kind                  left  top  width height text
    {"Image1", K::PictureStretched, 8, 8, 369, 305},
    {"Label2", K::Label, 408, 208, 90, 13, "Lant=200~1500nH"},
    {"Label3", K::Label, 408, 224, 71, 13, "Cant=10~40pF"},
    {"Label4", K::Label, 408, 240, 74, 13, "Rant=0.3~1.2R"},
    {"Image3", K::PictureStretched, 384, 8, 233, 177},
    {"Label5", K::Label, 408, 264, 154, 13, "线宽相等，间距等于线宽"},
};

// Tab numbers run from 0 to 9 on the page and start again at 0 inside GroupBox1, so the two
// sequences do not clash. Children of the group box are placed from its corner: Edit15 at (48, 24)
// in a box at (440, 48) lands at (488, 72) of the page. Button1 spans x 584 to 609 while the box
// ends at 593, so the two overlap by 9 pixels, and Button1's row has to stay after the box's.
constexpr ControlRow kCoilPage[] = {
    // name            kind                left  top  width height text                  tab   container
    {"Label6", K::Label, 32, 24, 188, 13, "可以使用LCR电桥测量参数(LCR)"},
    {"Image2", K::PictureNatural, 24, 160, 393, 137},
    {"Label7", K::Label, 440, 24, 67, 13, "有效圈数N:"},
    {"Label8", K::Label, 440, 144, 75, 13, "1圈周长l(mm):"},
    {"Label9", K::Label, 448, 168, 61, 13, "线宽D(mm):"},
    {"Label10", K::Label, 464, 264, 46, 13, "Rant(R):="},
    {"Label11", K::Label, 464, 288, 50, 13, "Lant(nH):="},
    {"Label12", K::Label, 448, 192, 50, 13, "铜厚(mm)"},
    {"Image7", K::PictureNatural, 24, 40, 257, 105},
    {"Edit1", K::Edit, 520, 24, 73, 21, "Edit1", 0},
    {"Edit2", K::Edit, 520, 136, 73, 21, "Edit2", 1},
    {"Edit3", K::Edit, 520, 160, 73, 21, "Edit3", 2},
    {"Button2", K::Button, 448, 224, 153, 33, "计算参数", 3},
    {"Edit4", K::Edit, 520, 184, 73, 21, "Edit4", 4},
    {"Edit5", K::Edit, 528, 264, 65, 21, "Edit5", 5},
    {"Edit6", K::Edit, 528, 288, 65, 21, "Edit6", 6},
    {"GroupBox1", K::GroupBox, 440, 48, 153, 81, "周长", 7},
    // A narrow, tall button over the group box's right edge, above it.
    {"Button1", K::Button, 584, 72, 25, 49, "计算周长", 8},
    {"Memo1", K::Memo, 288, 40, 129, 105, "参数说明:\n1.方形线圈K=1.47\n2.圆型线圈K=1.07", 9},
    // Inside GroupBox1, from its top-left corner.
    {"Label22", K::Label, 96, 32, 7, 13, "X", kNoTab, "GroupBox1"},
    {"Label23", K::Label, 56, 48, 28, 13, "直径", kNoTab, "GroupBox1"},
    {"RadioButton1", K::RadioButton, 8, 24, 49, 17, "矩形", 0, "GroupBox1", kSelected},
    {"RadioButton2", K::RadioButton, 8, 48, 49, 17, "圆型", 1, "GroupBox1"},
    {"Edit15", K::Edit, 48, 24, 49, 21, "Edit15", 2, "GroupBox1"},
    {"Edit16", K::Edit, 104, 24, 33, 21, "Edit16", 3, "GroupBox1"},
    {"Edit17", K::Edit, 80, 48, 57, 21, "Edit17", 4, "GroupBox1"},
};

// The caption a user reads beside each field. The rectangle's sides have
// none of their own: the radio button's "矩形" and the "X" between them.
constexpr CaptionRow kCoilPageCaptions[] = {
    // field     caption         more
    {"Edit1", "Label7"},
    {"Edit2", "Label8"},
    {"Edit3", "Label9"},
    {"Edit4", "Label12"},
    {"Edit5", "Label10"},
    {"Edit6", "Label11"},
    {"Edit15", "RadioButton1"},
    {"Edit16", "RadioButton1", "Label22"},
    {"Edit17", "Label23"},
};

// BitBtn1 has tab number 0, so the keyboard reaches the button before the three fields. The fields
// end at x = 400 + 81 = 481, which leaves 7 pixels before the unit labels at 488.
constexpr ControlRow kMatchingPage[] = {
    // name      kind                  left  top  width height text       tab
    {"Image4", K::PictureStretched, 312, 16, 201, 145},
    {"Image5", K::PictureStretched, 8, 16, 289, 281},
    {"Label13", K::Label, 344, 176, 28, 13, "Rext="},
    {"Label14", K::Label, 344, 192, 18, 13, "Cs="},
    {"Label15", K::Label, 344, 216, 19, 13, "Cp="},
    {"Label24", K::Label, 488, 184, 8, 13, "R"},
    {"Label25", K::Label, 488, 200, 12, 13, "pF"},
    {"Label26", K::Label, 488, 224, 12, 13, "pF"},
    {"BitBtn1", K::BitButton, 392, 256, 97, 41, "计算参数", 0},
    {"Edit7", K::Edit, 400, 176, 81, 21, "Edit7", 1},
    {"Edit8", K::Edit, 400, 200, 81, 21, "Edit8", 2},
    {"Edit9", K::Edit, 400, 224, 81, 21, "Edit9", 3},
};

// Each field between its caption and its unit.
constexpr CaptionRow kMatchingPageCaptions[] = {
    // field    caption    more     unit
    {"Edit7", "Label13", nullptr, "Label24"},
    {"Edit8", "Label14", nullptr, "Label25"},
    {"Edit9", "Label15", nullptr, "Label26"},
};

// The summary page: rows marked for one program only are the layout
// differences; a row absent from a program's list is a control it lacks.
enum class In { Both, Design, Compact };
// A control's layout row together with the program or programs that show it. The mark serves the
// filtering only; callers receive the bare row.
struct SummaryRow {
  In in;
  ControlRow row;
};

// A control that differs between the programs has two rows under one name, one marked Design and
// one Compact: Label16 stands at top 77 in the first and 80 in the second. Moving it in both
// programs means changing both rows. No name may pass the filter twice for one program, or lookups
// by name become ambiguous. The filter leaves 22 rows for the design tool and 16 for the compact
// calculator, with tab numbers 0 to 8 and 0 to 7, free of gaps in both.
constexpr SummaryRow kSummaryPage[] = {
    //  in          name       kind                left  top  width height text                    tab
    {In::Both, {"Image6", K::PictureNatural, 8, 16, 465, 257}},
    {In::Design, {"Label16", K::Label, 480, 77, 47, 13, "Lant(nH)="}},
    {In::Compact, {"Label16", K::Label, 480, 80, 47, 13, "Lant(nH)="}},
    {In::Both, {"Label17", K::Label, 480, 56, 43, 13, "Rant(R)="}},
    {In::Design, {"Label18", K::Label, 480, 110, 70, 13, "(Re1||Re2)(R)="}},
    {In::Compact, {"Label18", K::Label, 480, 104, 70, 13, "(Re1||Re2)(R)="}},
    {In::Both, {"Label19", K::Label, 480, 152, 72, 13, "(Cp1||Cp2)(pF)="}},
    {In::Design, {"Label20", K::Label, 480, 131, 70, 13, "(Cs1||Cs2)(pF)="}},
    {In::Compact, {"Label20", K::Label, 480, 128, 70, 13, "(Cs1||Cs2)(pF)="}},
    {In::Design, {"Label27", K::Label, 338, 288, 38, 13, "Label27"}},
    {In::Compact, {"Label27", K::Label, 520, 208, 38, 13, "Label27"}},
    {In::Design, {"Label28", K::Label, 168, 288, 102, 13, "Wr * Lant /(Rant+Re)"}},
    {In::Compact, {"Label28", K::Label, 496, 224, 76, 13, "Wr * Lant /Rant"}},
    {In::Design, {"Label29", K::Label, 283, 288, 45, 13, "理论值:"}},
    {In::Design, {"Label31", K::Label, 488, 216, 43, 13, "Fr(MHz)="}},
    {In::Design, {"Label32", K::Label, 480, 240, 59, 13, "频率误差:"}},
    {In::Design, {"Label33", K::Label, 552, 240, 38, 13, "Label33"}},
    {In::Design, {"Label34", K::Label, 544, 216, 38, 13, "Label34"}},
    {In::Both, {"Edit10", K::Edit, 558, 48, 44, 21, "Edit10", 0}},
    {In::Design, {"Edit11", K::Edit, 558, 69, 44, 21, "Edit11", 1}},
    {In::Compact, {"Edit11", K::Edit, 558, 72, 44, 21, "Edit11", 1}},
    {In::Design, {"Edit12", K::Edit, 558, 102, 44, 21, "Edit12", 2}},
    {In::Compact, {"Edit12", K::Edit, 558, 96, 44, 21, "Edit12", 2}},
    {In::Design, {"Edit13", K::Edit, 558, 123, 44, 21, "Edit13", 3}},
    {In::Compact, {"Edit13", K::Edit, 558, 120, 44, 21, "Edit13", 3}},
    {In::Both, {"Edit14", K::Edit, 558, 144, 44, 21, "Edit14", 4}},
    {In::Design, {"Button3", K::Button, 504, 280, 97, 25, "Q值估算", 5}},
    {In::Compact, {"Button3", K::Button, 504, 176, 97, 25, "Q值估算", 5}},
    {In::Design, {"Button4", K::Button, 8, 280, 97, 25, "保存到文件中", 6}},
    {In::Compact, {"Button4", K::Button, 504, 248, 97, 25, "保存到文件中", 6}},
    {In::Both, {"Button5", K::Button, 496, 16, 97, 25, "获取参数结果", 7}},
    {In::Design, {"Button6", K::Button, 504, 184, 89, 25, "谐振频率计算", 8}},
};

// The same marking for caption rows. Both names in a row must belong to controls that the marked
// program has: Label29 exists in the design tool only, so the compact calculator's Label27 is
// captioned by Label28 instead.
struct SummaryCaption {
  In in;
  CaptionRow row;
};

// The value labels keep their value as their name and take their caption as
// description; the compact calculator's Q stands over its formula instead of
// beside "理论值:".
constexpr SummaryCaption kSummaryPageCaptions[] = {
    //  in          named       caption
    {In::Both, {"Edit10", "Label17"}},
    {In::Both, {"Edit11", "Label16"}},
    {In::Both, {"Edit12", "Label18"}},
    {In::Both, {"Edit13", "Label20"}},
    {In::Both, {"Edit14", "Label19"}},
    {In::Design, {"Label34", "Label31"}},
    {In::Design, {"Label33", "Label32"}},
    {In::Design, {"Label27", "Label29"}},
    {In::Compact, {"Label27", "Label28"}},
};

// For a row marked for one program, the two comparisons must agree: Compact with the compact
// calculator is false == false, so it belongs; Design with the compact calculator is true ==
// false, so it does not. A program other than DesignTool counts as compact, so a third one would
// silently get the compact rows.
bool belongsTo(In in, Program program) {
  return in == In::Both || (in == In::Design) == (program == Program::DesignTool);
}

// Member function pointers rather than bound calls, so the table stays constant and whoever
// connects the buttons supplies the CalculatorButtons object.
constexpr ButtonHandler kDesignToolHandlers[] = {
    {"Button1", &CalculatorButtons::Button1Click}, {"Button2", &CalculatorButtons::Button2Click},
    {"BitBtn1", &CalculatorButtons::BitBtn1Click}, {"Button5", &CalculatorButtons::Button5Click},
    {"Button6", &CalculatorButtons::Button6Click}, {"Button3", &CalculatorButtons::Button3Click},
};
// Button6 is left out because the compact summary page has no such control to connect.
constexpr ButtonHandler kCompactHandlers[] = {
    {"Button1", &CalculatorButtons::Button1Click}, {"Button2", &CalculatorButtons::Button2Click},
    {"BitBtn1", &CalculatorButtons::BitBtn1Click}, {"Button5", &CalculatorButtons::Button5Click},
    {"Button3", &CalculatorButtons::Button3Click},
};

}  // namespace

// Returns a view of six or five entries. The arrays have static storage, so the span stays valid
// for the whole run and needs no copy.
std::span<const ButtonHandler> calculatorButtonHandlers(Program program) {
  if (program == Program::DesignTool) return kDesignToolHandlers;
  return kCompactHandlers;
}

// Entry i is the tab text for the rows that calculatorPageRows returns for index i.
std::span<const char* const> calculatorPageCaptions() { return kCaptions; }

// Returns the rows by value, because the summary page has to be assembled for the program while
// the other pages are plain copies of their tables. For indexes 0 to 2 the program makes no
// difference. A new page needs a case here and in calculatorPageCaptionRows, besides its tab
// caption.
std::vector<ControlRow> calculatorPageRows(Program program, int index) {
  switch (index) {
    case 0:
      return {std::begin(kRequirementsPage), std::end(kRequirementsPage)};
    case 1:
      return {std::begin(kCoilPage), std::end(kCoilPage)};
    case 2:
      return {std::begin(kMatchingPage), std::end(kMatchingPage)};
    case 3: {
      std::vector<ControlRow> rows;
      // Filtering keeps the table's order, so the rows reach the layout in the sequence written
      // above.
      for (const SummaryRow& r : kSummaryPage) {
        if (belongsTo(r.in, program)) rows.push_back(r.row);
      }
      return rows;
    }
    default:
      // Reached for a negative index or one from 4 on; a wrong index is reported instead of
      // yielding an empty page.
      throw std::out_of_range("calculator page index");
  }
}

// Takes the same indexes as calculatorPageRows, and the names in its rows refer to controls in
// that function's result for the same program and index. The summary page yields eight rows for
// the design tool and six for the compact calculator.
std::vector<CaptionRow> calculatorPageCaptionRows(Program program, int index) {
  switch (index) {
    case 0:
      // The requirements page holds just pictures and labels, so there is no field to caption; an
      // empty list is a valid answer here, not an error.
      return {};
    case 1:
      return {std::begin(kCoilPageCaptions), std::end(kCoilPageCaptions)};
    case 2:
      return {std::begin(kMatchingPageCaptions), std::end(kMatchingPageCaptions)};
    case 3: {
      std::vector<CaptionRow> rows;
      for (const SummaryCaption& c : kSummaryPageCaptions) {
        if (belongsTo(c.in, program)) rows.push_back(c.row);
      }
      return rows;
    }
    default:
      throw std::out_of_range("calculator page index");
  }
}

}  // namespace antenna::forms
