#pragma once
// Layout tables: window and page code declares its controls as one row each,
// in creation order, and buildLayout creates them.
//
//   constexpr ControlRow kRows[] = {
//     // name        kind                  left top  w    h   text        tab  container
//     {"Label22",    ControlKind::Label,    96,  32,  7,  13, "X",         kNoTab, "GroupBox1"},
//     {"Edit1",      ControlKind::Edit,     520, 24,  73, 21, "Edit1",     0},
//     {"GroupBox1",  ControlKind::GroupBox, 440, 48, 153, 81, "周长",       7},
//   };
//   buildLayout(page, kRows);
//   control<EditField>(page, "Edit1")->text() -> "Edit1"
//
// What the builder guarantees:
// - objectName = the row's name; geometry as given (edit fields are 21 px high
//   whatever the row says; autosizing labels take their caption's size at the
//   row's left and top; a picture box shows the picture whose id is its name,
//   and one sized to its picture takes that picture's size);
// - z-order: labels and picture boxes lie beneath every other control of the
//   same parent; within each of the two groups a later row lies above an
//   earlier one (an overlapping later button lies above an earlier group box);
// - tab order: per parent by the rows' tab order; a container's own controls
//   follow the container itself; labels and picture boxes take no focus.
// A row naming a container that no earlier row created is a programming
// error: std::logic_error.
#include <QFont>
#include <QRgb>
#include <QString>
#include <QWidget>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace antenna::ui {

enum class ControlKind {
  Label,             // FormLabel
  PictureStretched,  // PictureBox, picture scaled to fill the box
  PictureAutoSize,   // PictureBox that takes its picture's size from the catalogue (rows say 0 x 0)
  PictureNatural,    // PictureBox, picture at its own size, clipped
  Edit,              // EditField
  Button,            // PushButton
  BitButton,         // PushButton: a bitmap button without a glyph looks the same
  GroupBox,          // GroupBox
  RadioButton,       // RadioButton
  Memo,              // Memo; the row's text holds its lines separated by '\n'
};

constexpr int kNoTab = -1;

// Row flags.
enum : unsigned {
  kSelected = 1u << 0,           // radio button: selected at start
  kHidden = 1u << 1,             // not visible at start
  kVerticalScrollBar = 1u << 2,  // memo: a vertical scroll bar
};

// The look of a label that does not simply use the window's font and colours.
struct LabelLook {
  QFont (*font)() = nullptr;         // nullptr: inherit the parent's font
  std::optional<QRgb> colour;        // nullopt: window-text colour
  std::optional<QRgb> background;    // nullopt: transparent
  Qt::CursorShape cursor = Qt::ArrowCursor;
  bool clickable = false;            // emits FormLabel::clicked()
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

bool isGraphicKind(ControlKind kind);  // labels and picture boxes: painted on the parent

// Creates the rows' controls on `parent`, in row order. Returns the windowed
// controls in tab order (containers' controls after their container), the
// order in which they are chained for the Tab key.
std::vector<QWidget*> buildLayout(QWidget* parent, std::span<const ControlRow> rows);

// Chains focus in the given order (QWidget::setTabOrder pairwise).
void chainTabOrder(const std::vector<QWidget*>& order);

// The named control of type T under root. Missing or of another type: std::logic_error,
// so a misspelt name fails at once and not as a null pointer later.
template <class T>
T* control(const QObject* root, const char* name) {
  T* found = root->findChild<T*>(QString::fromUtf8(name));
  if (!found) throw std::logic_error(std::string("no control named ") + name);
  return found;
}

}  // namespace antenna::ui
