#include "win32/tuner_window.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <stdexcept>

#include "core/arithmetic_environment.h"
#include "forms/layout_rows.h"
#include "forms/tuner/controls.h"
#include "forms/tuner/placement.h"
#include "forms/tuner/tab_order.h"
#include "forms/tuner/texts.h"
#include "forms/tuner/window_arrangement.h"
#include "win32/controls/accessible_name.h"
#include "win32/controls/bundled_fonts.h"
#include "win32/controls/handler_guard.h"
#include "win32/controls/message_loop.h"
#include "win32/controls/regional_settings.h"
#include "win32/controls/wide_text.h"
#include "win32/plot_painter.h"

namespace antenna::win32 {

namespace ft = forms::tuner;

namespace {

constexpr wchar_t kTunerClass[] = L"AntennaTunerWindow";
// No WS_CLIPCHILDREN: a group box paints only its frame and caption, so the
// window's own background must be painted beneath it.
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;
constexpr int kFirstControlId = 100;

std::wstring wideText(ft::TextId id, ft::Language language) {
  return wideFromUtf8(ft::text(id, language));
}

const ft::ChoiceItems* choiceItemsOf(std::string_view control) {
  for (const ft::ChoiceItems& c : ft::kChoiceItems)
    if (c.control == control) return &c;
  return nullptr;
}

ft::Language userLanguage() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) == 0) return ft::Language::kEnglish;
  return ft::languageFromLocaleName(utf8FromWide(name));
}

SIZE outerSize(int clientWidth, int clientHeight) {
  RECT outer{0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&outer, kStyle, TRUE, 0);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

}  // namespace

TunerWindow::TunerWindow() : language_(userLanguage()), arrangement_(ft::tunerArrangement()) {
  static const ATOM atom = [] {
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof(cls);
    cls.lpfnWndProc = &TunerWindow::procedure;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cls.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    cls.lpszClassName = kTunerClass;
    return RegisterClassExW(&cls);
  }();
  (void)atom;
  registerBundledFonts();
  startPlotDrawing();
  refusedBrush_ = CreateSolidBrush(RGB(255, 222, 222));

  const ft::Size minimum = ft::minimumSize(arrangement_);
  const SIZE outer = outerSize(std::max(minimum.width_px, ft::kClientAreaAt800x600.width_px),
                               std::max(minimum.height_px, ft::kClientAreaAt800x600.height_px));
  window_ = CreateWindowExW(0, kTunerClass, L"", kStyle, CW_USEDEFAULT, CW_USEDEFAULT, outer.cx,
                            outer.cy, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (window_ == nullptr) throw std::runtime_error("cannot create the tuner window");
  document_.setLanguage(language_);
  buildMenu();
  buildControls();
  applyTexts();
  setStartTexts();
  placeControls();
  recompute();
  DragAcceptFiles(window_, TRUE);
  // Arrow and page keys and the wheel on the parts step the part under the caret or mouse.
  SetWindowSubclass(control("StandardPartsReadOut"), &TunerWindow::partsProcedure, 1,
                    reinterpret_cast<DWORD_PTR>(this));
  // Windows starts threads at 53-bit precision, and creating windows may load
  // code that changes the x87 settings: the calculations' settings come back.
  if (!arithmeticIsClean()) establishArithmetic();
}

TunerWindow::~TunerWindow() {
  if (window_ != nullptr && IsWindow(window_)) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  for (const auto& [face, font] : fonts_) DeleteObject(font);
  if (refusedBrush_ != nullptr) DeleteObject(refusedBrush_);
}

void TunerWindow::buildControls() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  int id = kFirstControlId;
  for (const ft::ControlRow& row : ft::kControls) {
    HWND w = nullptr;
    const HMENU menuId = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++));
    const DWORD child = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    switch (row.kind) {
      case ft::ControlKind::kLabel:
        w = CreateWindowExW(0, L"STATIC", L"", child | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0, window_,
                            menuId, instance, nullptr);
        break;
      case ft::ControlKind::kEdit:
        w = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", child | WS_TABSTOP | ES_AUTOHSCROLL, 0,
                            0, 0, 0, window_, menuId, instance, nullptr);
        // As much as a Qt field holds: the control's own limit is lower.
        if (w != nullptr) SendMessageW(w, EM_SETLIMITTEXT, forms::kFieldTextLimit, 0);
        break;
      case ft::ControlKind::kChoice:
        w = CreateWindowExW(0, L"COMBOBOX", L"", child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
                            0, 0, 0, 0, window_, menuId, instance, nullptr);
        break;
      case ft::ControlKind::kButton:
        w = CreateWindowExW(0, L"BUTTON", L"", child | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0,
                            window_, menuId, instance, nullptr);
        break;
      case ft::ControlKind::kCheck:
        w = CreateWindowExW(0, L"BUTTON", L"", child | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 0, 0, 0,
                            window_, menuId, instance, nullptr);
        break;
      case ft::ControlKind::kReadOut: {
        // A read-out the user can select and copy from and reach with Tab:
        // one line, or a box of wrapped lines when the arrangement gives it more.
        const bool multiLine = ft::spansLines(arrangement_, row.name);
        const DWORD style =
            child | WS_TABSTOP | ES_READONLY |
            (multiLine ? ES_MULTILINE | WS_VSCROLL | ES_AUTOVSCROLL : ES_AUTOHSCROLL);
        w = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", style, 0, 0, 0, 0, window_, menuId,
                            instance, nullptr);
        break;
      }
      case ft::ControlKind::kPlot:
        w = PlotView::create(window_, id - 1)->window();
        break;
      case ft::ControlKind::kGroup:
        w = CreateWindowExW(0, L"BUTTON", L"", child | BS_GROUPBOX, 0, 0, 0, 0, window_, menuId,
                            instance, nullptr);
        break;
    }
    if (w == nullptr) throw std::runtime_error("cannot create control " + std::string(row.name));
    controls_.emplace(row.name, w);
    if (const ft::ChoiceItems* items = choiceItemsOf(row.name))
      for (std::size_t i = 0; i < items->items.size(); ++i)
        SendMessageW(w, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L""));
  }
  // Group frames stand behind the controls they hold.
  for (const ft::ControlRow& row : ft::kControls)
    if (row.kind == ft::ControlKind::kGroup)
      SetWindowPos(controls_.at(row.name), HWND_BOTTOM, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  for (std::string_view name : ft::tabOrder(arrangement_)) focusOrder_.push_back(control(name));
}

