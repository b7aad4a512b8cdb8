#pragma once
// The plots of the Win32 windows: a plot::Figure drawn with GDI+ (lines,
// shapes and dots anti-aliased) and its texts with GDI in the bundled faces
// the program registers for itself (GDI+ does not see fonts added with
// AddFontMemResourceEx), and PlotView, the child window that shows one figure
// built at its own size with a cursor that reads out frequency and impedance.
// The twin of qt/plot_painter.h.
//
//   paintFigure(dc, figure)            -> background, then every item in order
//   PlotView* view = PlotView::create(parent, id);
//   view->setBuilder([](SIZE s) { return impedanceChart(..., s.cx, s.cy); });
//   mouse over the trace at 13.56 MHz  -> readout() "f = 13.560 MHz, Z = ..."
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "plot/figure.h"

namespace antenna::win32 {

// Draws `figure` on `dc` with its top-left corner at the DC's origin.
// GDI+ must have been started (startPlotDrawing).
void paintFigure(HDC dc, const plot::Figure& figure);

// Starts GDI+ for the process, once; later calls do nothing.
void startPlotDrawing();

// The cursor's read-out at canvas pixel `px`; empty off every panel.
std::string cursorReadout(const plot::Figure& figure, plot::Point px);

class PlotView {
 public:
  // May throw: the error's text is drawn in place of the chart.
  using Builder = std::function<plot::Figure(SIZE)>;

  // A child window of `parent`, a Tab stop, not yet placed.
  static PlotView* create(HWND parent, int id);
  static PlotView* of(HWND window);

  HWND window() const { return window_; }
  void setBuilder(Builder builder);
  // Builds the figure again at the window's size.
  void rebuild();
  const plot::Figure& figure() const { return figure_; }
  // Canvas pixels per window pixel below the charts' smallest canvas: < 1
  // when the figure is built larger and drawn scaled down.
  double scale() const { return scale_; }
  std::optional<plot::Point> cursor() const { return cursor_; }
  const std::string& readout() const { return readout_; }
  // Moves the cursor to canvas pixel `px` (nullopt: hides it).
  void moveCursor(std::optional<plot::Point> px);

 private:
  explicit PlotView(HWND window) : window_(window) {}
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void paint(HDC dc);
  bool key(WPARAM key);

  HWND window_;
  Builder builder_;
  plot::Figure figure_;
  double scale_ = 1;
  std::optional<plot::Point> cursor_;
  std::string readout_;
};

}  // namespace antenna::win32
