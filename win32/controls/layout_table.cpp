#include "win32/controls/layout_table.h"

#include <commctrl.h>

#include <map>
#include <stdexcept>

#include "forms/tab_order.h"
#include "win32/controls/accessible_name.h"
#include "win32/controls/wide_text.h"

namespace antenna::win32 {

namespace {

// The row's text as a window text: a memo's '\n' line breaks become CR LF.
std::wstring windowTextOf(const forms::ControlRow& row) {
  std::wstring text = wideFromUtf8(row.text != nullptr ? row.text : "");
  if (row.kind != forms::ControlKind::Memo) return text;
  std::wstring lines;
  for (wchar_t c : text) {
    if (c == L'\n') lines += L'\r';
    lines += c;
  }
  return lines;
}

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

struct Placed {
  const forms::ControlRow* row;
  HWND window;
  Panel* owner;
};

constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

bool overlap(HWND a, HWND b) {
  RECT ra, rb, common;
  GetWindowRect(a, &ra);
  GetWindowRect(b, &rb);
  return IntersectRect(&common, &ra, &rb) != FALSE;
}

}  // namespace

std::vector<HWND> buildLayout(Panel& panel, std::span<const forms::ControlRow> rows,
                              ControlSet& controls) {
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
        const DWORD notify = look.clickable ? SS_NOTIFY : 0;
        window = createChild(0, WC_STATICW, text, SS_OWNERDRAW | notify, row, row.height, parent);
        // Drawn without the font's underline: the label rules its caption
        // itself, once, below the lowest ink (see Panel::drawLabel).
        forms::FontLook drawn = look.font.value_or(windowFont);
        drawn.underline = false;
        owner->adoptLabel(window, look, controls.font(drawn, text));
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
        // The control's own limit cuts a long paste shorter than the Qt
        // field does, without a sign.
        SendMessageW(window, EM_SETLIMITTEXT, forms::kFieldTextLimit, 0);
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
        SendMessageW(window, BM_SETCHECK,
                     (row.flags & forms::kSelected) ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
      }
      case forms::ControlKind::GroupBox: {
        Panel* box = Panel::create(
            parent, RECT{row.left, row.top, row.left + row.width, row.top + row.height},
            wideFromUtf8(row.name));
        if (row.flags & forms::kHidden) ShowWindow(box->window(), SW_HIDE);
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
      SetWindowPos(p.window, HWND_BOTTOM, 0, 0, 0, 0, kKeepPlace);
    }
  }
  for (std::size_t later = 0; later < placed.size(); ++later) {
    const Placed& top = placed[later];
    if (top.window == nullptr || forms::isGraphicKind(top.row->kind)) continue;
    for (std::size_t earlier = 0; earlier < later; ++earlier) {
      const Placed& under = placed[earlier];
      if (under.window == nullptr || forms::isGraphicKind(under.row->kind) ||
          under.owner != top.owner) {
        continue;
      }
      if (overlap(under.window, top.window)) {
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

}  // namespace antenna::win32
