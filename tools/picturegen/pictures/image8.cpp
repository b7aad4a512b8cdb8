// Header banner: a city waterfront at night, drawn procedurally, with a dish
// antenna and an engineer at a monitor at the right end. Each window shows it
// squeezed to about half its height under a title label across the middle,
// so the scene is built from broad bands (sky, skyline, promenade, water)
// that stay readable when flattened, and carries no text of its own.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>

#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/picture_registry.h"

using namespace picturegen;

namespace {

// A fixed small generator, so every run draws the same windows and stars
// whatever the standard library's distributions do.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : s_(seed) {}
  double next() {  // [0, 1)
    s_ = s_ * 1664525u + 1013904223u;
    return (s_ >> 8) / double(1u << 24);
  }
  double between(double a, double b) { return a + (b - a) * next(); }

 private:
  uint32_t s_;
};

constexpr int kWaterline = 92;  // top of the water
constexpr int kPromenadeTop = 82;
constexpr int kSceneRight = 600;  // the antenna corner starts here

void drawSky(QPainter& p, int w) {
  QLinearGradient sky(0, 0, 0, kWaterline);
  sky.setColorAt(0.0, QColor(6, 10, 32));
  sky.setColorAt(0.55, QColor(22, 26, 70));
  sky.setColorAt(1.0, QColor(70, 45, 90));
  p.fillRect(QRect(0, 0, w, kWaterline), sky);
  Scatter r(7);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 70; ++i) {
    const double x = r.between(0, w), y = r.between(0, 45), a = r.between(60, 200);
    p.setBrush(QColor(255, 255, 240, int(a)));
    p.drawEllipse(QPointF(x, y), 0.6, 0.6);
  }
}

void glow(QPainter& p, QPointF c, double radius, QColor colour) {
  QRadialGradient g(c, radius);
  QColor inner = colour, outer = colour;
  outer.setAlpha(0);
  g.setColorAt(0, inner);
  g.setColorAt(1, outer);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, radius, radius);
}

struct Building {
  int left, width, top;
  QColor body;
};

void drawSkyline(QPainter& p) {
  // Tall towers at the left thinning out to the right, as on a harbour
  // front seen from the water.
  Scatter r(11);
  // Far row first, lower contrast.
  for (int x = 0; x < kSceneRight - 20;) {
    const int bw = int(r.between(14, 30));
    const int top = int(r.between(38, 62)) + x / 25;
    p.fillRect(QRect(x, top, bw, kPromenadeTop - top), QColor(28, 30, 58));
    x += bw - 2;
  }
  // Near row, lit.
  const Building near[] = {
      {0, 34, 6, QColor(20, 22, 40)},    {32, 26, 20, QColor(30, 28, 48)},
      {56, 40, 2, QColor(18, 20, 36)},   {94, 22, 26, QColor(34, 30, 52)},
      {114, 36, 12, QColor(22, 24, 44)}, {148, 30, 30, QColor(28, 26, 46)},
      {176, 44, 18, QColor(18, 22, 40)}, {218, 26, 36, QColor(30, 30, 50)},
      {242, 34, 28, QColor(24, 24, 44)}, {274, 22, 44, QColor(32, 30, 52)},
      {294, 40, 34, QColor(20, 22, 40)}, {332, 28, 50, QColor(28, 28, 48)},
      {358, 36, 42, QColor(22, 24, 42)}, {392, 24, 56, QColor(30, 28, 50)},
      {414, 40, 50, QColor(20, 22, 40)}, {452, 30, 60, QColor(28, 28, 48)},
      {480, 36, 56, QColor(22, 22, 42)}, {514, 28, 64, QColor(30, 28, 50)},
      {540, 40, 60, QColor(20, 22, 40)},
  };
  for (const Building& b : near) {
    p.fillRect(QRect(b.left, b.top, b.width, kPromenadeTop - b.top), b.body);
    // Lit windows in a grid; about half are on.
    for (int y = b.top + 4; y < kPromenadeTop - 4; y += 5) {
      for (int x = b.left + 3; x < b.left + b.width - 3; x += 4) {
        const double v = r.next();
        if (v < 0.45) continue;
        QColor c = v < 0.8 ? QColor(255, 214, 120) : (v < 0.92 ? QColor(255, 245, 210)
                                                              : QColor(150, 200, 255));
        c.setAlpha(int(140 + 110 * r.next()));
        p.fillRect(QRectF(x, y, 2, 2.5), c);
      }
    }
  }
  // Aircraft warning lights on the tallest towers.
  for (int x : {17, 76, 198}) glow(p, QPointF(x, x == 76 ? 1.5 : (x == 17 ? 5 : 17)), 3.5,
                                 QColor(255, 60, 50, 230));
}

