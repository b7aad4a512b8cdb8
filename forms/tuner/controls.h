#pragma once
// The tuner window's controls, one row each: the object name both back ends
// give the control (and tests and screen-reader checks find it by), what kind
// of control it is, its caption and the name a screen reader says. Where each
// stands is the arrangement's business (forms/tuner/window_arrangement.h).
//
//   {"CoilTurnsLabel", ControlKind::kLabel, TextId::kTurnsCaption, TextId::kTurnsCaption}
//   {"CoilTurnsEdit",  ControlKind::kEdit,  TextId::kNone,         TextId::kTurnsName}
//     -> the caption "N" beside an edit field a screen reader calls "圈数 N" / "Turns N".
#include <span>
#include <string_view>

#include "forms/tuner/text_ids.h"

namespace antenna::forms::tuner {

enum class ControlKind {
  kLabel,    // a caption painted on its parent
  kEdit,     // one-line number field
  kChoice,   // drop-down list of the items in kChoiceItems
  kButton,   // push button
  kCheck,    // check box; its caption is its text
  kReadOut,  // read-only text the user can select and copy; may wrap over lines
  kPlot,     // a chart drawn from a plot description; its text is its title
  kGroup,    // framed box with a title around other controls
};

// What the user types, picks or presses.
constexpr bool isInput(ControlKind kind) {
  return kind == ControlKind::kEdit || kind == ControlKind::kChoice ||
         kind == ControlKind::kButton || kind == ControlKind::kCheck;
}

// Read-outs and plots take the focus as inputs do, so a keyboard or
// screen-reader user reaches every result and moves a plot's cursor; labels
// and group frames only name what they stand beside.
constexpr bool takesFocus(ControlKind kind) {
  return isInput(kind) || kind == ControlKind::kReadOut || kind == ControlKind::kPlot;
}

struct ControlRow {
  std::string_view name;
  ControlKind kind;
  TextId text;            // caption, title or button text; kNone: the design gives the text
  TextId accessibleName;  // what a screen reader says the control is
};

extern const std::span<const ControlRow> kControls;

struct ChoiceItems {
  std::string_view control;
  std::span<const TextId> items;  // in the list's order; the design says which is selected
};

extern const std::span<const ChoiceItems> kChoiceItems;

// The row named `name`; nullptr when there is none.
const ControlRow* findControl(std::string_view name);

}  // namespace antenna::forms::tuner