void TunerWindow::buildMenu() {
  menu_ = CreateMenu();
  SetMenu(window_, menu_);
}

void TunerWindow::applyTexts() {
  applyMenuTexts();
  SetWindowTextW(window_, wideText(ft::TextId::kWindowTitle, language_).c_str());
  applyControlTexts();
}

void TunerWindow::applyMenuTexts() {
  // The menu is made again: its items are few, and their texts all change.
  HMENU file = CreatePopupMenu();
  const auto item = [&](HMENU menu, UINT id, ft::TextId text, bool enabled) {
    AppendMenuW(menu, MF_STRING | (enabled ? 0 : MF_GRAYED), id, wideText(text, language_).c_str());
  };
  item(file, kOpenMeasurementCommand, ft::TextId::kMenuOpenMeasurement, true);
  item(file, kOpenTunedMeasurementCommand, ft::TextId::kMenuOpenTunedMeasurement, true);
  item(file, kOpenDesignCommand, ft::TextId::kMenuOpenDesign, true);
  item(file, kSaveDesignCommand, ft::TextId::kMenuSaveDesign, true);
  HMENU recent = CreatePopupMenu();
  fillRecentMenu(recent);
  AppendMenuW(file, MF_POPUP | (GetMenuItemCount(recent) > 0 ? 0 : MF_GRAYED),
              reinterpret_cast<UINT_PTR>(recent),
              wideText(ft::TextId::kMenuRecentFiles, language_).c_str());
  AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
  item(file, kExportPlotsCommand, ft::TextId::kMenuExportPlots, true);
  item(file, kExportSweepCommand, ft::TextId::kMenuExportSweep, true);
  item(file, kExportReportCommand, ft::TextId::kMenuExportReport, true);
  AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
  item(file, kQuitCommand, ft::TextId::kMenuQuit, true);
  HMENU languages = CreatePopupMenu();
  item(languages, kChineseCommand, ft::TextId::kMenuChinese, true);
  item(languages, kEnglishCommand, ft::TextId::kMenuEnglish, true);
  CheckMenuRadioItem(languages, kChineseCommand, kEnglishCommand,
                     language_ == ft::Language::kChinese ? kChineseCommand : kEnglishCommand,
                     MF_BYCOMMAND);
  while (GetMenuItemCount(menu_) > 0) DeleteMenu(menu_, 0, MF_BYPOSITION);
  AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(file),
              wideText(ft::TextId::kMenuFile, language_).c_str());
  AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(languages),
              wideText(ft::TextId::kMenuLanguage, language_).c_str());
  DrawMenuBar(window_);
}