void drawNeon(QPainter& p) {
  // Coloured signs in the upper left: glowing bars and rings, no letters.
  struct Sign {
    QRectF r;
    QColor c;
    bool ring;
  };
  const Sign signs[] = {
      {{4, 22, 24, 5}, QColor(255, 40, 160), false},  {{60, 10, 30, 4}, QColor(40, 230, 255), false},
      {{60, 18, 30, 4}, QColor(255, 60, 200), false}, {{118, 30, 6, 26}, QColor(80, 255, 120), false},
      {{130, 22, 14, 14}, QColor(255, 180, 40), true}, {{180, 26, 36, 5}, QColor(255, 50, 70), false},
      {{182, 35, 20, 4}, QColor(60, 140, 255), false}, {{38, 34, 16, 4}, QColor(190, 90, 255), false},
      {{248, 40, 26, 4}, QColor(40, 230, 255), false}, {{8, 44, 20, 4}, QColor(255, 230, 60), false},
  };
  for (const Sign& s : signs) {
    glow(p, s.r.center(), std::max(s.r.width(), s.r.height()) * 0.9,
         QColor(s.c.red(), s.c.green(), s.c.blue(), 90));
    if (s.ring) {
      p.setPen(QPen(s.c, 2.2));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(s.r);
    } else {
      p.setPen(Qt::NoPen);
      p.setBrush(s.c);
      p.drawRoundedRect(s.r, 1.5, 1.5);
      p.setBrush(QColor(255, 255, 255, 150));
      p.drawRect(s.r.adjusted(1, s.r.height() / 2 - 0.5, -1, -(s.r.height() / 2 - 0.5)));
    }
  }
}

void drawPromenade(QPainter& p) {
  QLinearGradient walk(0, kPromenadeTop, 0, kWaterline);
  walk.setColorAt(0, QColor(120, 90, 60));
  walk.setColorAt(1, QColor(60, 45, 40));
  p.fillRect(QRect(0, kPromenadeTop, kSceneRight, kWaterline - kPromenadeTop), walk);
  // Railing and street lamps along the water's edge.
  p.setPen(QPen(QColor(200, 170, 120), 1));
  p.drawLine(0, kWaterline - 2, kSceneRight, kWaterline - 2);
  for (int x = 10; x < kSceneRight; x += 26) {
    p.setPen(QPen(QColor(40, 35, 35), 1.2));
    p.drawLine(QPointF(x, kPromenadeTop - 6), QPointF(x, kWaterline - 2));
    glow(p, QPointF(x, kPromenadeTop - 7), 7, QColor(255, 210, 120, 170));
    glow(p, QPointF(x, kPromenadeTop - 7), 2, QColor(255, 250, 220, 255));
  }
}

struct Ship {
  double x, length, height, waterline;
};
const Ship kShips[] = {{70, 120, 9, 128}, {300, 80, 7, 116}, {450, 110, 10, 132}};

void drawShip(QPainter& p, const Ship& s, double y) {
  QPainterPath hull;
  hull.moveTo(s.x, y - s.height);
  hull.lineTo(s.x + s.length, y - s.height);
  hull.lineTo(s.x + s.length - 8, y);
  hull.lineTo(s.x + 6, y);
  hull.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 230, 235));
  p.drawPath(hull);
  p.setBrush(QColor(25, 30, 50));
  p.drawRect(QRectF(s.x + 4, y - 3, s.length - 10, 3));
  // Cabin with a row of lit windows, a funnel and the masthead light.
  const QRectF cabin(s.x + s.length * 0.35, y - s.height - 7, s.length * 0.4, 7);
  p.setBrush(QColor(210, 210, 220));
  p.drawRect(cabin);
  for (double x = cabin.left() + 2; x < cabin.right() - 2; x += 4)
    p.fillRect(QRectF(x, cabin.top() + 2, 2, 2.5), QColor(255, 220, 130));
  for (double x = s.x + 6; x < s.x + s.length - 8; x += 5)
    p.fillRect(QRectF(x, y - s.height + 2, 2, 2), QColor(255, 230, 160));
  p.fillRect(QRectF(cabin.right() - 8, cabin.top() - 6, 5, 6), QColor(190, 40, 40));
  glow(p, QPointF(cabin.left() + 3, cabin.top() - 10), 3, QColor(255, 255, 230, 230));
  p.setPen(QPen(QColor(200, 200, 210), 0.8));
  p.drawLine(QPointF(cabin.left() + 3, cabin.top()), QPointF(cabin.left() + 3, cabin.top() - 10));
}

