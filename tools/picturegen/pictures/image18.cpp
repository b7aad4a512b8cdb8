// Model of the directly matched antenna (about 700 ohm), differential drive:
// two sources with their impedances drive Tx1 and Tx2 around TVss; L0 in each
// line and C0 from each line to TVss filter and match at once.
#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/circuit_topology.h"
#include "tools/picturegen/drawing/symbols.h"
#include "tools/picturegen/picture_registry.h"

namespace {

constexpr qreal kTx1 = 58, kTvss = 120, kTx2 = 182;
const QRectF kChip(8, 14, 98, 198);
const QRectF kFilter(122, 14, 152, 198);
constexpr qreal kL0From = 134, kL0To = 186;
constexpr qreal kC0X = 236;
constexpr qreal kPortX = 286;
constexpr qreal kArrowFrom = 366, kArrowTo = 292;

}  // namespace

PICTURE(Image18) {
  QImage img = picturegen::blankPicture("Image18");
  QPainter p(&img);
  using namespace picturegen;
  using namespace picturegen::topology;
  Schematic s(p, topologyInk());

  s.block(kFilter, kFilterFill, "EMC Filter + Matching");
  const ModelPins pins = modelReader(s, kChip, kTx1, kTvss, kTx2);

  for (auto [pin, y, side, bulge] : {std::tuple{pins.tx1, kTx1, Side::Above, Facing::Up},
                                     std::tuple{pins.tx2, kTx2, Side::Below, Facing::Down}}) {
    s.wire(pin, {kL0From, y});
    s.label(s.inductor({kL0From, y}, {kL0To, y}, 4, bulge), side, "L0");
    s.wire({kL0To, y}, {kPortX, y});
    s.label(s.capacitor({kC0X, y}, {kC0X, kTvss}), Side::Left, "C0");
    s.dot({kC0X, y});
    s.terminal({kPortX, y});
  }
  s.wire(pins.tvss, {kC0X, kTvss});
  s.dot({kC0X, kTvss});

  s.arrow({kArrowFrom, kTvss}, {kArrowTo, kTvss});
  s.text({(kArrowFrom + kArrowTo) / 2, kTvss - 6}, Qt::AlignHCenter | Qt::AlignBottom,
         "Z ≈ 700 Ohm");

  legend(s, {10, 230}, "Z_i = R_i + jωX");
  return img;
}
