/*
 * Runs a child window that paints its own background and pictures, draws the label windows
 * standing on it, and routes notifications to the handlers registered for its controls. Messages
 * reach the object through the pointer in GWLP_USERDATA, which is set at WM_NCCREATE and cleared
 * at WM_NCDESTROY. The panel's own painting and the drawing of labels share paintGround, so a
 * label repeats what lies beneath it and looks transparent. Sizing and drawing a label share
 * labelLine, so a fitted label is as deep as its line and rule. Pictures are decoded on first
 * need, and the stretched copy is kept for later paints.
 */
#include "win32/controls/panel.h"

#include <commctrl.h>

#include <algorithm>
#include <string_view>

#include "forms/nearest_scaling.h"
#include "resources/picture_catalogue.h"
#include "win32/controls/handler_guard.h"
#include "win32/controls/wide_text.h"

namespace antenna::win32 {

namespace {

constexpr wchar_t kPanelClass[] = L"AntennaPanel";
constexpr UINT_PTR kLabelSubclass = 1;
// The line a label's caption stands on, as the classic faces the tables were
// drawn for measure it, whatever face this machine draws with: "MS Sans
// Serif" adds 2 px of leading per 11 px (13 px lines at 11 px, 16 at 13 px)
// with the baseline at the character height; SimSun adds none, its baseline
// an eighth above the bottom (16 px lines, baseline at 14). A bundled face with
// taller metrics would otherwise make every label higher than its row.
struct ClassicLine {
  int height;
  int baseline;
};

// Adding 10 before dividing by 11 rounds the leading up: at 13 px, 26 / 11 gives 3 and not 2.
ClassicLine classicLine(const forms::FontLook& font) {
  if (font.face == forms::Typeface::TitleBanner) {
    return {font.pixelSize, font.pixelSize - font.pixelSize / 8};
  }
  return {font.pixelSize + (2 * font.pixelSize + 10) / 11, font.pixelSize};
}

// A label's line and the rule under an underlined caption: one rule for the
// whole caption, a clear row below every descender, the line made as deep
// as that needs. Only the window font's classic 13 px line has no row to
// spare: the tables space their rows for it, and its rule takes the last
// row. (The font's own underline lies at its face's depth, which for the
// Chinese faces is inside the bottom strokes of the ideographs.)
struct LabelLine {
  ClassicLine line;
  int ruleTop = 0;
  int ruleThickness = 0;  // 0: not underlined
};

// The caption's font must already be selected into `dc`, because glyph and underline metrics are
// read from there. The rule's position counts from the top of the label.
LabelLine labelLine(HDC dc, const forms::FontLook& font, std::wstring_view text) {
  LabelLine shown{classicLine(font)};
  if (!font.underline || text.empty()) return shown;
  int thickness = 1, fontDepth = 1;
  OUTLINETEXTMETRICW metrics{};
  metrics.otmSize = sizeof metrics;
  // A raster font has no outline metrics: the call returns 0 and both values stay at 1 px.
  if (GetOutlineTextMetricsW(dc, sizeof metrics, &metrics) != 0) {
    thickness = std::max(1, static_cast<int>(metrics.otmsUnderscoreSize));
    fontDepth = std::max(1, -static_cast<int>(metrics.otmsUnderscorePosition));
  }
  int inkDepth = 0;
  // FIXED holds the fraction first, so {0, 1} is 1.0 and the matrix leaves the glyphs unscaled.
  const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  for (wchar_t c : text) {
    GLYPHMETRICS glyph{};
    // Box height less the origin's height above the baseline is the ink below it: a box of 10 rows
    // starting 7 above the baseline reaches 3 below. Spaces have no ink, and a glyph that cannot
    // be measured is passed over.
    if (c > L' ' && GetGlyphOutlineW(dc, c, GGO_METRICS, &glyph, 0, nullptr, &identity) != GDI_ERROR)
      inkDepth = std::max(inkDepth, static_cast<int>(glyph.gmBlackBoxY) -
                                        static_cast<int>(glyph.gmptGlyphOrigin.y));
  }
  // The extra 1 is the clear row. At 13 px with a 1 px rule and ink 3 deep, the ink ends in row
  // 15, row 16 stays clear and the rule takes row 17.
  const int belowInk = shown.line.baseline + std::max(inkDepth, fontDepth) + 1;
  // At the default size the height stays fixed and the rule moves up instead: in a 13 px line with
  // its baseline at 11, ink 3 deep asks for row 15, but a 1 px rule is held at row 12.
  if (font.pixelSize == forms::FontLook{}.pixelSize)
    shown.ruleTop = std::min(belowInk, shown.line.height - thickness);
  else {
    shown.ruleTop = belowInk;
    // In the 13 px example the line grows from 16 to 18, so that the rule is not cut off by the
    // label's edge.
    shown.line.height = std::max(shown.line.height, belowInk + thickness);
  }
  shown.ruleThickness = thickness;
  return shown;
}

// Rgb keeps red in the high byte and COLORREF keeps it in the low one: 0xFF8000 becomes
// 0x000080FF.
COLORREF colourRef(forms::Rgb rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Pixels of `width` x `height`, top-down 32-bit, at (x, y) of `dc`.
void drawPixels(HDC dc, int x, int y, int width, int height, const std::uint32_t* pixels) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // Copies without scaling and obeys the clip region of `dc`, on which paintPicture relies for
  // pictures larger than their box.
  SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                    static_cast<UINT>(height), pixels, &info, DIB_RGB_COLORS);
}

// Deliberately unlike any picture: a pale box, crossed, with the message, so a
// missing picture is never mistaken for a drawn one.
void drawErrorMark(HDC dc, RECT box, const std::string& id) {
  HBRUSH pale = CreateSolidBrush(RGB(255, 240, 240));
  FillRect(dc, &box, pale);
  DeleteObject(pale);
  HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HGDIOBJ oldPen = SelectObject(dc, red);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, box.left, box.top, box.right, box.bottom);
  // LineTo leaves out its end point, so each diagonal aims one pixel past the box to finish on its
  // corner pixel.
  MoveToEx(dc, box.left, box.top, nullptr);
  LineTo(dc, box.right, box.bottom);
  MoveToEx(dc, box.right - 1, box.top, nullptr);
  LineTo(dc, box.left - 1, box.bottom);
  // A pen must not be deleted while it is selected into a DC, so the old objects go back first.
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(red);
  const std::wstring message =
      L"picture " + wideFromUtf8(id) + L": not carried by this program or damaged";
  // Background mode and text colour stay changed afterwards; drawLabel sets both itself once the
  // ground is painted.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(160, 0, 0));
  RECT text = box;
  InflateRect(&text, -4, -4);
  DrawTextW(dc, message.c_str(), static_cast<int>(message.size()), &text, DT_WORDBREAK);
}

}  // namespace