void drawWater(QPainter& p, const QImage& above, int w, int h) {
  QLinearGradient water(0, kWaterline, 0, h);
  water.setColorAt(0, QColor(18, 24, 58));
  water.setColorAt(1, QColor(4, 8, 24));
  p.fillRect(QRect(0, kWaterline, kSceneRight, h - kWaterline), water);
  // Reflections: the scene above, mirrored, broken into short ripples that
  // grow sparser and fainter with depth.
  Scatter r(23);
  for (int y = kWaterline; y < h; ++y) {
    const int depth = y - kWaterline;
    const int src = kWaterline - 1 - depth * 2 / 3;
    if (src < 0) break;
    const double fade = 0.55 * (1.0 - depth / double(h - kWaterline));
    for (int x = 0; x < kSceneRight; ++x) {
      if (r.next() < 0.35) continue;
      const int sx = std::clamp(x + int(std::lround(2 * std::sin(y * 1.3 + x * 0.05))), 0, w - 1);
      const QColor c = above.pixelColor(sx, src);
      const double lum = (c.red() + c.green() + c.blue()) / 765.0;
      if (lum < 0.3) continue;
      QColor out = c;
      out.setAlphaF(fade * lum);
      p.fillRect(QRect(x, y, 1, 1), out);
    }
  }
  // The promenade lamps throw long broken streaks across the water.
  for (int x = 10; x < kSceneRight; x += 26) {
    for (int y = kWaterline + 1; y < h; y += 2) {
      const double fade = 1.0 - (y - kWaterline) / double(h - kWaterline);
      const double half = 1.0 + 2.5 * r.next() * fade;
      p.fillRect(QRectF(x - half, y, 2 * half, 1), QColor(255, 200, 110, int(150 * fade * fade)));
    }
  }
}

