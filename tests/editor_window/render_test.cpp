#include "editor/window/render.h"

#include <gtest/gtest.h>

#include "toolkit/qt_colors.h"

namespace {

TEST(GetPosMapping, WholeAndFractionalPositions) {
  struct Case {
    double p;
    int cell;
  } cases[] = {{0, 0},    {9, 0},     {10, 1},    {144, 15},  {145, 16}, {153, 16}, {154, 17},
               {279, 30}, {280, 31},  {289, 31},  {290, 32},  {5000, 32}, {-1, 0},  {-7, 0},
               {-8, -1},  {-16, -1},  {-17, -2},  {-25, -2},  {-26, -3}, {10.5, 1}, {9.5, 0},
               {288.5, 32}, {0.4, 0}, {1e300, 32}, {-1e300, -32222}};
  for (const Case& c : cases) EXPECT_EQ(GetPos(c.p), c.cell) << c.p;
}

TEST(GetPosMapping, EveryPixelOfACellBoxMapsBackToIt) {
  for (int c = 0; c < 32; ++c) {
    const int first = c <= 15 ? 9 * c + 1 : 9 * c + 2;
    for (int p = first; p < first + 8; ++p) EXPECT_EQ(GetPos(p), c) << p;
  }
}

class CanvasRender : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 16; ++i) s.PalColor[2][static_cast<std::size_t>(i)] = MakeColorValue(i * 10, 255 - i, 3);
    s.NowPalette = 2;
    for (int x = 0; x < 32; ++x)
      for (int y = 0; y < 32; ++y) s.CellMap[x][y] = static_cast<Int16>((x + 2 * y) % 16);
    canvas = MakeSurfaceImage(kCanvasSize, kCanvasSize, 0);
    thumb = MakeSurfaceImage(kThumbnailSize, kThumbnailSize, 0);
    DrawCanvas(s, canvas);
    DrawThumbnail(s, thumb);
  }
  QRgb Cell(int x, int y) const { return ToRgb(s.PalColor[2][static_cast<std::size_t>(s.CellMap[x][y])]); }

  EditorState s;
  SurfaceImage canvas, thumb;
};

TEST_F(CanvasRender, EveryCanvasPixelIsGridOrItsCell) {
  auto is_grid = [](int p) { return (p <= 144 && p % 9 == 0) || (p >= 145 && (p - 145) % 9 == 0); };
  auto cell_of = [](int p) { return p <= 144 ? (p - 1) / 9 : (p - 2) / 9; };
  for (int py = 0; py < kCanvasSize; ++py) {
    for (int px = 0; px < kCanvasSize; ++px) {
      const QRgb expected = is_grid(px) || is_grid(py) ? ToRgb(kGridColor) : Cell(cell_of(px), cell_of(py));
      ASSERT_EQ(canvas.image.pixel(px, py), expected) << px << "," << py;
    }
  }
}

TEST_F(CanvasRender, LandmarksOfTheGrid) {
  for (int p : {0, 144, 145, 289}) {
    for (int q = 0; q < kCanvasSize; ++q) {
      EXPECT_EQ(canvas.image.pixel(p, q), ToRgb(kGridColor));
      EXPECT_EQ(canvas.image.pixel(q, p), ToRgb(kGridColor));
    }
  }
  EXPECT_EQ(canvas.image.pixel(1, 1), Cell(0, 0));
  EXPECT_EQ(canvas.image.pixel(8, 8), Cell(0, 0));
  EXPECT_EQ(canvas.image.pixel(146, 8), Cell(16, 0));
  EXPECT_EQ(canvas.image.pixel(153, 1), Cell(16, 0));
  EXPECT_EQ(canvas.image.pixel(1, 146), Cell(0, 16));
  EXPECT_EQ(canvas.image.pixel(281, 288), Cell(31, 31));
}

TEST_F(CanvasRender, ThumbnailIsTwoPixelsACell) {
  for (int py = 0; py < kThumbnailSize; ++py)
    for (int px = 0; px < kThumbnailSize; ++px) ASSERT_EQ(thumb.image.pixel(px, py), Cell(px / 2, py / 2));
}

TEST_F(CanvasRender, AnotherPaletteRecoloursCellsNotTheGrid) {
  s.NowPalette = 5;  // never loaded: black
  DrawCanvas(s, canvas);
  EXPECT_EQ(canvas.image.pixel(1, 1), qRgb(0, 0, 0));
  EXPECT_EQ(canvas.image.pixel(288, 288), qRgb(0, 0, 0));
  EXPECT_EQ(canvas.image.pixel(9, 50), ToRgb(kGridColor));
}

}  // namespace