Panel* Panel::create(HWND parent, RECT bounds, const std::wstring& name) {
  // The static initialiser registers the window class on the first call only; later panels reuse
  // it.
  static const ATOM atom = [] {
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof(cls);
    cls.lpfnWndProc = &Panel::procedure;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cls.lpszClassName = kPanelClass;
    return RegisterClassExW(&cls);
  }();
  (void)atom;
  // WS_CLIPCHILDREN keeps the panel's painting off the controls standing on it, and
  // WS_EX_CONTROLPARENT lets dialog-style Tab navigation enter its children.
  HWND window = CreateWindowExW(WS_EX_CONTROLPARENT, kPanelClass, name.c_str(),
                                WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                                bounds.left, bounds.top, bounds.right - bounds.left,
                                bounds.bottom - bounds.top, parent, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  // The object was made during CreateWindowExW, at WM_NCCREATE, so it is fetched back from the
  // window. A failed creation gives nullptr.
  return of(window);
}

Panel* Panel::of(HWND window) {
  if (window == nullptr) return nullptr;
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  // The class is compared before the user data is read, because another class may keep something
  // else there. A name too long for the buffer is cut to 31 characters and cannot match.
  if (std::wstring_view(name) != kPanelClass) return nullptr;
  return reinterpret_cast<Panel*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK Panel::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new Panel(window)));
  }
  auto* panel = reinterpret_cast<Panel*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Messages that arrive before WM_NCCREATE or after WM_NCDESTROY find no object and get the
  // default handling.
  if (panel == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  // Child windows are destroyed before their parent's WM_NCDESTROY, so child labels, whose
  // subclass holds the panel's pointer, are gone by now.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    delete panel;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return panel->handle(message, wParam, lParam);
}

