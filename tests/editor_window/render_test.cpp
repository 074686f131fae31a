#include "editor/window/render.h"

#include <gtest/gtest.h>

#include "toolkit/qt_colors.h"

namespace {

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
