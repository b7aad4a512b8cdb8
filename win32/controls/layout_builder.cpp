/*
 * Turns rows of control descriptions into child windows on a panel and keeps a register of them by
 * name. buildLayout creates the children row by row, adds each row to a ControlSet, then arranges
 * the z-order in a second stage and returns the tab order. The caller hands that order to
 * appendFocusOrder, and moveFocus later walks it. Captions can be applied as accessible names only
 * once the controls they mention are registered, because both are looked up in the set. The set
 * also owns the fonts the controls draw with.
 */
#include "win32/controls/layout_builder.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "forms/tab_order.h"
#include "win32/controls/accessible_name.h"
#include "win32/controls/bundled_fonts.h"
#include "win32/controls/wide_text.h"

namespace antenna::win32 {

namespace {

std::wstring_view faceOf(forms::Typeface face) {
  return face == forms::Typeface::TitleBanner ? kTitleBannerFace : kWindowFace;
}

// The row's text as a window text: a memo's '\n' line breaks become CR LF.
std::wstring windowTextOf(const forms::ControlRow& row) {
  std::wstring text = wideFromUtf8(row.text != nullptr ? row.text : "");
  if (row.kind != forms::ControlKind::Memo) return text;
  std::wstring lines;
  // "a\nb" becomes a, CR, LF, b. A text that already held CR LF would get a second CR, so the rows
  // must use a bare '\n'.
  for (wchar_t c : text) {
    if (c == L'\n') lines += L'\r';
    lines += c;
  }
  return lines;
}

// Throws instead of returning null, so a null window further on can only mean a picture box. The
// height is passed apart from the row because edit fields use a fixed one. No child id is given,
// so notifications tell the controls apart by window handle only.
HWND createChild(DWORD exStyle, const wchar_t* cls, const std::wstring& text, DWORD style,
                 const forms::ControlRow& row, int height, HWND parent) {
  if ((row.flags & forms::kHidden) == 0) style |= WS_VISIBLE;
  HWND window = CreateWindowExW(exStyle, cls, text.c_str(), WS_CHILD | WS_CLIPSIBLINGS | style,
                                row.left, row.top, row.width, height, parent, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  if (window == nullptr) {
    throw std::runtime_error(std::string("cannot create control ") + row.name);
  }
  return window;
}

// One entry per row, pictures included, so an index into the rows is also an index into the placed
// list. The row pointer refers to the caller's table and is used only during the build.
struct Placed {
  const forms::ControlRow* row;
  HWND window;
  Panel* owner;
};

std::wstring classOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// The button type is a number in the low style bits, not a set of flags, so it is masked out and
// compared whole. A plain bit test would also match other button types that share a bit.
bool isRadioButton(HWND window) {
  return _wcsicmp(classOf(window).c_str(), WC_BUTTONW) == 0 &&
         (GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

bool isEdit(HWND window) { return _wcsicmp(classOf(window).c_str(), WC_EDITW) == 0; }

// SWP_NOZORDER is absent on purpose: with these flags SetWindowPos changes the z-order alone and
// ignores the zero position and size.
constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

// Rectangles that merely touch do not count: one ending at x = 100 and another starting at x = 100
// have an empty intersection.
bool overlap(HWND a, HWND b) {
  RECT ra, rb, common;
  GetWindowRect(a, &ra);
  GetWindowRect(b, &rb);
  return IntersectRect(&common, &ra, &rb) != FALSE;
}

}  // namespace

// WM_SETFONT leaves ownership of the font with the sender, so the set has to outlive every control
// still drawing with one of its fonts.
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
  if (e.window == nullptr) throw std::logic_error(std::string(name) + " is a picture box, no window");
  return e.window;
}

const forms::ControlRow& ControlSet::row(std::string_view name) const { return entry(name).row; }

Panel& ControlSet::panelOf(std::string_view name) const { return *entry(name).panel; }

bool ControlSet::contains(std::string_view name) const { return controls_.count(name) != 0; }

// A picture box is registered with a null window, which find() refuses while row() and panelOf()
// still answer. The row is copied member by member, so its container and look pointers still refer
// to the caller's table.
void ControlSet::add(const forms::ControlRow& row, HWND window, Panel& panel) {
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
  // A window outside the order starts just beyond one end, so the first step lands on the first
  // control going forwards (-1 to 0) or on the last going backwards (count to count - 1).
  int index = at == focus_.end() ? (backwards ? count : -1) : static_cast<int>(at - focus_.begin());
  for (int step = 0; step < count; ++step) {
    // Adding count before the second modulo keeps the index from going negative: with three
    // controls, backwards from 0 gives -1, then 2. After count steps the walk is back at the
    // starting control, which may therefore receive the focus again.
    index = ((backwards ? index - 1 : index + 1) % count + count) % count;
    HWND candidate = focus_[static_cast<std::size_t>(index)];
    // IsWindowVisible also looks at the parents, so a control on a hidden panel is skipped even if
    // it is not hidden itself.
    if (!IsWindowVisible(candidate) || !IsWindowEnabled(candidate)) continue;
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

// Every call creates a new font and keeps it until the set is destroyed; callers must not delete
// the handle.
HFONT ControlSet::font(const forms::FontLook& look, std::wstring_view sample) {
  HFONT font = createUiFont(faceOf(look.face), look.pixelSize, look.bold, look.underline, sample);
  fonts_.push_back(font);
  return font;
}

std::vector<HWND> buildLayout(Panel& panel, std::span<const forms::ControlRow> rows,
                              ControlSet& controls) {
  // Filled as group boxes are built, so a box's row must come before the rows that name it, within
  // the same call.
  std::map<std::string, Panel*, std::less<>> containers;
  std::vector<Placed> placed;
  placed.reserve(rows.size());
  const forms::ControlRow* previous = nullptr;
  for (const forms::ControlRow& row : rows) {
    Panel* owner = &panel;
    if (row.container != nullptr) {
      const auto found = containers.find(row.container);
      if (found == containers.end()) {
        throw std::logic_error(std::string("control ") + row.name + " names unknown container " +
                               row.container);
      }
      owner = found->second;
    }
    const HWND parent = owner->window();
    const std::wstring text = windowTextOf(row);
    const forms::FontLook windowFont{};
    HWND window = nullptr;
    switch (row.kind) {
      case forms::ControlKind::Label: {
        const forms::LabelLook look = row.look != nullptr ? *row.look : forms::LabelLook{};
        // Without SS_NOTIFY a static control lets mouse clicks pass through and reports none to
        // its parent.
        const DWORD notify = look.clickable ? SS_NOTIFY : 0;
        window = createChild(0, WC_STATICW, text, SS_OWNERDRAW | notify, row, row.height, parent);
        owner->adoptLabel(window, look, controls.font(look.font.value_or(windowFont), text));
        nameForScreenReaders(window, std::nullopt);
        break;
      }
      case forms::ControlKind::PictureStretched:
      case forms::ControlKind::PictureAutoSize:
      case forms::ControlKind::PictureNatural:
        owner->addPicture(row.name,
                          RECT{row.left, row.top, row.left + row.width, row.top + row.height},
                          row.kind, (row.flags & forms::kHidden) == 0);
        break;
      case forms::ControlKind::Edit:
        window = createChild(WS_EX_CLIENTEDGE, WC_EDITW, text,
                             WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, row, forms::kEditFieldHeight,
                             parent);
        break;
      case forms::ControlKind::Button:
      case forms::ControlKind::BitButton:
        window = createChild(0, WC_BUTTONW, text, WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, row,
                             row.height, parent);
        break;
      case forms::ControlKind::RadioButton: {
        // Windows groups auto radio buttons from one WS_GROUP to the next:
        // a run of radio rows in one container is one group.
        const bool continuesRun = previous != nullptr &&
                                  previous->kind == forms::ControlKind::RadioButton &&
                                  previous->container == row.container;
        window = createChild(0, WC_BUTTONW, text,
                             WS_TABSTOP | BS_AUTORADIOBUTTON | (continuesRun ? 0 : WS_GROUP), row,
                             row.height, parent);
        SendMessageW(window, BM_SETCHECK, (row.flags & forms::kSelected) ? BST_CHECKED : BST_UNCHECKED,
                     0);
        break;
      }
      case forms::ControlKind::GroupBox: {
        Panel* box = Panel::create(
            parent, RECT{row.left, row.top, row.left + row.width, row.top + row.height},
            wideFromUtf8(row.name));
        if (row.flags & forms::kHidden) ShowWindow(box->window(), SW_HIDE);
        // The frame is a child of the box's panel, so it sits at that panel's origin. Its flags
        // are cleared because hiding is done on the panel, and showing the panel again then brings
        // the frame back with it.
        forms::ControlRow frame = row;
        frame.left = 0;
        frame.top = 0;
        frame.flags = 0;
        // The frame covers the whole box but draws only its lines and title;
        // transparent, it is left out of the box panel's clipping, so the
        // panel paints the ground inside it (else what lay there before
        // stays, black when the window has just grown).
        HWND frameWindow = createChild(WS_EX_TRANSPARENT, WC_BUTTONW, text,
                                       BS_GROUPBOX | WS_GROUP, frame, row.height, box->window());
        SendMessageW(frameWindow, WM_SETFONT,
                     reinterpret_cast<WPARAM>(controls.font(windowFont, text)), FALSE);
        containers[row.name] = box;
        window = box->window();
        break;
      }
      case forms::ControlKind::Memo: {
        const DWORD scroll = (row.flags & forms::kVerticalScrollBar) ? WS_VSCROLL : 0;
        window = createChild(WS_EX_CLIENTEDGE, WC_EDITW, text,
                             WS_TABSTOP | WS_GROUP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL |
                                 scroll,
                             row, row.height, parent);
        break;
      }
    }
    // Labels got their font through adoptLabel, and a group box's font went to its frame, since
    // the window here is only the panel.
    if (window != nullptr && row.kind != forms::ControlKind::Label &&
        row.kind != forms::ControlKind::GroupBox) {
      SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(controls.font(windowFont, text)),
                   FALSE);
    }
    controls.add(row, window, *owner);
    placed.push_back({&row, window, owner});
    previous = &row;
  }

  // Windowed controls in row order from the top down, as Windows expects
  // of dialog controls (radio buttons group from one WS_GROUP control down
  // the z-order); then each later control that overlaps an earlier one is
  // lifted right above it (Button1 over GroupBox1's edge).
  for (const Placed& p : placed) {
    if (p.window != nullptr && !forms::isGraphicKind(p.row->kind)) {
      // Sending each to the bottom in turn leaves the first row on top: A, B, C end up in that
      // order.
      SetWindowPos(p.window, HWND_BOTTOM, 0, 0, 0, 0, kKeepPlace);
    }
  }
  for (std::size_t later = 0; later < placed.size(); ++later) {
    const Placed& top = placed[later];
    if (top.window == nullptr || forms::isGraphicKind(top.row->kind)) continue;
    for (std::size_t earlier = 0; earlier < later; ++earlier) {
      const Placed& under = placed[earlier];
      // Z-order exists only among siblings, so controls on different panels are not compared.
      if (under.window == nullptr || forms::isGraphicKind(under.row->kind) || under.owner != top.owner) {
        continue;
      }
      if (overlap(under.window, top.window)) {
        // SetWindowPos places a window below the one it is given, so the neighbour above the
        // covered control is passed. With A, B, C from the top and C overlapping B, C goes in
        // after A, giving A, C, B. No neighbour means the covered control is topmost, hence
        // HWND_TOP.
        HWND above = GetWindow(under.window, GW_HWNDPREV);
        if (above != top.window) {
          SetWindowPos(top.window, above != nullptr ? above : HWND_TOP, 0, 0, 0, 0, kKeepPlace);
        }
      }
    }
  }
  // The labels beneath every windowed control, lowered from the last to the
  // first so that a later label still lies above an earlier one.
  for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
    if (it->window != nullptr && forms::isGraphicKind(it->row->kind)) {
      SetWindowPos(it->window, HWND_BOTTOM, 0, 0, 0, 0, kKeepPlace);
    }
  }
  // A group box's frame beneath everything in the box.
  for (const Placed& p : placed) {
    if (p.row->kind == forms::ControlKind::GroupBox) {
      // Finds the first button from the top. That is the frame: it is not in the placed list, so
      // the passes above moved the box's other controls below it. This step must therefore stay
      // last.
      HWND frame = FindWindowExW(p.window, nullptr, WC_BUTTONW, nullptr);
      SetWindowPos(frame, HWND_BOTTOM, 0, 0, 0, 0, kKeepPlace);
    }
  }

  std::vector<HWND> order;
  for (std::size_t i : forms::tabOrder(rows)) {
    // A group box itself takes no focus; its controls follow in its place.
    if (placed[i].row->kind != forms::ControlKind::GroupBox) order.push_back(placed[i].window);
  }
  return order;
}

std::string controlText(HWND control) {
  const int length = GetWindowTextLengthW(control);
  std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
  // The reported length may exceed the real one, so the string is cut to the number of characters
  // actually copied.
  wide.resize(static_cast<std::size_t>(GetWindowTextW(control, wide.data(), length + 1)));
  // WideCharToMultiByte fails for a length of zero, so empty text returns early.
  if (wide.empty()) return {};
  // The first call only measures: "有效圈数N:" is 6 UTF-16 units but 14 UTF-8 bytes.
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                        nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), bytes,
                      nullptr, nullptr);
  return utf8;
}

// Unlike windowTextOf this adds no CR before '\n', so text for a memo must already contain CR LF.
void setControlText(HWND control, std::string_view utf8) {
  SetWindowTextW(control, wideFromUtf8(utf8).c_str());
}

void nameByCaptions(const ControlSet& controls, std::span<const forms::CaptionRow> captions) {
  for (const forms::CaptionRow& row : captions) {
    // A label keeps its own text as its name (a value label reads its
    // value); the caption table only names the other controls.
    if (controls.row(row.control).kind == forms::ControlKind::Label) continue;
    // Read from the window because the registered row no longer holds its text. The name is a
    // snapshot and does not follow later changes to the caption.
    std::string caption = controlText(controls.find(row.caption));
    if (row.moreCaption) caption += ' ' + controlText(controls.find(row.moreCaption));
    nameForScreenReaders(controls.find(row.control), wideFromUtf8(caption));
  }
}

}  // namespace antenna::win32