void drawAntennaCorner(QPainter& p, int w, int h) {
  // A separate lit corner: the station with its dish and an engineer at a
  // monitor, fading in from the night scene.
  QLinearGradient bg(kSceneRight - 30, 0, w, 0);
  bg.setColorAt(0, QColor(10, 16, 40, 0));
  bg.setColorAt(0.25, QColor(14, 30, 70));
  bg.setColorAt(1, QColor(24, 60, 110));
  p.fillRect(QRect(kSceneRight - 30, 0, w - kSceneRight + 30, h), bg);

  // Dish on a lattice mast.
  const QPointF foot(640, 118);
  p.setPen(QPen(QColor(170, 180, 200), 2));
  p.drawLine(foot, QPointF(640, 62));
  p.drawLine(QPointF(628, 118), QPointF(640, 70));
  p.drawLine(QPointF(652, 118), QPointF(640, 70));
  p.setPen(QPen(QColor(140, 150, 170), 1));
  for (int y = 78; y < 118; y += 10) p.drawLine(QPointF(640 - (y - 70) / 4.0, y), QPointF(640 + (y - 70) / 4.0, y));
  p.save();
  p.translate(640, 50);
  p.rotate(-35);
  QPainterPath dish;
  dish.moveTo(-30, -4);
  dish.quadTo(0, 30, 30, -4);
  dish.quadTo(0, 10, -30, -4);
  QLinearGradient metal(-30, 0, 30, 0);
  metal.setColorAt(0, QColor(240, 244, 250));
  metal.setColorAt(1, QColor(150, 160, 180));
  p.setPen(QPen(QColor(90, 100, 120), 1));
  p.setBrush(metal);
  p.drawPath(dish);
  // Feed arms and the feed horn at the focus.
  p.setPen(QPen(QColor(200, 205, 215), 1.2));
  p.drawLine(QPointF(-22, 1), QPointF(0, -22));
  p.drawLine(QPointF(22, 1), QPointF(0, -22));
  p.setBrush(QColor(220, 220, 230));
  p.drawRect(QRectF(-2.5, -27, 5, 6));
  p.restore();
  // Waves leaving the dish.
  p.setPen(QPen(QColor(120, 220, 255, 200), 1.5));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 3; ++i) {
    const double rr = 10 + i * 7;
    p.drawArc(QRectF(612 - rr, 18 - rr, 2 * rr, 2 * rr), 100 * 16, 70 * 16);
  }

  // Desk, monitor and the engineer seen from the side.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 70, 55));
  p.drawRect(QRectF(676, 100, 78, 5));
  p.drawRect(QRectF(680, 105, 4, 30));
  p.drawRect(QRectF(746, 105, 4, 30));
  // Monitor: a bright screen with a resonance curve, no text.
  const QRectF screen(712, 62, 40, 30);
  p.setBrush(QColor(40, 44, 52));
  p.drawRoundedRect(screen.adjusted(-3, -3, 3, 3), 2, 2);
  p.drawRect(QRectF(729, 95, 6, 5));
  QLinearGradient glass(screen.topLeft(), screen.bottomLeft());
  glass.setColorAt(0, QColor(150, 220, 255));
  glass.setColorAt(1, QColor(60, 140, 220));
  p.setBrush(glass);
  p.drawRect(screen);
  QPainterPath curve;
  for (int i = 0; i <= 36; ++i) {
    const double x = screen.left() + 2 + i;
    const double u = (i - 18) / 4.0;
    const double y = screen.bottom() - 4 - 20 / (1 + u * u);
    if (i == 0) curve.moveTo(x, y); else curve.lineTo(x, y);
  }
  p.setPen(QPen(QColor(255, 255, 120), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(curve);
  glow(p, screen.center(), 30, QColor(120, 200, 255, 60));
  // The engineer on a chair, facing the screen.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 30, 40));
  p.drawRect(QRectF(678, 104, 18, 4));       // seat
  p.drawRect(QRectF(680, 80, 4, 26));        // backrest
  p.drawRect(QRectF(686, 108, 3, 24));       // chair post
  p.setBrush(QColor(200, 60, 50));
  QPainterPath body;
  body.moveTo(684, 104);
  body.lineTo(686, 78);
  body.quadTo(692, 72, 698, 78);
  body.lineTo(700, 104);
  body.closeSubpath();
  p.drawPath(body);
  p.setBrush(QColor(50, 60, 110));
  p.drawRect(QRectF(686, 100, 22, 6));       // thigh
  p.drawRect(QRectF(704, 100, 5, 30));       // shin
  p.setBrush(QColor(230, 185, 150));
  p.drawEllipse(QPointF(693, 68), 6, 7);     // head
  p.setBrush(QColor(40, 30, 25));
  QPainterPath hair;
  hair.moveTo(686.5, 67);
  hair.quadTo(690, 58, 699, 64);
  hair.quadTo(694, 62, 688, 70);
  hair.closeSubpath();
  p.drawPath(hair);
  p.setPen(QPen(QColor(200, 60, 50), 3.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(694, 82), QPointF(706, 96));  // arm to the keyboard
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(210, 210, 215));
  p.drawRect(QRectF(702, 97.5, 18, 2.5));     // keyboard
}

}  // namespace

PICTURE(Image8) {
  QImage img = blankPicture("Image8", Qt::black);
  const int w = img.width(), h = img.height();
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawSky(p, w);
    drawSkyline(p);
    drawNeon(p);
    drawPromenade(p);
  }
  const QImage land = img.copy();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  drawWater(p, land, w, h);
  for (const Ship& s : kShips) {
    // Each ship and its darker, rippled mirror image below the waterline.
    const double y = s.waterline;
    p.save();
    p.setOpacity(0.3);
    p.translate(0, 2 * y + 1);
    p.scale(1, -1);
    drawShip(p, s, y);
    p.restore();
    for (double ry = y + 1; ry < h; ry += 3)
      p.fillRect(QRectF(s.x - 2, ry, s.length + 4, 1.2), QColor(10, 16, 40, 170));
    drawShip(p, s, y);
  }
  drawAntennaCorner(p, w, h);
  return img;
}