void TunerWindow::applyControlTexts() {
  const bool was = quiet_;
  quiet_ = true;
  for (const ft::ControlRow& row : ft::kControls) {
    HWND w = controls_.at(row.name);
    // Each control in the window face where it has every character of the
    // control's texts, else the bundled face that does: a face chosen for
    // all captions at once would fall back whole for one missing character.
    std::wstring sample = row.text != ft::TextId::kNone ? wideText(row.text, language_)
                                                        : std::wstring(L"0123456789 \u03A9");
    // Read-outs word their results in the window's language too.
    if (row.kind == ft::ControlKind::kReadOut)
      sample += wideText(ft::TextId::kReadOutInside, language_);
    if (const ft::ChoiceItems* items = choiceItemsOf(row.name))
      for (ft::TextId id : items->items) sample += wideText(id, language_);
    SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(sample)), FALSE);
    const std::wstring name = wideText(row.accessibleName, language_);
    if (row.text != ft::TextId::kNone && row.kind != ft::ControlKind::kPlot)
      SetWindowTextW(w, wideText(row.text, language_).c_str());
    if (row.kind == ft::ControlKind::kPlot) SetWindowTextW(w, name.c_str());
    if (const ft::ChoiceItems* items = choiceItemsOf(row.name)) {
      // Items are replaced in place, keeping the selection.
      const LRESULT selected = SendMessageW(w, CB_GETCURSEL, 0, 0);
      SendMessageW(w, CB_RESETCONTENT, 0, 0);
      for (ft::TextId id : items->items)
        SendMessageW(w, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wideText(id, language_).c_str()));
      SendMessageW(w, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    }
    // Captioned controls are read by their caption; the others by the table's name.
    const bool captioned = row.text != ft::TextId::kNone && row.kind != ft::ControlKind::kPlot;
    nameForScreenReaders(w, captioned && row.text == row.accessibleName
                                ? std::nullopt
                                : std::optional<std::wstring>(name));
  }
  quiet_ = was;
  InvalidateRect(window_, nullptr, TRUE);
}

HFONT TunerWindow::fontFor(const std::wstring& sample) {
  // A Chinese text is matched by its Chinese characters alone: the bundled
  // Chinese face carries the signs they stand beside ("Ω", "°", "±"), and a
  // face asked for a sign the system face lacks would fall back whole.
  std::wstring chinese;
  for (wchar_t c : sample)
    if (c >= 0x2E80) chinese += c;
  HFONT font = createUiFont(kWindowFace, kWindowFontPixels, false, false,
                            chinese.empty() ? sample : chinese);
  const std::wstring face = fontFaceOf(font);
  const auto [kept, added] = fonts_.emplace(face, font);
  if (!added) DeleteObject(font);
  return kept->second;
}

void TunerWindow::setLanguage(ft::Language language) {
  if (language == language_) return;
  language_ = language;
  document_.setLanguage(language);
  applyTexts();
  // The plots carry their titles in the language too.
  runGuarded(window_, [this] { recompute(); });
}

