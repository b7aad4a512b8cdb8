// Equivalent circuit of the antenna coil: the self-capacitance across the
// terminals, in parallel with the loss resistance in series with the
// inductance.
#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/symbols.h"
#include "tools/picturegen/picture_registry.h"

namespace {

const QColor kBlue(16, 48, 200);

// Layout: two rails between the terminals and the series branch.
constexpr qreal kTopRail = 30, kBottomRail = 106;
constexpr qreal kTerminalX = 78, kCantX = 112, kBranchX = 164;
constexpr qreal kBranchSplit = 66;  // where Rant meets Lant

}  // namespace

PICTURE(Image3) {
  QImage img = picturegen::blankPicture("Image3");
  QPainter p(&img);
  using namespace picturegen;
  Ink ink;
  ink.color = kBlue;
  ink.width = 1.5;
  ink.font = latinSans(13);
  Schematic s(p, ink);

  s.text({12, (kTopRail + kBottomRail) / 2}, Qt::AlignLeft | Qt::AlignVCenter, "等效电路",
         cjkSans(14), kBlue);

  s.polyline({{kTerminalX, kTopRail}, {kBranchX, kTopRail}, {kBranchX, kTopRail + 2}});
  s.polyline({{kTerminalX, kBottomRail}, {kBranchX, kBottomRail}, {kBranchX, kBottomRail - 2}});

  const QRectF cant = s.capacitor({kCantX, kTopRail}, {kCantX, kBottomRail});
  s.label(cant, Side::Right, "C_{ant}");
  const QRectF rant = s.resistor({kBranchX, kTopRail}, {kBranchX, kBranchSplit});
  s.label(rant, Side::Right, "R_{ant}");
  const QRectF lant = s.inductor({kBranchX, kBranchSplit}, {kBranchX, kBottomRail}, 4, Facing::Right);
  s.label(lant.adjusted(0, 0, 2, 0), Side::Right, "L_{ant}");

  s.dot({kCantX, kTopRail});
  s.dot({kCantX, kBottomRail});
  s.terminal({kTerminalX, kTopRail});
  s.terminal({kTerminalX, kBottomRail});
  return img;
}
