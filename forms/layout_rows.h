#pragma once
// The rows of a layout table, free of any toolkit: the windows of both
// programs are described once, and the Qt builder (qt/controls/layout_table.h) and the
// Win32 builder (win32/controls/layout_table.h) each turn the same rows into their
// own controls.
//
//   constexpr ControlRow kRows[] = {
//     // name        kind                  left top  w    h   text        tab  container
//     {"Label22",    ControlKind::Label,    96,  32,  7,  13, "X",         kNoTab, "GroupBox1"},
//     {"Edit1",      ControlKind::Edit,     520, 24,  73, 21, "Edit1",     0},
//     {"GroupBox1",  ControlKind::GroupBox, 440, 48, 153, 81, "周长",       7},
//   };
//
// What every builder guarantees:
// - each control carries the row's name; geometry as given (edit fields are
//   21 px high whatever the row says; autosizing labels take their caption's
//   size at the row's left and top; a picture box shows the picture whose id
//   is its name, and one sized to its picture takes that picture's size);
// - z-order: labels and picture boxes lie beneath every other control of the
//   same parent; within each of the two groups a later row lies above an
//   earlier one (an overlapping later button lies above an earlier group box);
// - tab order: per parent by the rows' tab order; a container's own controls
//   follow the container itself; labels and picture boxes take no focus.
// A row naming a container that no earlier row created is a programming
// error: std::logic_error.
#include <cstdint>
#include <optional>

namespace antenna::forms {

enum class ControlKind {
  Label,             // one line of text painted on the parent
  PictureStretched,  // picture box, picture scaled to fill the box
  PictureAutoSize,   // picture box that takes its picture's size from the catalogue (rows say 0 x 0)
  PictureNatural,    // picture box, picture at its own size, clipped
  Edit,              // one-line edit field
  Button,            // push button
  BitButton,         // bitmap button without a glyph: looks and acts as a push button
  GroupBox,          // framed box with a title, holding radio buttons and more
  RadioButton,       // selecting one clears the others of its container
  Memo,              // multi-line text; the row's text holds its lines separated by '\n'
};

// Labels and picture boxes: painted on the parent, never focused.
constexpr bool isGraphicKind(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
    case ControlKind::PictureStretched:
    case ControlKind::PictureAutoSize:
    case ControlKind::PictureNatural:
      return true;
    default:
      return false;
  }
}

constexpr int kNoTab = -1;

// Every one-line edit field is this high, whatever its row says.
constexpr int kEditFieldHeight = 21;

// The most characters a one-line edit field holds; a longer paste keeps its
// start. It is the most a Qt field can hold at all, so both back ends stop
// at the same character: a Windows edit control's own default is lower
// (30,000 under wine) and is raised to it.
constexpr int kFieldTextLimit = 32767;

// Row flags.
enum : unsigned {
  kSelected = 1u << 0,           // radio button: selected at start
  kHidden = 1u << 1,             // not visible at start
  kVerticalScrollBar = 1u << 2,  // memo: a vertical scroll bar
};

// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

// The program's two typefaces. Each back end knows the faces behind them:
// the window face ("MS Sans Serif" where installed) and the Song-style face of
// the title banner (SimSun), each with the bundled fonts to fall back on.
enum class Typeface { Window, TitleBanner };

struct FontLook {
  Typeface face = Typeface::Window;
  int pixelSize = 11;
  bool bold = false;
  bool underline = false;
};

enum class Cursor { Arrow, PointingHand };

// The look of a label that does not simply use the window's font and colours.
struct LabelLook {
  std::optional<FontLook> font;      // nullopt: the parent's font
  std::optional<Rgb> colour;         // nullopt: window-text colour
  std::optional<Rgb> background;     // nullopt: transparent
  Cursor cursor = Cursor::Arrow;
  bool clickable = false;            // reports its clicks (link labels)
  bool autoSize = true;              // false: keeps the row's width and height
};

struct ControlRow {
  const char* name;
  ControlKind kind;
  int left;
  int top;
  int width;
  int height;
  const char* text = "";             // UTF-8 caption or start text
  int tabOrder = kNoTab;
  const char* container = nullptr;   // a group box created by an earlier row; nullptr: the parent
  unsigned flags = 0;
  const LabelLook* look = nullptr;   // labels only
};

// Which captions name a control for a screen reader, one row per control, in
// a table beside the layout rows that place them:
//   {"Edit1", "Label7"}                        Edit1 is named "有效圈数N:"
//   {"Edit16", "RadioButton1", "Label22"}      captions joined: "矩形 X"
//   {"Edit7", "Label13", nullptr, "Label24"}   "Rext=", described by its unit "R"
//   {"Label27", "Label29"}                     a value label keeps its value as
//                                              its name; the caption "理论值:"
//                                              becomes its description
// A caption is a label's or a button's text.
struct CaptionRow {
  const char* control;
  const char* caption;
  const char* moreCaption = nullptr;
  const char* unit = nullptr;
};

}  // namespace antenna::forms