void TunerWindow::placeControls() {
  RECT client{};
  GetClientRect(window_, &client);
  const std::vector<ft::PlacedControl> placed =
      ft::placeControls(arrangement_, client.right, client.bottom);
  HDWP batch = BeginDeferWindowPos(static_cast<int>(placed.size()));
  std::vector<std::pair<HWND, int>> combos;
  for (const ft::PlacedControl& p : placed) {
    const auto found = controls_.find(p.control);
    if (found == controls_.end()) continue;  // a named box that is no control
    HWND w = found->second;
    const ft::Rect& r = p.rect;
    const ft::ControlRow* row = ft::findControl(p.control);
    // A drop-down list's window height is its list's; its closed height is
    // set through the item height below.
    const int height = row->kind == ft::ControlKind::kChoice ? r.height_px + 200 : r.height_px;
    if (row->kind == ft::ControlKind::kChoice) combos.emplace_back(w, r.height_px);
    if (row->kind == ft::ControlKind::kLabel) {
      // A caption beside a one-line control stands in the line's middle; one
      // beside a taller control beside its first line.
      LONG_PTR style = GetWindowLongPtrW(w, GWL_STYLE);
      style =
          r.height_px <= ft::kLineHeight_px ? (style | SS_CENTERIMAGE) : (style & ~SS_CENTERIMAGE);
      SetWindowLongPtrW(w, GWL_STYLE, style);
    }
    batch = DeferWindowPos(batch, w, nullptr, r.x_px, r.y_px, r.width_px, height,
                           SWP_NOZORDER | SWP_NOACTIVATE);
  }
  EndDeferWindowPos(batch);
  // A drop-down list is as tall as its selection field's item height and
  // frame: the item height is set so the closed box fills its rectangle.
  // (Setting and reading the item height differ by the field's padding on
  // some systems, so the asked height is walked by what the box shows.)
  for (const auto& [w, height] : combos) {
    LRESULT asked = SendMessageW(w, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    for (int attempt = 0; attempt < 4; ++attempt) {
      RECT shown{};
      GetWindowRect(w, &shown);
      const int difference = height - (shown.bottom - shown.top);
      if (difference == 0) break;
      asked = std::max<LRESULT>(1, asked + difference);
      SendMessageW(w, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), asked);
      SetWindowPos(w, nullptr, 0, 0, shown.right - shown.left, height + 200,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  InvalidateRect(window_, nullptr, TRUE);
}

void TunerWindow::setClientSize(int width, int height) {
  const SIZE outer = outerSize(width, height);
  SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // A menu bar that wraps takes client height: size again for what is left.
  RECT client{};
  GetClientRect(window_, &client);
  if (client.right != width || client.bottom != height)
    SetWindowPos(window_, nullptr, 0, 0, outer.cx + width - client.right,
                 outer.cy + height - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND TunerWindow::control(std::string_view name) const {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second;
}

std::string_view TunerWindow::nameOf(HWND w) const {
  for (const auto& [name, window] : controls_)
    if (window == w) return name;
  return {};
}

std::string TunerWindow::refusal(std::string_view edit) const {
  const auto found = refused_.find(control(edit));
  return found == refused_.end() ? std::string() : found->second;
}

void TunerWindow::setText(std::string_view name, const std::string& utf8) {
  const bool was = quiet_;
  quiet_ = true;
  std::string text;
  for (char c : utf8) {
    if (c == '\n') text += '\r';
    text += c;
  }
  setControlText(control(name), text);
  quiet_ = was;
}

void TunerWindow::markField(std::string_view edit, const std::string& message) {
  HWND w = control(edit);
  const auto found = refused_.find(w);
  if (message.empty()) {
    if (found == refused_.end()) return;
    refused_.erase(found);
  } else {
    if (found != refused_.end() && found->second == message) return;
    refused_[w] = message;
  }
  InvalidateRect(w, nullptr, TRUE);
}

bool TunerWindow::translateKeyboard(MSG& message) {
  if (message.hwnd != window_ && !IsChild(window_, message.hwnd)) return false;
  if (message.message == WM_CHAR && message.wParam == L'\t') return true;
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB ||
      (GetKeyState(VK_CONTROL) & 0x8000) != 0)
    return false;
  const bool backwards = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  HWND from = GetFocus();
  // A combo box's own edit or list hands the focus on as the box.
  while (from != nullptr && GetParent(from) != window_ && GetParent(from) != nullptr)
    from = GetParent(from);
  const auto at = std::find(focusOrder_.begin(), focusOrder_.end(), from);
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(focusOrder_.size());
  std::ptrdiff_t i = at == focusOrder_.end() ? (backwards ? 0 : -1) : at - focusOrder_.begin();
  for (std::ptrdiff_t step = 0; step < n; ++step) {
    i = ((backwards ? i - 1 : i + 1) % n + n) % n;
    HWND next = focusOrder_[static_cast<std::size_t>(i)];
    if (IsWindowVisible(next) && IsWindowEnabled(next)) {
      SetFocus(next);
      // A field entered by the keyboard has its text selected, as in a dialog.
      wchar_t cls[16] = {};
      GetClassNameW(next, cls, 16);
      if (std::wstring_view(cls) == L"Edit") SendMessageW(next, EM_SETSEL, 0, -1);
      break;
    }
  }
  return true;
}

int TunerWindow::run() {
  return runMessageLoop([this](MSG& message) { return translateKeyboard(message); });
}

int TunerWindow::showAndRun(const wchar_t* commandLine, int show) {
  return showAndRunMessages(window_, commandLine, show,
                            [this](MSG& message) { return translateKeyboard(message); });
}

LRESULT CALLBACK TunerWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  handleRegionalSettingsMessage(message);
  auto* self = reinterpret_cast<TunerWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr || self->window_ == nullptr || self->controls_.empty())
    return DefWindowProcW(window, message, wParam, lParam);
  return self->handle(message, wParam, lParam);
}

LRESULT TunerWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETMINMAXINFO: {
      // Never smaller than the arrangement's minimum: every control stays reachable.
      const ft::Size minimum = ft::minimumSize(arrangement_);
      const SIZE outer = outerSize(minimum.width_px, minimum.height_px);
      auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
      info->ptMinTrackSize = {outer.cx, outer.cy};
      // A program may size it beyond the screen, as a large monitor's area
      // asked of it on a small one; a user's dragging still ends at the screen.
      info->ptMaxTrackSize = {std::max<LONG>(info->ptMaxTrackSize.x, 8192),
                              std::max<LONG>(info->ptMaxTrackSize.y, 8192)};
      return 0;
    }
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED) placeControls();
      return 0;
    case WM_CTLCOLOREDIT: {
      // A refused field shows on a pale red ground until its text is taken.
      const auto found = refused_.find(reinterpret_cast<HWND>(lParam));
      if (found == refused_.end()) break;
      SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 222, 222));
      return reinterpret_cast<LRESULT>(refusedBrush_);
    }
    case WM_COMMAND: {
      const UINT id = LOWORD(wParam);
      const UINT code = HIWORD(wParam);
      if (lParam == 0) {
        runGuarded(window_, [this, id] { runCommand(id); });
        return 0;
      }
      // Any change of any input recomputes what the window shows.
      HWND from = reinterpret_cast<HWND>(lParam);
      const ft::ControlRow* row = ft::findControl(nameOf(from));
      if (quiet_ || row == nullptr) break;
      if (row->kind == ft::ControlKind::kButton && code == BN_CLICKED &&
          row->name == std::string_view("MeasurementOpenButton")) {
        runGuarded(window_, [this] { runCommand(kOpenMeasurementCommand); });
        return 0;
      }
      const bool changed = (row->kind == ft::ControlKind::kEdit && code == EN_CHANGE) ||
                           (row->kind == ft::ControlKind::kChoice && code == CBN_SELCHANGE) ||
                           (row->kind == ft::ControlKind::kCheck && code == BN_CLICKED);
      if (changed)
        runGuarded(window_, [this] {
          document_.markModified();
          recompute();
        });
      return 0;
    }
    case WM_ACTIVATE:
      // The control that had the focus has it again when the window is active again.
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window_, focus)) lastFocus_ = focus;
      } else if (lastFocus_ != nullptr && IsWindow(lastFocus_)) {
        SetFocus(lastFocus_);
        return 0;
      } else if (!focusOrder_.empty()) {
        SetFocus(focusOrder_.front());
        return 0;
      }
      break;
    case WM_MOUSEWHEEL: {
      // Passed up from the control with the focus: the parts' read-out under
      // the mouse takes it all the same.
      POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      HWND parts = control("StandardPartsReadOut");
      if (WindowFromPoint(at) == parts) return SendMessageW(parts, message, wParam, lParam);
      break;
    }
    case WM_DROPFILES: {
      // One file at a time: a design or a measurement, as from the File menu.
      auto* drop = reinterpret_cast<HDROP>(wParam);
      std::wstring path;
      if (DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0) == 1) {
        path.resize(DragQueryFileW(drop, 0, nullptr, 0) + 1);
        path.resize(DragQueryFileW(drop, 0, path.data(), static_cast<UINT>(path.size())));
      }
      DragFinish(drop);
      if (!path.empty()) runGuarded(window_, [&] { openFileReporting(utf8FromWide(path)); });
      return 0;
    }
    case WM_CLOSE:
      // Unsaved changes are asked about; Cancel keeps the window open.
      if (mayDiscardChanges()) DestroyWindow(window_);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace antenna::win32