LRESULT Panel::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers every pixel
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window_, &paint);
      paintGround(dc, paint.rcPaint, POINT{0, 0});
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_PRINTCLIENT: {
      // Themed buttons and group boxes draw their parent's background this way.
      RECT all;
      GetClientRect(window_, &all);
      paintGround(reinterpret_cast<HDC>(wParam), all, POINT{0, 0});
      return 0;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // Only labels taken in by adoptLabel have a look to draw with; drawLabel depends on this
      // test.
      if (item->CtlType == ODT_STATIC && labels_.count(item->hwndItem) != 0) {
        drawLabel(*item);
        return TRUE;
      }
      break;
    }
    case WM_COMMAND: {
      // BN_CLICKED and STN_CLICKED are both 0.
      const auto control = reinterpret_cast<HWND>(lParam);
      // Menu and accelerator commands carry no control handle in lParam, hence the null test.
      if (control != nullptr && HIWORD(wParam) == BN_CLICKED && dispatch(control)) return 0;
      HWND parent = GetParent(window_);
      // The message climbs unchanged from panel to panel until a handler takes it or the parent is
      // no panel, where it ends with 0.
      if (Panel::of(parent) != nullptr) return SendMessageW(parent, message, wParam, lParam);
      return 0;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->code == TCN_SELCHANGE && dispatch(header->hwndFrom)) return 0;
      HWND parent = GetParent(window_);
      if (Panel::of(parent) != nullptr) return SendMessageW(parent, message, wParam, lParam);
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

// True tells that a handler was registered, not how its run ended; false lets the caller pass the
// notification on.
bool Panel::dispatch(HWND control) {
  const auto found = handlers_.find(control);
  if (found == handlers_.end()) return false;
  // A copy: the handler may register handlers anew.
  const std::function<void()> handler = found->second;
  runGuarded(window_, handler);
  return true;
}

void Panel::onActivate(HWND control, std::function<void()> handler) {
  // Notifications go to the control's parent: register there.
  Panel* owner = Panel::of(GetParent(control));
  // A control whose parent is not a panel is registered here instead, for notifications that are
  // passed on to this panel.
  if (owner == nullptr) owner = this;
  // Each control has one handler: registering again replaces the earlier one.
  owner->handlers_[control] = std::move(handler);
}

void Panel::addPicture(const std::string& id, RECT bounds, forms::ControlKind mode, bool visible) {
  if (mode == forms::ControlKind::PictureAutoSize) {
    // The qualifier is needed because the member findPicture hides the catalogue's function. A 758
    // x 138 picture at (8, 8) gets right 766 and bottom 146; an id not in the catalogue keeps the
    // given bounds.
    if (const PictureEntry* entry = antenna::findPicture(id)) {
      bounds.right = bounds.left + entry->width;
      bounds.bottom = bounds.top + entry->height;
    }
  }
  pictures_.push_back(Picture{id, bounds, mode, visible, false, std::nullopt, {}});
  if (visible) InvalidateRect(window_, &bounds, FALSE);
}

// Gives the first box with this id. The pointer leads into the vector, so it must not be kept
// across addPicture, which may move the elements.
Panel::Picture* Panel::findPicture(const std::string& id) {
  const auto found = std::find_if(pictures_.begin(), pictures_.end(),
                                  [&](const Picture& p) { return p.id == id; });
  return found == pictures_.end() ? nullptr : &*found;
}

const Panel::Picture* Panel::findPicture(const std::string& id) const {
  // The cast only shares the search: the lookup changes nothing, and the result is const again.
  return const_cast<Panel*>(this)->findPicture(id);
}

std::optional<RECT> Panel::pictureBounds(const std::string& id) const {
  const Picture* picture = findPicture(id);
  if (picture == nullptr) return std::nullopt;
  return picture->bounds;
}

bool Panel::pictureVisible(const std::string& id) const {
  const Picture* picture = findPicture(id);
  // An unknown id counts as hidden.
  return picture != nullptr && picture->visible;
}

