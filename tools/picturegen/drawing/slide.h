#pragma once
// The frame shared by the guide slides: white ground, our loop mark at the
// top left, a blue sweep along the bottom edge, a title, pale yellow formula
// boxes with a drop shadow and orange panels behind circuits.
//
//   QImage img = blankPicture("Image24");
//   QPainter p(&img);
//   drawSlideFrame(p, img.size(), LogoMark::Whole);
//   drawSlideTitle(p, img.size(), "Coil inductance and resistance");
//   QRectF box = drawFormulaBox(p, formula, {40, 150});  // box grows by padding
//   drawCircuitPanel(p, {300, 50, 220, 120});
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

#include "tools/picturegen/drawing/formula.h"

namespace picturegen {

namespace slide {
// The palette every slide shares.
inline const QColor kTitleBlue{18, 52, 128};
inline const QColor kSweepBlue{30, 90, 190};
inline const QColor kFormulaFill{255, 252, 200};
inline const QColor kFormulaBorder{190, 170, 90};
inline const QColor kShadow{150, 150, 150};
inline const QColor kPanelOrange{253, 206, 150};
inline const QColor kPanelBorder{222, 140, 60};
inline const QColor kCircuitInk{20, 20, 60};
inline const QColor kNoteRed{200, 20, 20};
inline const QColor kGreen{20, 150, 60};
// Height kept clear of content at the bottom for the sweep.
constexpr int kSweepHeight = 16;
// Left edge of the title, right of the logo.
constexpr int kTitleLeft = 58;
}  // namespace slide

// Whole: the mark sits in the top-left corner. CutAtTop: it is shifted up so
// its upper part lies outside the picture, leaving more room below.
enum class LogoMark { Whole, CutAtTop };

void drawSlideFrame(QPainter& p, QSize size, LogoMark logo);
// Bold dark blue title to the right of the mark; returns its box.
QRectF drawSlideTitle(QPainter& p, QSize size, const QString& title, int px = 17,
                      qreal top = 6);

// A pale yellow box with a shadow; content is drawn by the caller.
void drawFormulaBox(QPainter& p, const QRectF& box);
// Boxes a formula with `pad` around it, top-left of the box at `topLeft`;
// returns the box.
QRectF drawFormulaBox(QPainter& p, const formula::Formula& f, QPointF topLeft, qreal pad = 6);
// Orange ground with a darker rim, for circuits.
void drawCircuitPanel(QPainter& p, const QRectF& panel);
// Five-pointed star marking a value as measured (green) or calculated (red).
void drawStar(QPainter& p, QPointF centre, qreal radius, const QColor& fill);
// A bullet: a small filled square in the title blue, left of `baselineLeft`.
void drawBullet(QPainter& p, QPointF baselineLeft, qreal px);

}  // namespace picturegen
