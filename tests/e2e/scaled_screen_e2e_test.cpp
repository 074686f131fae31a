// Tessimo under a window manager on screens of each scale: the canvas and
// thumbnail fill their whole size (at whole scales they are the exported
// pictures scaled), and a click on any device pixel of a cell's box as it is
// drawn paints that cell.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/window/render.h"
#include "tests/e2e/programs.h"
#include "tests/e2e/scales.h"
#include "toolkit/qt_colors.h"

namespace {

// The runs of pixels other than `gap` along a line of the screen, from
// `first` over `count` pixels in steps of `step`: each run's first and last.
std::vector<std::pair<QPoint, QPoint>> Runs(const QImage& shot, QPoint first, QPoint step, int count, QRgb gap) {
  std::vector<std::pair<QPoint, QPoint>> runs;
  bool in_run = false;
  for (int i = 0; i < count; ++i) {
    const QPoint at = first + step * i;
    const bool inked = shot.pixel(at) != gap;
    if (inked && !in_run) runs.push_back({at, at});
    if (inked) runs.back().second = at;
    in_run = inked;
  }
  return runs;
}

// Device pixels covering `logical` logical pixels at `scale`.
int DeviceCount(int logical, double scale) { return static_cast<int>(std::ceil(logical * scale - 1e-9)); }

class ScaledScreenE2E : public ::testing::TestWithParam<double> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(x.display.isEmpty()) << x.error.toStdString();
    ASSERT_TRUE(StartTessimo(tessimo, x, PaletteFiles({colors}), ScaleEnvironment(scale)))
        << ReadFile(tessimo.dir.filePath("output.txt")).toStdString();
    canvas = ScreenCorner(tessimo, kCanvasAt);
    side = DeviceCount(kCanvasSize, scale);
    // The canvas is drawn once its last line, at its far corner, shows.
    const QPoint corner = canvas + QPoint(side - 1, side - 1);
    ASSERT_EQ(WaitForScreen(
                  x, [&](const QImage& s) { return s.pixel(corner) == grid ? "" : "no far corner"; }, &shot),
              "")
        << "the canvas does not reach its far corner";
    // The boxes as drawn, along a row and a column through the boxes of cell 3.
    const int inside = DevicePixel(CellBoxStart(3) + 4, scale);
    columns = Runs(shot, canvas + QPoint(0, inside), {1, 0}, side, grid);
    rows = Runs(shot, canvas + QPoint(inside, 0), {0, 1}, side, grid);
    ASSERT_EQ(columns.size(), 32u);
    ASSERT_EQ(rows.size(), 32u);
    for (const auto& run : columns) EXPECT_EQ(shot.pixel(run.first), paper);
  }

  const double scale = GetParam();
  const Palette colors = TestPalette(0);
  const QRgb grid = ToRgb(kGridColor), paper = ToRgb(colors[kPaperIndex]), pen = ToRgb(colors[0]);
  XServer x{ScaledScreen(QSize(800, 600), scale)};
  Program tessimo;
  QImage shot;
  QPoint canvas;                                         // the canvas's top-left corner on the screen
  int side = 0;                                          // its device pixels each way
  std::vector<std::pair<QPoint, QPoint>> columns, rows;  // the boxes' first and last device pixels
};

TEST_P(ScaledScreenE2E, AClickOnTheLastCellAsDrawnPaintsThatCell) {
  const QPoint centre((columns[31].first.x() + columns[31].second.x()) / 2,
                      (rows[31].first.y() + rows[31].second.y()) / 2);
  ASSERT_TRUE(Xdo(x, PointerToScreen(centre) + QStringList{"click", "1"}));

  // The dot pen paints in colour 0 the box clicked, and the thumbnail shows
  // that cell, and only that one, painted.
  const QRect box(QPoint(columns[31].first.x(), rows[31].first.y()),
                  QPoint(columns[31].second.x(), rows[31].second.y()));
  ASSERT_EQ(WaitForScreen(
                x, [&](const QImage& s) { return s.pixel(centre) == pen ? "" : "not painted"; }, &shot),
            "");
  for (int py = box.top(); py <= box.bottom(); ++py)
    for (int px = box.left(); px <= box.right(); ++px) ASSERT_EQ(shot.pixel(px, py), pen) << px << "," << py;
  EXPECT_EQ(shot.pixel(columns[30].second.x(), centre.y()), paper);
  EXPECT_EQ(shot.pixel(centre.x(), rows[30].second.y()), paper);
  const QPoint thumbnail = ScreenCorner(tessimo, kThumbnailAt);
  const int small = DeviceCount(kThumbnailSize, scale);
  // The device pixels whose centres lie in image pixels 62 and 63, the last cell's.
  int last_cell = 0;
  for (int d = 0; d < small; ++d) last_cell += (d + 0.5) / scale >= 62;
  int painted = 0;
  for (int py = 0; py < small; ++py) {
    for (int px = 0; px < small; ++px) {
      const QRgb c = shot.pixel(thumbnail + QPoint(px, py));
      ASSERT_TRUE(c == paper || c == pen) << "thumbnail " << px << "," << py;
      if (c == pen) {
        ++painted;
        EXPECT_GE(std::min(px, py), small - last_cell) << "thumbnail " << px << "," << py;
      }
    }
  }
  EXPECT_EQ(painted, last_cell * last_cell);
}

TEST_P(ScaledScreenE2E, EveryDevicePixelOfABoxPaintsItsCell) {
  EditorState want = StartState({colors});
  ASSERT_EQ(WaitForDesign(x, tessimo, want), "") << "the start-up design";

  // The dot pen in colour 0, clicked on the first or last device pixel of a
  // box each way, on both sides of the doubled centre line.
  struct Click {
    int x, y;            // the cell
    bool right, bottom;  // the box's last device column, row (else its first)
  };
  for (const Click& c : {Click{15, 3, true, false}, Click{16, 3, false, true}, Click{31, 31, true, true},
                         Click{0, 16, false, false}, Click{17, 20, true, true}, Click{30, 15, false, true}}) {
    const QPoint device(c.right ? columns[c.x].second.x() : columns[c.x].first.x(),
                        c.bottom ? rows[c.y].second.y() : rows[c.y].first.y());
    ASSERT_TRUE(Xdo(x, PointerToScreen(device) + QStringList{"click", "1"}));
    want.CellMap[c.x][c.y] = 0;
    EXPECT_EQ(WaitForDesign(x, tessimo, want), "") << "cell " << c.x << "," << c.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledScreenE2E, ::testing::Values(1.0, 1.25, 1.5, 2.0), ScaleName);

}  // namespace
