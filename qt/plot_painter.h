#pragma once
// Plots on screen: a plot description (plot/figure.h) painted with QPainter,
// and the widget that shows one at its own size with a cursor read-out.
//
// The painter is the one loop every back end has: paths, circles and texts in
// the figure's order, anti-aliased, texts in the bundled fonts so Chinese
// wording shows on a machine without a CJK font. Coordinates are the
// figure's own pixels; a caller that wants it elsewhere or larger transforms
// the painter first.
//
//   QImage image(720, 480, QImage::Format_ARGB32);
//   QPainter painter(&image);
//   paintFigure(painter, smithChart(data));   // the chart, as the SVG writer draws it
//
// A PlotView builds its figure at its own size, so the layout (ticks, notes,
// legend) is made for the room it has rather than scaled; only a view
// smaller than the charts' smallest canvas (200 x 150) gets a figure built at
// that size with the view's proportions, drawn scaled down:
//   PlotView view;
//   view.setBuilder([&](QSize size) { ChartOptions o; o.width_px = size.width(); ...
//                                     return smithChart(data, o); });
// Over a panel the mouse (or, with the focus, the arrow keys) moves a cursor
// whose frequency and impedance (plot/cursor.h) the view writes in its
// bottom-left corner and gives to screen readers as its description.
#include <QFont>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "plot/figure.h"

class QPainter;

namespace antenna::qt {

// Paints every item of `figure` in order on its background.
void paintFigure(QPainter& painter, const plot::Figure& figure);

// The font a plot text of `size_px` pixels is written in: the bundled Latin
// sans with the bundled Simplified Chinese sans next. Needs the application
// object (the fonts are registered on first use).
QFont plotFont(double size_px, bool bold);

// The read-out at a canvas pixel: "" when it lies over no panel's plot area.
//   cursorReadout(impedanceChart(d), toPixel(panel, {13.56, 50}))
//     -> "13.560 MHz, 50.00 Ω" (the wording plot::describe gives)
QString cursorReadout(const plot::Figure& figure, QPointF px);

class PlotView : public QWidget {
  Q_OBJECT
 public:
  // Builds the figure for a widget of the given size. May throw: the view
  // then shows the error's text in place of the chart, and keeps running.
  using Builder = std::function<plot::Figure(QSize)>;

  explicit PlotView(QWidget* parent = nullptr);

  // Sets the builder and builds the figure at the current size.
  void setBuilder(Builder builder);
  // Builds the figure again (the data behind the builder changed).
  void rebuild();

  const plot::Figure& figure() const { return figure_; }
  // The figure's canvas pixels to the widget's: identity, or a scale-down.
  double scale() const { return scale_; }
  // The cursor's position on the canvas, nullopt when there is none.
  std::optional<QPointF> cursor() const { return cursor_; }
  // What the corner shows; empty when the cursor is over no panel.
  QString readout() const { return readout_; }

  QSize sizeHint() const override { return {360, 240}; }

 signals:
  void readoutChanged(const QString& readout);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void moveCursor(std::optional<QPointF> px);

  Builder builder_;
  plot::Figure figure_;
  double scale_ = 1;
  std::optional<QPointF> cursor_;
  QString readout_;
};

}  // namespace antenna::qt