void Panel::setPictureVisible(const std::string& id, bool visible) {
  Picture* picture = findPicture(id);
  if (picture == nullptr || picture->visible == visible) return;
  picture->visible = visible;
  // WS_CLIPCHILDREN keeps child windows out of this invalidation, so the labels need their own.
  InvalidateRect(window_, &picture->bounds, FALSE);
  // Labels over the box draw the ground under them themselves.
  for (const auto& [label, look] : labels_) InvalidateRect(label, nullptr, FALSE);
}

bool Panel::pictureFailed(const std::string& id) {
  Picture* picture = findPicture(id);
  if (picture == nullptr) return true;
  // Decoding is tried once and its outcome kept, so a damaged picture is not decoded again at each
  // paint. Asking before the first paint decodes it then.
  if (!picture->tried) {
    picture->tried = true;
    picture->pixels = loadPicture(picture->id);
  }
  return !picture->pixels.has_value();
}

void Panel::paintGround(HDC dc, const RECT& area, POINT origin) {
  RECT fill = area;
  // Panel coordinates less `origin` give those of `dc`. For a label at (40, 30), a picture at (8,
  // 8) is drawn from (-32, -22), and the label shows just the part beneath it.
  OffsetRect(&fill, -origin.x, -origin.y);
  FillRect(dc, &fill, GetSysColorBrush(COLOR_BTNFACE));
  // Boxes are painted in the order they were added, so a later one covers an earlier one.
  for (Picture& picture : pictures_) {
    RECT overlap;
    if (picture.visible && IntersectRect(&overlap, &picture.bounds, &area)) {
      paintPicture(dc, picture, origin);
    }
  }
}

void Panel::paintPicture(HDC dc, Picture& picture, POINT origin) {
  RECT box = picture.bounds;
  OffsetRect(&box, -origin.x, -origin.y);
  const int width = box.right - box.left;
  const int height = box.bottom - box.top;
  if (width <= 0 || height <= 0) return;
  // This call also decodes the picture when that has not been tried yet, so it must come before
  // the pixels are used.
  if (pictureFailed(picture.id)) {
    drawErrorMark(dc, box, picture.id);
    return;
  }
  const Pixels& pixels = *picture.pixels;
  // Restoring the saved state lifts the clip again; otherwise the next picture, or a label's
  // caption, would be cut to this box.
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
  if (picture.mode == forms::ControlKind::PictureStretched) {
    // The copy is made at the first paint and reused while the pixel count matches. Comparing the
    // count is enough because a box's bounds do not change after addPicture.
    if (picture.stretched.size() != static_cast<std::size_t>(width) * height) {
      picture.stretched.resize(static_cast<std::size_t>(width) * height);
      // The source column for each x is the same in every row, so it is worked out once.
      std::vector<int> column(static_cast<std::size_t>(width));
      for (int x = 0; x < width; ++x) {
        column[static_cast<std::size_t>(x)] = forms::nearestSourceIndex(x, pixels.width, width);
      }
      for (int y = 0; y < height; ++y) {
        const std::uint32_t* in = &pixels.bgra[static_cast<std::size_t>(forms::nearestSourceIndex(
                                                   y, pixels.height, height)) *
                                               pixels.width];
        std::uint32_t* out = &picture.stretched[static_cast<std::size_t>(y) * width];
        for (int x = 0; x < width; ++x) out[x] = in[column[static_cast<std::size_t>(x)]];
      }
    }
    drawPixels(dc, box.left, box.top, width, height, picture.stretched.data());
  } else {
    // At its own size from the box's top-left corner, clipped by the box.
    drawPixels(dc, box.left, box.top, pixels.width, pixels.height, pixels.bgra.data());
  }
  RestoreDC(dc, saved);
}

void Panel::adoptLabel(HWND label, const forms::LabelLook& look, HFONT font) {
  // The entry must exist before fitLabel runs, which looks up the label's font and look here.
  labels_[label] = Label{look, font};
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SetWindowSubclass(label, &Panel::labelProcedure, kLabelSubclass, reinterpret_cast<DWORD_PTR>(this));
  fitLabel(label);
}

