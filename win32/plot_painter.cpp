#include "win32/plot_painter.h"

#include <objidl.h>
#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <tuple>
#include <variant>
#include <vector>

// GDI+'s headers expect min and max by their unqualified names.
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

#include "core/arithmetic_environment.h"
#include "plot/cursor.h"
#include "win32/controls/bundled_fonts.h"
#include "win32/controls/wide_text.h"

namespace antenna::win32 {

namespace {

constexpr wchar_t kPlotClass[] = L"AntennaPlotView";
constexpr double kPi = 3.14159265358979323846;

bool finite(plot::Point p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

Gdiplus::Color color(plot::Color c) {
  return Gdiplus::Color(c.a, c.r, c.g, c.b);
}

// A pen as the description's stroke: round joins and caps, dashes in pen
// widths (GDI+'s unit; the description gives pixels) with flat caps.
void setUpPen(Gdiplus::Pen& pen, const plot::Stroke& stroke) {
  pen.SetLineJoin(Gdiplus::LineJoinRound);
  pen.SetStartCap(Gdiplus::LineCapRound);
  pen.SetEndCap(Gdiplus::LineCapRound);
  const std::vector<double> dashes = plot::dashPattern_px(stroke);
  if (dashes.empty()) return;
  const double width = stroke.width_px > 0 ? stroke.width_px : 1;
  std::vector<Gdiplus::REAL> pattern;
  for (double d : dashes) pattern.push_back(static_cast<Gdiplus::REAL>(std::max(d / width, 0.1)));
  pen.SetDashPattern(pattern.data(), static_cast<INT>(pattern.size()));
  pen.SetStartCap(Gdiplus::LineCapFlat);
  pen.SetEndCap(Gdiplus::LineCapFlat);
  pen.SetDashCap(Gdiplus::DashCapFlat);
}

void paintPath(Gdiplus::Graphics& g, const plot::Path& path) {
  if (!plot::visible(path.stroke) && !plot::visible(path.fill)) return;
  // A point that is not finite breaks a polyline into runs, as in the SVG
  // writer; a filled shape with a hole in its outline is left out.
  std::vector<std::vector<Gdiplus::PointF>> runs(1);
  int drawn = 0;
  for (const plot::Point& p : path.points) {
    if (!finite(p)) {
      if (path.closed) return;
      if (!runs.back().empty()) runs.emplace_back();
      continue;
    }
    runs.back().emplace_back(static_cast<Gdiplus::REAL>(p.x), static_cast<Gdiplus::REAL>(p.y));
    ++drawn;
  }
  if (drawn < 2) return;
  Gdiplus::GraphicsPath q;
  for (const auto& run : runs) {
    if (run.size() < 2) continue;
    q.StartFigure();
    q.AddLines(run.data(), static_cast<INT>(run.size()));
    if (path.closed) q.CloseFigure();
  }
  if (plot::visible(path.fill)) {
    Gdiplus::SolidBrush brush(color(path.fill));
    g.FillPath(&brush, &q);
  }
  if (plot::visible(path.stroke)) {
    Gdiplus::Pen pen(color(path.stroke.color), static_cast<Gdiplus::REAL>(path.stroke.width_px));
    setUpPen(pen, path.stroke);
    g.DrawPath(&pen, &q);
  }
}

void paintCircle(Gdiplus::Graphics& g, const plot::Circle& c) {
  if (!finite(c.centre) || !std::isfinite(c.radius_px) || !(c.radius_px > 0)) return;
  const auto x = static_cast<Gdiplus::REAL>(c.centre.x - c.radius_px);
  const auto y = static_cast<Gdiplus::REAL>(c.centre.y - c.radius_px);
  const auto d = static_cast<Gdiplus::REAL>(2 * c.radius_px);
  if (plot::visible(c.fill)) {
    Gdiplus::SolidBrush brush(color(c.fill));
    g.FillEllipse(&brush, x, y, d, d);
  }
  if (plot::visible(c.stroke)) {
    Gdiplus::Pen pen(color(c.stroke.color), static_cast<Gdiplus::REAL>(c.stroke.width_px));
    setUpPen(pen, c.stroke);
    g.DrawEllipse(&pen, x, y, d, d);
  }
}

// Whether `font` has a glyph of its own for every character of `text`.
bool drawsEvery(HFONT font, const std::wstring& text) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ was = SelectObject(dc, font);
  std::vector<WORD> glyphs(text.size());
  const DWORD done = GetGlyphIndicesW(dc, text.data(), static_cast<int>(text.size()), glyphs.data(),
                                      GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(dc, was);
  DeleteDC(dc);
  return done != GDI_ERROR &&
         std::none_of(glyphs.begin(), glyphs.end(), [](WORD g) { return g == 0xFFFF; });
}

// The bundled face's font description for a size and weight that has every
// character of `text` (GDI falls back to no other face for a font the program
// registered itself: "log₁₀|Γ|" needs a face with the subscripts and Greek),
// found once per text (createUiFont checks the glyphs) and kept.
LOGFONTW plotLogFont(int pixels, bool bold, const std::wstring& text) {
  static std::map<std::tuple<int, bool, std::wstring>, LOGFONTW> known;
  const auto key = std::make_tuple(pixels, bold, text);
  if (const auto found = known.find(key); found != known.end()) return found->second;
  registerBundledFonts();
  HFONT font = createUiFont(kBundledLatinFace, pixels, bold, false, text);
  // Where the bundled subsets lack a character (Greek, subscripts, ∠), a
  // face every Windows has draws the whole text.
  for (const wchar_t* face : {L"Segoe UI", L"Tahoma", L"Arial"}) {
    if (drawsEvery(font, text)) break;
    DeleteObject(font);
    font = createUiFont(face, pixels, bold, false, text);
  }
  LOGFONTW lf{};
  GetObjectW(font, sizeof(lf), &lf);
  DeleteObject(font);
  lf.lfQuality = ANTIALIASED_QUALITY;
  return known.emplace(key, lf).first->second;
}

void paintText(HDC dc, const plot::Text& t) {
  if (!finite(t.at) || !std::isfinite(t.size_px) || !(t.size_px > 0) || t.text.empty()) return;
  const std::wstring text = wideFromUtf8(t.text);
  LOGFONTW lf = plotLogFont(std::max(1, static_cast<int>(std::lround(t.size_px))), t.bold, text);
  const double rotation = std::isfinite(t.rotation_deg) ? t.rotation_deg : 0;
  // GDI turns text counter-clockwise in tenths of a degree; the description clockwise.
  lf.lfEscapement = lf.lfOrientation = static_cast<LONG>(std::lround(-rotation * 10));
  HFONT font = CreateFontIndirectW(&lf);
  HGDIOBJ was = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(t.color.r, t.color.g, t.color.b));
  UINT align = TA_BASELINE | TA_NOUPDATECP;
  if (t.h == plot::HAnchor::Middle) align |= TA_CENTER;
  if (t.h == plot::HAnchor::End) align |= TA_RIGHT;
  SetTextAlign(dc, align);
  // The anchor's shift down the text's own vertical, turned with the text.
  const double dy = plot::baselineShift_em(t.v) * t.size_px;
  const double a = rotation * kPi / 180;
  const int x = static_cast<int>(std::lround(t.at.x - dy * std::sin(a)));
  const int y = static_cast<int>(std::lround(t.at.y + dy * std::cos(a)));
  TextOutW(dc, x, y, text.data(), static_cast<int>(text.size()));
  SelectObject(dc, was);
  DeleteObject(font);
}

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// The figure shown while a builder fails: the reason, where the chart would be.
plot::Figure errorFigure(SIZE size, const std::string& message) {
  plot::Figure f;
  f.width_px = size.cx;
  f.height_px = size.cy;
  plot::Text t;
  t.at = {f.width_px / 2, f.height_px / 2};
  t.text = message;
  t.size_px = 11;
  t.color = {160, 0, 0};
  t.h = plot::HAnchor::Middle;
  t.v = plot::VAnchor::Middle;
  f.items.push_back(t);
  return f;
}

}  // namespace

void startPlotDrawing() {
  static const bool started = [] {
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    const bool ok = Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
    // Loading GDI+ may change the x87 settings the calculations rely on.
    if (!arithmeticIsClean()) establishArithmetic();
    return ok;
  }();
  (void)started;
}

void paintFigure(HDC dc, const plot::Figure& figure) {
  startPlotDrawing();
  const int width = static_cast<int>(std::ceil(figure.width_px));
  const int height = static_cast<int>(std::ceil(figure.height_px));
  if (width <= 0 || height <= 0) return;
  // Everything is drawn on a 32-bit canvas of our own, the shapes by GDI+
  // straight into its pixels and the texts by GDI through its DC: GDI+ drawing
  // on a DC may hand lines to GDI, which does not anti-alias them.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down, as GDI+ reads rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC canvas = CreateCompatibleDC(dc);
  HBITMAP dib = CreateDIBSection(canvas, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (dib == nullptr) {
    DeleteDC(canvas);
    return;
  }
  HGDIOBJ was = SelectObject(canvas, dib);
  Gdiplus::Bitmap pixels(width, height, width * 4, PixelFormat32bppRGB, static_cast<BYTE*>(bits));

  // Runs of shapes go through GDI+, each text through GDI in between, so
  // painting order is kept.
  std::size_t i = 0;
  const std::size_t n = figure.items.size();
  bool background = true;
  while (i < n || background) {
    GdiFlush();
    {
      Gdiplus::Graphics g(&pixels);
      g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
      if (background) {
        Gdiplus::SolidBrush brush(color(figure.background));
        g.FillRectangle(&brush, 0.0f, 0.0f, static_cast<Gdiplus::REAL>(width),
                        static_cast<Gdiplus::REAL>(height));
        background = false;
      }
      for (; i < n && !std::holds_alternative<plot::Text>(figure.items[i]); ++i)
        std::visit(
            Overloaded{[&](const plot::Path& p) { paintPath(g, p); },
                       [&](const plot::Circle& c) { paintCircle(g, c); }, [](const plot::Text&) {}},
            figure.items[i]);
    }
    for (; i < n && std::holds_alternative<plot::Text>(figure.items[i]); ++i)
      paintText(canvas, std::get<plot::Text>(figure.items[i]));
  }
  GdiFlush();
  BitBlt(dc, 0, 0, width, height, canvas, 0, 0, SRCCOPY);
  SelectObject(canvas, was);
  DeleteObject(dib);
  DeleteDC(canvas);
}

std::string cursorReadout(const plot::Figure& figure, plot::Point px) {
  const auto readout = plot::readCursor(figure, px);
  return readout ? plot::describe(figure, *readout) : std::string();
}

PlotView* PlotView::create(HWND parent, int id) {
  static const ATOM atom = [] {
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof(cls);
    cls.style = CS_HREDRAW | CS_VREDRAW;
    cls.lpfnWndProc = &PlotView::procedure;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.hCursor = LoadCursorW(nullptr, IDC_CROSS);
    cls.lpszClassName = kPlotClass;
    return RegisterClassExW(&cls);
  }();
  (void)atom;
  startPlotDrawing();
  HWND window = CreateWindowExW(
      0, kPlotClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  return of(window);
}

PlotView* PlotView::of(HWND window) {
  wchar_t name[32] = {};
  if (window == nullptr || GetClassNameW(window, name, 32) == 0 ||
      std::wstring_view(name) != kPlotClass)
    return nullptr;
  return reinterpret_cast<PlotView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void PlotView::setBuilder(Builder builder) {
  builder_ = std::move(builder);
  rebuild();
}

void PlotView::rebuild() {
  RECT r{};
  GetClientRect(window_, &r);
  const int width = r.right, height = r.bottom;
  // The chart builders lay out nothing smaller than this canvas.
  constexpr double kSmallestWidth = 200, kSmallestHeight = 150;
  scale_ = std::min({1.0, width / kSmallestWidth, height / kSmallestHeight});
  if (!builder_ || width <= 0 || height <= 0) {
    scale_ = 1;
    figure_ = {};
    figure_.width_px = width;
    figure_.height_px = height;
  } else {
    const SIZE canvas = scale_ < 1 ? SIZE{static_cast<LONG>(std::ceil(width / scale_)),
                                          static_cast<LONG>(std::ceil(height / scale_))}
                                   : SIZE{width, height};
    try {
      figure_ = builder_(canvas);
    } catch (const std::exception& e) {
      figure_ = errorFigure(canvas, e.what());
    }
  }
  moveCursor(cursor_);
  InvalidateRect(window_, nullptr, FALSE);
}

void PlotView::moveCursor(std::optional<plot::Point> px) {
  cursor_ = px;
  std::string text = px ? cursorReadout(figure_, *px) : std::string();
  if (text == readout_ && !px) return;
  readout_ = std::move(text);
  InvalidateRect(window_, nullptr, FALSE);
}

void PlotView::paint(HDC target) {
  RECT r{};
  GetClientRect(window_, &r);
  if (r.right <= 0 || r.bottom <= 0) return;
  // The figure is drawn on a canvas of its own size off screen, then copied
  // (scaled down below the smallest canvas), so nothing flickers.
  const int cw = std::max(1, static_cast<int>(std::ceil(figure_.width_px)));
  const int ch = std::max(1, static_cast<int>(std::ceil(figure_.height_px)));
  HDC canvas = CreateCompatibleDC(target);
  HBITMAP bitmap = CreateCompatibleBitmap(target, cw, ch);
  HGDIOBJ was = SelectObject(canvas, bitmap);
  RECT all{0, 0, cw, ch};
  FillRect(canvas, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  paintFigure(canvas, figure_);

  HDC shown = CreateCompatibleDC(target);
  HBITMAP shownBitmap = CreateCompatibleBitmap(target, r.right, r.bottom);
  HGDIOBJ shownWas = SelectObject(shown, shownBitmap);
  FillRect(shown, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  if (scale_ < 1) {
    SetStretchBltMode(shown, HALFTONE);
    SetBrushOrgEx(shown, 0, 0, nullptr);
    StretchBlt(shown, 0, 0, static_cast<int>(std::lround(cw * scale_)),
               static_cast<int>(std::lround(ch * scale_)), canvas, 0, 0, cw, ch, SRCCOPY);
  } else {
    BitBlt(shown, 0, 0, cw, ch, canvas, 0, 0, SRCCOPY);
  }

  if (cursor_ && !readout_.empty()) {
    const int x = static_cast<int>(std::lround(cursor_->x * scale_));
    const int y = static_cast<int>(std::lround(cursor_->y * scale_));
    HPEN dotted = CreatePen(PS_DOT, 1, RGB(120, 120, 120));
    HGDIOBJ penWas = SelectObject(shown, dotted);
    SetBkMode(shown, TRANSPARENT);
    MoveToEx(shown, x, 0, nullptr);
    LineTo(shown, x, r.bottom);
    MoveToEx(shown, 0, y, nullptr);
    LineTo(shown, r.right, y);
    SelectObject(shown, penWas);
    DeleteObject(dotted);

    // The read-out in the bottom-left corner, on a pale box so it stays
    // legible over the grid.
    const std::wstring text = wideFromUtf8(readout_);
    LOGFONTW lf = plotLogFont(11, false, text);
    HFONT font = CreateFontIndirectW(&lf);
    HGDIOBJ fontWas = SelectObject(shown, font);
    SIZE extent{};
    GetTextExtentPoint32W(shown, text.data(), static_cast<int>(text.size()), &extent);
    RECT box{2, r.bottom - extent.cy - 6, std::min<LONG>(r.right - 2, extent.cx + 10),
             r.bottom - 2};
    HBRUSH pale = CreateSolidBrush(RGB(255, 255, 224));
    FillRect(shown, &box, pale);
    DeleteObject(pale);
    FrameRect(shown, &box, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    SetTextColor(shown, RGB(0, 0, 0));
    SetTextAlign(shown, TA_LEFT | TA_TOP);
    RECT inside{box.left + 3, box.top + 2, box.right - 3, box.bottom - 2};
    DrawTextW(shown, text.data(), static_cast<int>(text.size()), &inside,
              DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    SelectObject(shown, fontWas);
    DeleteObject(font);
  }
  if (GetFocus() == window_) DrawFocusRect(shown, &r);
  BitBlt(target, 0, 0, r.right, r.bottom, shown, 0, 0, SRCCOPY);

  SelectObject(shown, shownWas);
  DeleteObject(shownBitmap);
  DeleteDC(shown);
  SelectObject(canvas, was);
  DeleteObject(bitmap);
  DeleteDC(canvas);
  if (!arithmeticIsClean()) establishArithmetic();
}

bool PlotView::key(WPARAM key) {
  // With the focus, the arrow keys move the cursor a pixel, ten with Shift,
  // so a keyboard user reads the curves as a mouse user does.
  const double step = (GetKeyState(VK_SHIFT) & 0x8000) != 0 ? 10 : 1;
  plot::Point delta;
  switch (key) {
    case VK_LEFT:
      delta = {-step, 0};
      break;
    case VK_RIGHT:
      delta = {step, 0};
      break;
    case VK_UP:
      delta = {0, -step};
      break;
    case VK_DOWN:
      delta = {0, step};
      break;
    default:
      return false;
  }
  const double w = figure_.width_px, h = figure_.height_px;
  const plot::Point from = cursor_.value_or(plot::Point{w / 2, h / 2});
  moveCursor(plot::Point{std::clamp(from.x + delta.x, 0.0, std::max(0.0, w - 1)),
                         std::clamp(from.y + delta.y, 0.0, std::max(0.0, h - 1))});
  return true;
}

LRESULT CALLBACK PlotView::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new PlotView(window)));
  }
  auto* view = reinterpret_cast<PlotView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (view == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    delete view;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return view->handle(message, wParam, lParam);
}

LRESULT PlotView::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      rebuild();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window_, &ps);
      paint(dc);
      EndPaint(window_, &ps);
      return 0;
    }
    case WM_MOUSEMOVE:
      moveCursor(plot::Point{GET_X_LPARAM(lParam) / scale_, GET_Y_LPARAM(lParam) / scale_});
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(window_);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_KEYDOWN:
      if (key(wParam)) return 0;
      break;
    case WM_SETFOCUS:
      // Start the keyboard's cursor in the middle of the first panel.
      if (!cursor_ && !figure_.panels.empty()) {
        const plot::Rect& a = figure_.panels.front().area;
        moveCursor(plot::Point{a.x + a.width / 2, a.y + a.height / 2});
      }
      InvalidateRect(window_, nullptr, FALSE);
      return 0;
    case WM_KILLFOCUS:
      InvalidateRect(window_, nullptr, FALSE);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace antenna::win32
