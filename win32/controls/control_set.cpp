/*
 * Keeps a window's controls in a map by name, with separate lists for row order, Tab order and the
 * fonts created. Lookups by name go through one checked accessor that throws std::logic_error for
 * an unknown name. Focus movement works on the window handles alone, asking Windows for each one's
 * class and state at the moment of the key press.
 */
#include "win32/controls/control_set.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "win32/controls/bundled_fonts.h"

namespace antenna::win32 {

namespace {

std::wstring_view faceOf(forms::Typeface face) {
  return face == forms::Typeface::TitleBanner ? kTitleBannerFace : kWindowFace;
}

std::wstring classOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// The button type is a number within the style bits, not a flag, so it is masked out and compared
// whole.
bool isRadioButton(HWND window) {
  return _wcsicmp(classOf(window).c_str(), WC_BUTTONW) == 0 &&
         (GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

bool isEdit(HWND window) { return _wcsicmp(classOf(window).c_str(), WC_EDITW) == 0; }

}  // namespace

// The windows using these fonts must be gone first; FormWindow's destructor destroys its window
// before its ControlSet member goes.
ControlSet::~ControlSet() {
  for (HFONT font : fonts_) DeleteObject(font);
}

const ControlSet::Entry& ControlSet::entry(std::string_view name) const {
  const auto found = controls_.find(name);
  if (found == controls_.end()) throw std::logic_error("no control named " + std::string(name));
  return found->second;
}

HWND ControlSet::find(std::string_view name) const {
  const Entry& e = entry(name);
  if (e.window == nullptr)
    throw std::logic_error(std::string(name) + " is a picture box, no window");
  return e.window;
}

const forms::ControlRow& ControlSet::row(std::string_view name) const { return entry(name).row; }

Panel& ControlSet::panelOf(std::string_view name) const { return *entry(name).panel; }

bool ControlSet::contains(std::string_view name) const { return controls_.count(name) != 0; }

void ControlSet::add(const forms::ControlRow& row, HWND window, Panel& panel) {
  // emplace leaves an existing entry untouched, so a duplicate name throws before order_ changes.
  const auto [slot, fresh] = controls_.emplace(row.name, Entry{row, window, &panel});
  if (!fresh) throw std::logic_error(std::string("two controls named ") + row.name);
  // The text may live no longer than the build; the control holds its own.
  slot->second.row.text = "";
  order_.emplace_back(row.name);
}

void ControlSet::appendFocusOrder(const std::vector<HWND>& windows) {
  focus_.insert(focus_.end(), windows.begin(), windows.end());
}

bool ControlSet::moveFocus(HWND from, bool backwards) {
  const int count = static_cast<int>(focus_.size());
  if (count == 0) return false;
  const auto at = std::find(focus_.begin(), focus_.end(), from);
  // A window outside the list starts just beyond an end: with three entries, forwards goes -1 to
  // 0, backwards 3 to 2.
  int index = at == focus_.end() ? (backwards ? count : -1) : static_cast<int>(at - focus_.begin());
  for (int step = 0; step < count; ++step) {
    // Adding count keeps the remainder from going negative: backwards from 0 of 3 gives -1, then
    // 2.
    index = ((backwards ? index - 1 : index + 1) % count + count) % count;
    HWND candidate = focus_[static_cast<std::size_t>(index)];
    if (!IsWindowVisible(candidate) || !IsWindowEnabled(candidate)) continue;
    // Skipping unselected radio buttons makes a group one Tab stop; arrow keys move within it.
    if (isRadioButton(candidate) && SendMessageW(candidate, BM_GETCHECK, 0, 0) != BST_CHECKED) {
      continue;
    }
    SetFocus(candidate);
    // A field entered by the Tab key shows its whole text selected.
    if (isEdit(candidate)) SendMessageW(candidate, EM_SETSEL, 0, -1);
    return true;
  }
  return false;
}

// Every call creates another font, held until the set is destroyed.
HFONT ControlSet::font(const forms::FontLook& look, std::wstring_view sample) {
  HFONT font = createUiFont(faceOf(look.face), look.pixelSize, look.bold, look.underline, sample);
  fonts_.push_back(font);
  return font;
}

}  // namespace antenna::win32