LRESULT CALLBACK Panel::labelProcedure(HWND label, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR data) {
  auto* panel = reinterpret_cast<Panel*>(data);
  switch (message) {
    case WM_SETTEXT: {
      // The STATIC stores the new text first, because fitLabel reads it back from the window.
      const LRESULT result = DefSubclassProc(label, message, wParam, lParam);
      panel->fitLabel(label);
      InvalidateRect(label, nullptr, FALSE);
      return result;
    }
    case WM_ERASEBKGND:
      return 1;  // drawn whole by the panel
    case WM_SETCURSOR: {
      const auto found = panel->labels_.find(label);
      if (found != panel->labels_.end() &&
          found->second.look.cursor == forms::Cursor::PointingHand) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        // TRUE ends the message here; passed on, it could set the cursor back to the arrow.
        return TRUE;
      }
      break;
    }
    case WM_NCDESTROY:
      // Windows may give the same handle to a later window, so the entry must go with the label.
      // The subclass is removed before the window is gone.
      panel->labels_.erase(label);
      RemoveWindowSubclass(label, &Panel::labelProcedure, kLabelSubclass);
      break;
    default:
      break;
  }
  return DefSubclassProc(label, message, wParam, lParam);
}

void Panel::fitLabel(HWND label) {
  const auto found = labels_.find(label);
  if (found == labels_.end() || !found->second.look.autoSize) return;
  const std::wstring text = windowText(label);
  HDC dc = GetDC(label);
  // A DC from GetDC starts with the system font, so the label's own font is selected before
  // anything is measured.
  HGDIOBJ old = SelectObject(dc, found->second.font);
  SIZE extent{0, 0};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  const LabelLine shown =
      labelLine(dc, found->second.look.font.value_or(forms::FontLook{}), text);
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  // Only the size changes: an auto-sized label grows or shrinks to the right and bottom of a fixed
  // top-left corner. An empty caption leaves it 0 px wide.
  SetWindowPos(label, nullptr, 0, 0, extent.cx, shown.line.height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Panel::drawLabel(const DRAWITEMSTRUCT& item) {
  const Label& label = labels_.at(item.hwndItem);
  RECT onPanel = item.rcItem;
  // Mapping two points converts both corners of the rectangle at once.
  MapWindowPoints(item.hwndItem, window_, reinterpret_cast<POINT*>(&onPanel), 2);
  HDC dc = item.hDC;
  // The ground comes first, then the look's own background if it has one, then the caption; any
  // other order would cover the text.
  paintGround(dc, onPanel, POINT{onPanel.left, onPanel.top});
  if (label.look.background) {
    HBRUSH brush = CreateSolidBrush(colourRef(*label.look.background));
    FillRect(dc, &item.rcItem, brush);
    DeleteObject(brush);
  }
  const std::wstring text = windowText(item.hwndItem);
  // Selected before labelLine, which measures through this DC.
  HGDIOBJ old = SelectObject(dc, label.font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, label.look.colour ? colourRef(*label.look.colour) : GetSysColor(COLOR_WINDOWTEXT));
  // On the classic baseline, so a taller stand-in face lines up the same.
  const UINT align = SetTextAlign(dc, TA_LEFT | TA_BASELINE);
  const LabelLine shown = labelLine(dc, label.look.font.value_or(forms::FontLook{}), text);
  // With TA_BASELINE the y given is the baseline: an 11 px caption is placed 11 px below the
  // label's top.
  TextOutW(dc, item.rcItem.left, item.rcItem.top + shown.line.baseline, text.c_str(),
           static_cast<int>(text.size()));
  SetTextAlign(dc, align);
  if (shown.ruleThickness > 0) {
    SIZE extent{0, 0};
    // The rule is as wide as the caption, not the label, which may be wider when it is not
    // auto-sized.
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    const RECT ruled{item.rcItem.left, item.rcItem.top + shown.ruleTop, item.rcItem.left + extent.cx,
                     item.rcItem.top + shown.ruleTop + shown.ruleThickness};
    HBRUSH brush = CreateSolidBrush(GetTextColor(dc));
    FillRect(dc, &ruled, brush);
    DeleteObject(brush);
  }
  SelectObject(dc, old);
}

}  // namespace antenna::win32
