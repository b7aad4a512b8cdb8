#pragma once
// The circuits that recur on the guide slides, each drawn on an orange
// panel in a fixed local layout that is placed and scaled as a whole:
//
//   drawHalfNetwork(p, {300, 40}, 1.0, HalfNetworkLabels::symmetric());
//     input Za, series C1a, shunt C2a to ground, Rext, Rcoil, La;
//     panel kHalfNetworkSize at (300, 40)
//   drawSymmetricNetwork(p, {10, 30}, 1.0, {});
//     both halves with the centre-tapped coil in an "Antenna Coil" box
#include <QPainter>
#include <QPointF>
#include <QSizeF>
#include <QString>

namespace picturegen {

struct HalfNetworkLabels {
  QString input = "Z_{a}";
  QString series = "C_{1a}";
  QString shunt = "C_{2a}";
  QString rext = "R_{ext}";
  QString rcoil = "R_{coil}";
  QString coil = "L_{a}";
  static HalfNetworkLabels symmetric() { return {}; }
  static HalfNetworkLabels singleEnded() {
    return {"Z_{ant}", "C_{1}", "C_{2}", "R_{ext}", "R_{coil}", "L"};
  }
};
// Unscaled size of the half network's panel.
inline constexpr QSizeF kHalfNetworkSize{250, 130};
void drawHalfNetwork(QPainter& p, QPointF topLeft, qreal scale, const HalfNetworkLabels& labels);

struct SymmetricNetworkOptions {
  bool numberTerminals = false;  // "1" and "2" beside the input terminals
  QString impedance = "Z_{ant}";  // written beside the input arrow
};
inline constexpr QSizeF kSymmetricNetworkSize{290, 215};
void drawSymmetricNetwork(QPainter& p, QPointF topLeft, qreal scale,
                          const SymmetricNetworkOptions& options);

// The coil models of the estimate slides. Centre-tapped: terminal, Rcoil, La,
// the grounded centre tap, Lb, Rcoil, terminal, top to bottom.
inline constexpr QSizeF kCentreTappedCoilSize{120, 200};
void drawCentreTappedCoil(QPainter& p, QPointF topLeft, qreal scale);
// Single-ended: Rext in series with Rcoil and L between two terminals.
inline constexpr QSizeF kSingleEndedCoilSize{120, 200};
void drawSingleEndedCoil(QPainter& p, QPointF topLeft, qreal scale);

}  // namespace picturegen
