// The GDI+ painter draws what the plot description says: strokes where their
// points are, anti-aliased; a point that is not finite breaks a line and
// drops a filled shape; a disc fills its circle, not its square; a text's
// anchor decides which side of its point the ink lies on.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/arithmetic_environment.h"
#include "plot/figure.h"
#include "test_system.h"
#include "win32/controls/bundled_fonts.h"
#include "win32/plot_painter.h"

namespace {

using namespace antenna::plot;

constexpr Color kRed{255, 0, 0};
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A figure painted on a white 200 x 100 canvas, read back pixel by pixel.
class Canvas {
 public:
  explicit Canvas(const Figure& figure) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    was_ = SelectObject(dc_, bitmap_);
    antenna::win32::paintFigure(dc_, figure);
    GdiFlush();
    pixels_ = static_cast<const std::uint32_t*>(bits);
  }
  ~Canvas() {
    SelectObject(dc_, was_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  // 0xRRGGBB
  std::uint32_t at(int x, int y) const { return pixels_[y * kWidth + x] & 0xFFFFFF; }
  bool white(int x, int y) const { return at(x, y) == 0xFFFFFF; }
  bool reddish(int x, int y) const {
    const std::uint32_t p = at(x, y);
    return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) < 120 && (p & 0xFF) < 120;
  }
  // Columns holding any ink, in [from, to).
  std::vector<int> inkColumns() const {
    std::vector<int> columns;
    for (int x = 0; x < kWidth; ++x)
      for (int y = 0; y < kHeight; ++y)
        if (!white(x, y)) {
          columns.push_back(x);
          break;
        }
    return columns;
  }

  static constexpr int kWidth = 200;
  static constexpr int kHeight = 100;

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ was_;
  const std::uint32_t* pixels_ = nullptr;
};

Figure canvas() {
  Figure f;
  f.width_px = Canvas::kWidth;
  f.height_px = Canvas::kHeight;
  return f;
}

Path line(std::vector<Point> points, double width = 3, Dash dash = Dash::Solid) {
  Path p;
  p.points = std::move(points);
  p.stroke = {kRed, width, dash};
  return p;
}

class PlotPainterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    antenna::establishArithmetic();
    antenna::win32::registerBundledFonts();
  }
};

TEST_F(PlotPainterTest, AStrokeLandsOnItsRow) {
  Figure f = canvas();
  f.items.push_back(line({{10, 20.5}, {190, 20.5}}));
  const Canvas c(f);
  EXPECT_TRUE(c.reddish(100, 20));
  EXPECT_TRUE(c.white(100, 25));
  EXPECT_TRUE(c.white(5, 20)) << "drawn beyond its end";
}

// A diagonal hair line has partly covered pixels: shades between red and
// white. Wine's GDI+ draws lines without anti-aliasing whatever the
// smoothing mode, so this is checked on Windows only.
TEST_F(PlotPainterTest, LinesAreAntiAliased) {
  if (antenna::win32::testing::underWine()) GTEST_SKIP() << "wine's GDI+ does not anti-alias lines";
  Figure f = canvas();
  f.items.push_back(line({{10, 40}, {190, 90}}, 1));
  const Canvas c(f);
  int shades = 0;
  for (int y = 40; y < 91; ++y)
    for (int x = 10; x < 190; ++x)
      if (!c.white(x, y) && !c.reddish(x, y) && c.at(x, y) != 0xFF0000) ++shades;
  EXPECT_GT(shades, 50);
}

TEST_F(PlotPainterTest, DashesAreCountedInPixelsNotPenWidths) {
  // The first dash is red, the first gap white; a pattern left in pixels as
  // GDI+'s pen-width unit would stretch the dash over the gap.
  Figure f = canvas();
  const Stroke s{kRed, 2, Dash::Dashed};
  const std::vector<double> pattern = dashPattern_px(s);
  ASSERT_GE(pattern.size(), 2u);
  f.items.push_back(line({{10, 50}, {190, 50}}, 2, Dash::Dashed));
  const Canvas c(f);
  EXPECT_TRUE(c.reddish(10 + static_cast<int>(pattern[0] / 2), 50));
  EXPECT_TRUE(c.white(10 + static_cast<int>(pattern[0] + pattern[1] / 2), 50));
}

TEST_F(PlotPainterTest, APointNotFiniteBreaksALineAndDropsAShape) {
  Figure f = canvas();
  f.items.push_back(line({{10, 20}, {60, 20}, {kNaN, 20}, {120, 20}, {190, 20}}));
  Path shape;
  shape.points = {{10, 60}, {90, 60}, {kNaN, 90}, {10, 90}};
  shape.closed = true;
  shape.fill = kRed;
  f.items.push_back(shape);
  const Canvas c(f);
  EXPECT_TRUE(c.reddish(30, 20));
  EXPECT_TRUE(c.reddish(150, 20));
  EXPECT_TRUE(c.white(90, 20)) << "the run was joined across the gap";
  EXPECT_TRUE(c.white(40, 75)) << "a shape with a hole was filled";
}

TEST_F(PlotPainterTest, ADiscFillsItsCircleNotItsSquare) {
  Figure f = canvas();
  Circle disc;
  disc.centre = {100, 50};
  disc.radius_px = 30;
  disc.fill = kRed;
  f.items.push_back(disc);
  const Canvas c(f);
  EXPECT_TRUE(c.reddish(100, 50));
  EXPECT_TRUE(c.reddish(100, 22));
  EXPECT_TRUE(c.white(74, 24)) << "the square's corner";
}

TEST_F(PlotPainterTest, TheHorizontalAnchorDecidesWhereTheInkLies) {
  struct Case {
    HAnchor h;
    int inkFrom, inkTo;  // the ink's columns must lie within these
  };
  for (const Case& k : {Case{HAnchor::Start, 100 - 1, 200}, Case{HAnchor::End, 0, 100 + 2},
                        Case{HAnchor::Middle, 100 - 60, 100 + 60}}) {
    Figure f = canvas();
    Text t;
    t.at = {100, 50};
    t.text = "13.56 MHz";
    t.size_px = 14;
    t.h = k.h;
    f.items.push_back(t);
    const Canvas c(f);
    const std::vector<int> ink = c.inkColumns();
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.front(), k.inkFrom) << static_cast<int>(k.h);
    EXPECT_LE(ink.back(), k.inkTo) << static_cast<int>(k.h);
    if (k.h == HAnchor::Middle) {
      // Centred: as much ink left of the point as right of it, to a few pixels.
      EXPECT_NEAR(100 - ink.front(), ink.back() - 100, 4);
    }
  }
}

}  // namespace
