// The matching network as fitted on the board: every part is two parts in
// parallel (so standard values can be combined), next to the antenna's
// equivalent circuit.
//
// The window shows this picture in a natural box 16 columns narrower and 6
// rows shorter than the picture, so nothing of note sits in that margin.
#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/symbols.h"
#include "tools/picturegen/picture_registry.h"

namespace {

const QColor kBlue(16, 48, 200);
const QColor kDarkRed(150, 0, 0);
const QColor kRed(220, 0, 0);

constexpr qreal kSignal = 82, kReturn = 196;   // rails
constexpr qreal kPairOffset = 26;              // each doubled part sits this far off its rail
constexpr qreal kFeedX = 40;
constexpr qreal kCsLeft = 70, kCsRight = 134;
constexpr qreal kCp1X = 160, kCp2X = 198;
constexpr qreal kRextLeft = 234, kRextRight = 298;
constexpr qreal kBoundaryX = 316;
constexpr qreal kTerminalX = 332, kCantX = 360, kBranchX = 414;
constexpr qreal kBranchSplit = 140;
constexpr qreal kCaptionY = 238;

}  // namespace

PICTURE(Image6) {
  QImage img = picturegen::blankPicture("Image6");
  QPainter p(&img);
  using namespace picturegen;
  Ink ink;
  ink.color = kBlue;
  ink.dot = kDarkRed;
  ink.width = 1.6;
  ink.scale = 1.35;
  ink.font = latinSans(15);
  Schematic s(p, ink);

  // Feed.
  s.text({kFeedX - 6, (kSignal + kReturn) / 2}, Qt::AlignHCenter | Qt::AlignVCenter, "50R",
         latinSans(18, true), kRed);
  s.wire({kFeedX, kSignal}, {kCsLeft, kSignal});
  s.wire({kFeedX, kReturn}, {kCp2X, kReturn});

  // Cs1 || Cs2 in series with the feed.
  const qreal csUp = kSignal - kPairOffset, csDown = kSignal + kPairOffset;
  s.polyline({{kCsLeft, csUp}, {kCsLeft, csDown}});
  s.polyline({{kCsRight, csUp}, {kCsRight, csDown}});
  s.label(s.capacitor({kCsLeft, csUp}, {kCsRight, csUp}), Side::Above, "C_{s1}");
  s.label(s.capacitor({kCsLeft, csDown}, {kCsRight, csDown}), Side::Below, "C_{s2}");
  s.wire({kCsRight, kSignal}, {kRextLeft, kSignal});

  // Cp1 || Cp2 from the node to the return line.
  s.label(s.capacitor({kCp1X, kSignal}, {kCp1X, kReturn}), Side::Left, "C_{p1}");
  s.label(s.capacitor({kCp2X, kSignal}, {kCp2X, kReturn}), Side::Right, "C_{p2}");

  // Rext1 || Rext2 towards the antenna.
  const qreal rUp = kSignal - kPairOffset, rDown = kSignal + kPairOffset;
  s.polyline({{kRextLeft, rUp}, {kRextLeft, rDown}});
  s.polyline({{kRextRight, rUp}, {kRextRight, rDown}});
  s.label(s.resistor({kRextLeft, rUp}, {kRextRight, rUp}), Side::Above, "R_{ext1}");
  s.label(s.resistor({kRextLeft, rDown}, {kRextRight, rDown}), Side::Below, "R_{ext2}");
  s.wire({kRextRight, kSignal}, {kTerminalX, kSignal});
  s.wire({kCp2X, kReturn}, {kTerminalX, kReturn});

  s.boundary({kBoundaryX, 14}, {kBoundaryX, 250}, kRed, 1.8);

  // The antenna's equivalent circuit.
  s.polyline({{kTerminalX, kSignal}, {kBranchX, kSignal}, {kBranchX, kSignal + 2}});
  s.polyline({{kTerminalX, kReturn}, {kBranchX, kReturn}, {kBranchX, kReturn - 2}});
  s.label(s.capacitor({kCantX, kSignal}, {kCantX, kReturn}), Side::Right, "C_{ant}");
  s.label(s.resistor({kBranchX, kSignal}, {kBranchX, kBranchSplit}), Side::Right, "R_{ant}");
  s.label(s.inductor({kBranchX, kBranchSplit}, {kBranchX, kReturn}, 5, Facing::Right),
          Side::Right, "L_{ant}");

  for (QPointF junction : {QPointF(kCsLeft, kSignal), QPointF(kCsRight, kSignal),
                           QPointF(kCp1X, kSignal), QPointF(kCp2X, kSignal),
                           QPointF(kCp1X, kReturn), QPointF(kCp2X, kReturn),
                           QPointF(kRextLeft, kSignal), QPointF(kRextRight, kSignal),
                           QPointF(kCantX, kSignal), QPointF(kCantX, kReturn)})
    s.dot(junction);
  s.terminal({kFeedX, kSignal});
  s.terminal({kFeedX, kReturn});
  s.terminal({kTerminalX, kSignal});
  s.terminal({kTerminalX, kReturn});

  const QFont caption = cjkSans(17, true);
  s.text({(kFeedX + kRextRight) / 2, kCaptionY}, Qt::AlignHCenter | Qt::AlignVCenter, "阻抗匹配电路",
         caption, kBlue);
  s.text({(kTerminalX + kBranchX + 24) / 2, kCaptionY}, Qt::AlignHCenter | Qt::AlignVCenter,
         "等效电路", caption, kBlue);
  return img;
}
