// Model of the full-range 50 ohm antenna, differential drive through a balun:
// as the directly matched model, plus a series C1 in each line into a balun
// whose unbalanced side feeds a coaxial 50 ohm connector.
//
// The window cuts this picture's 12 rightmost columns, so the connector and
// its label stay well inside.
#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/circuit_topology.h"
#include "tools/picturegen/drawing/symbols.h"
#include "tools/picturegen/picture_registry.h"

namespace {

constexpr qreal kTx1 = 58, kTvss = 120, kTx2 = 182;
const QRectF kChip(8, 14, 98, 198);
const QRectF kFilter(118, 14, 94, 198);
const QRectF kMatching(220, 14, 112, 198);
constexpr qreal kL0From = 126, kL0To = 170;
constexpr qreal kC0X = 190;
constexpr qreal kC1From = 226, kC1To = 266;
constexpr qreal kBalunX = 282;
constexpr qreal kFeedX = 324;        // where the balun's output turns down to the connector
const QPointF kCoax(350, kTvss);

}  // namespace

PICTURE(Image20) {
  QImage img = picturegen::blankPicture("Image20");
  QPainter p(&img);
  using namespace picturegen;
  using namespace picturegen::topology;
  Schematic s(p, topologyInk());

  s.block(kFilter, kFilterFill, "EMC Filter");
  s.block(kMatching, kMatchingFill, "+ Matching");
  const ModelPins pins = modelReader(s, kChip, kTx1, kTvss, kTx2);

  for (auto [pin, y, side, bulge] : {std::tuple{pins.tx1, kTx1, Side::Above, Facing::Up},
                                     std::tuple{pins.tx2, kTx2, Side::Below, Facing::Down}}) {
    s.wire(pin, {kL0From, y});
    s.label(s.inductor({kL0From, y}, {kL0To, y}, 4, bulge), side, "L0");
    s.wire({kL0To, y}, {kC1From, y});
    s.label(s.capacitor({kC0X, y}, {kC0X, kTvss}), Side::Left, "C0");
    s.dot({kC0X, y});
    s.label(s.capacitor({kC1From, y}, {kC1To, y}), side, "C1");
  }
  s.wire(pins.tvss, {kC0X, kTvss});
  s.dot({kC0X, kTvss});

  const Schematic::Transformer balun = s.transformer({kBalunX, kTx1}, kTx2 - kTx1, 4);
  s.wire({kC1To, kTx1}, balun.a1);
  s.wire({kC1To, kTx2}, balun.a2);

  QPointF shield;
  const QPointF centre = s.coaxConnector(kCoax, Facing::Left, &shield);
  s.polyline({balun.b1, {kFeedX, kTx1}, {kFeedX, kTvss}, centre});
  s.polyline({balun.b2, {shield.x(), kTx2}, shield});
  s.text({kCoax.x(), kCoax.y() - 12}, Qt::AlignHCenter | Qt::AlignBottom, "50 Ω");

  legend(s, {10, 230}, "Z_i = R_i + jωX");
  return img;
}
