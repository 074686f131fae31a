#include "editor/window/render.h"

#include <gtest/gtest.h>

#include "editor/draw/ellipse.h"
#include "editor/model/design_file.h"
#include "tests/editor_window/window_fixture.h"
#include "tests/support/tool_numbers.h"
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
  QRgb Cell(int x, int y) const { return ToRgb(At(s.PalColor[2], ::Cell(s, x, y))); }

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

// The window with a design in which every cell differs from its eight
// neighbours: cell (x, y) holds (x + 3y) mod 16.
class ShownCanvas : public EditorWindowTest {
 protected:
  void SetUp() override {
    Start(3);
    for (int x = 0; x < 32; ++x)
      for (int y = 0; y < 32; ++y) s().CellMap[x][y] = static_cast<Int16>((x + 3 * y) % 16);
    window->DrawPic();
  }
  // Both surfaces hold exactly what a full render of the state draws.
  ::testing::AssertionResult SurfacesShowDesign() {
    SurfaceImage canvas = MakeSurfaceImage(kCanvasSize, kCanvasSize, 0);
    SurfaceImage thumb = MakeSurfaceImage(kThumbnailSize, kThumbnailSize, 0);
    DrawCanvas(s(), canvas);
    DrawThumbnail(s(), thumb);
    if (canvas.image != picMain()->surface.image) return ::testing::AssertionFailure() << "canvas differs";
    if (thumb.image != picSmall()->surface.image) return ::testing::AssertionFailure() << "thumbnail differs";
    return ::testing::AssertionSuccess();
  }
};

// Whether `shot` is `image` scaled by the whole number `ratio`, each pixel a square of ratio x ratio.
::testing::AssertionResult ScaledExactly(const QImage& shot, const QImage& image, int ratio) {
  if (shot.size() != image.size() * ratio) return ::testing::AssertionFailure() << "size";
  for (int dy = 0; dy < shot.height(); ++dy)
    for (int dx = 0; dx < shot.width(); ++dx)
      if ((shot.pixel(dx, dy) | 0xFF000000) != image.pixel(dx / ratio, dy / ratio))
        return ::testing::AssertionFailure() << "device pixel " << dx << "," << dy;
  return ::testing::AssertionSuccess();
}

// The widths of the runs of `color` along row `y` of `shot`, and the width of
// the run that holds device pixel `x` (0 when none does).
std::pair<std::vector<int>, int> RunsOf(const QImage& shot, int y, QRgb color, int x) {
  std::vector<int> widths;
  int holding = 0;
  for (int d = 0; d < shot.width();) {
    if ((shot.pixel(d, y) | 0xFF000000) != color) {
      ++d;
      continue;
    }
    const int start = d;
    while (d < shot.width() && (shot.pixel(d, y) | 0xFF000000) == color) ++d;
    widths.push_back(d - start);
    if (x >= start && x < d) holding = d - start;
  }
  return {widths, holding};
}

TEST_F(ShownCanvas, TheCellUnderThePointerIsTheCellGetPosYieldsAtEveryScale) {
  const QRgb grid = ToRgb(kGridColor);
  SurfaceImage exported = MakeSurfaceImage(kCanvasSize, kCanvasSize, 0);
  DrawCanvas(s(), exported);
  for (double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
    const QImage shot = Grab(*picMain(), ratio);
    // The pointer positions a screen of this scale reports: each device
    // pixel's corner, and every whole logical pixel; the canvas reports
    // them as the pixel it shows there.
    struct Position {
      double logical;
      int device;  // the device pixel under it
    };
    std::vector<Position> positions;
    for (int d = 0; d < shot.width(); ++d) positions.push_back({d / ratio, d});
    for (int p = 0; p < kCanvasSize; ++p) positions.push_back({double(p), int(std::floor(p * ratio + 1e-9))});
    int boxes = 0;
    for (const Position& py : positions) {
      const QRgb* row = reinterpret_cast<const QRgb*>(shot.constScanLine(py.device));
      for (const Position& px : positions) {
        const QRgb shown = row[px.device] | 0xFF000000;
        if (shown == grid) continue;
        const QPointF reported = picMain()->PointerPosition({px.logical, py.logical});
        const Int16 x = GetPos(reported.x()), y = GetPos(reported.y());
        ASSERT_TRUE(x >= 0 && x < 32 && y >= 0 && y < 32) << ratio << ": a box at " << px.logical << "," << py.logical;
        ASSERT_EQ(shown, Expected(x, y)) << ratio << ": pointer at " << px.logical << "," << py.logical;
        ++boxes;
      }
    }
    // Boxes fill most of the surface; every other pixel, to the far edges, is grid.
    EXPECT_GT(boxes, static_cast<int>(positions.size() * positions.size() * 0.7)) << ratio;
    // At a whole scale the screen is the exported picture scaled by it.
    if (ratio == std::floor(ratio)) {
      EXPECT_TRUE(ScaledExactly(shot, exported.image, static_cast<int>(ratio))) << ratio;
    }
    // The doubled centre line is wider than any single grid line, across and down.
    const QImage down = shot.transformed(QTransform().rotate(90));
    for (const QImage* along : {&shot, &down}) {
      const int through_box = static_cast<int>((CellBoxStart(3) + 4) * ratio);
      const int centre = static_cast<int>(kCentreLine * ratio);  // inside line 144 or 145 at any scale
      auto [widths, doubled] =
          RunsOf(*along, through_box, grid, along == &shot ? centre : along->width() - 1 - centre);
      ASSERT_EQ(widths.size(), 33u) << ratio;
      widths.erase(std::find(widths.begin(), widths.end(), doubled));
      EXPECT_GT(doubled, *std::max_element(widths.begin(), widths.end())) << ratio;
    }
  }
  // At scale 1 the screen is the image.
  EXPECT_EQ(Grab(*picMain(), 1), picMain()->surface.image);
}

TEST_F(ShownCanvas, TheThumbnailFillsItsWholeSizeAtEveryScale) {
  for (double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
    const QImage shot = Grab(*picSmall(), ratio);
    for (int d = 0; d < shot.width(); ++d) {
      const int cell = std::min(static_cast<int>((d + 0.5) / ratio), 63) / 2;
      ASSERT_EQ(shot.pixel(d, d), Expected(cell, cell)) << ratio << ": " << d;
    }
    if (ratio == std::floor(ratio)) {
      EXPECT_TRUE(ScaledExactly(shot, picSmall()->surface.image, static_cast<int>(ratio))) << ratio;
    }
  }
}

TEST_F(ShownCanvas, EveryRenderLeavesWhatAFullRenderDraws) {
  auto check = [&](const char* step) { EXPECT_TRUE(SurfacesShowDesign()) << step; };
  check("start");
  ChooseColor(7);
  Press(3, 3);
  Move(4, 3);
  // Another colour chosen during the stroke paints the cell the pointer stays in.
  ChooseColor(9);
  MovePixel(Pixel(4) + 1, Pixel(3));
  EXPECT_EQ(s().CellMap[4][3], 9);
  check("new colour within one cell");
  Move(9, 20);
  Release(9, 20);
  check("pen stroke");
  QTest::mouseClick(lblPalette(), Qt::LeftButton);
  check("palette switch");
  // A filled ellipse's preview follows the pointer; the screen shows it.
  ChooseTool(kToolFillEllipse);
  Press(10, 10);
  for (int c : {20, 25, 14, 12}) {
    Move(c, c);
    EditorState preview = s();
    DrawFillCircle(preview, 10, 10, static_cast<Int16>(c), static_cast<Int16>(c));
    SurfaceImage canvas = MakeSurfaceImage(kCanvasSize, kCanvasSize, 0);
    DrawCanvas(preview, canvas);
    EXPECT_EQ(picMain()->surface.image, canvas.image) << "preview to " << c;
  }
  Release(12, 12);
  check("ellipse");
  ChooseTool(kToolHeart);
  Move(20, 5);
  ChooseTool(kToolUndo);
  check("stamp preview left by choosing a tool");
  Click(1, 1);
  check("undo exchange");
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  check("a step back in the history");
  EditorState other;
  other.NowPalette = 2;
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 32; ++y) other.CellMap[x][y] = static_cast<Int16>((x * y) % 16);
  const QString path = folder.filePath("other.tsm");
  ASSERT_TRUE(WriteAll(path, QByteArray::fromStdString(DesignFileText(other))));
  dialog.answers = {path};
  QTest::mouseClick(cmdDataOpen(), Qt::LeftButton);
  ASSERT_EQ(s().NowPalette, 2);
  check("load");
}

TEST_F(ShownCanvas, AMoveThatChangesNoCellRepaintsNothing) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  PaintLog canvas, thumb;
  picMain()->installEventFilter(&canvas);
  picSmall()->installEventFilter(&thumb);
  // Input and the repaints it asks for are delivered, then forgotten.
  auto settle = [&] {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    canvas.regions.clear();
    thumb.regions.clear();
  };
  ChooseColor(static_cast<int>(s().CellMap[5][5]));  // the pen's colour is the cell's own
  PressPixel(Pixel(5), Pixel(5));
  settle();
  for (int dx = -3; dx <= 4; ++dx) MovePixel(Pixel(5) + dx, Pixel(5) + 1);
  QCoreApplication::processEvents();
  EXPECT_TRUE(canvas.regions.empty()) << "pen within one cell";
  EXPECT_TRUE(thumb.regions.empty());
  ReleasePixel(Pixel(5), Pixel(5));
  settle();

  // One changed cell repaints its box and nothing else.
  ChooseColor(static_cast<int>((s().CellMap[8][9] + 1) % 16));
  Click(8, 9);
  QCoreApplication::processEvents();
  ASSERT_EQ(canvas.regions.size(), 1u);
  EXPECT_EQ(canvas.regions[0], QRegion(CellBoxStart(8), CellBoxStart(9), 8, 8));
  ASSERT_EQ(thumb.regions.size(), 1u);
  EXPECT_EQ(thumb.regions[0], QRegion(16, 18, 2, 2));
  settle();

  // A stamp hovering within one cell.
  ChooseTool(kToolHeart);
  Move(12, 12);
  settle();
  for (int d = -3; d <= 3; ++d) MovePixel(Pixel(12) + d, Pixel(12) - d);
  QCoreApplication::processEvents();
  EXPECT_TRUE(canvas.regions.empty()) << "stamp within one cell";
  EXPECT_TRUE(thumb.regions.empty());

  // A background release takes the stamp off the screen; a second one has nothing to do.
  auto background_release = [&] { QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 300)); };
  background_release();
  QCoreApplication::processEvents();
  EXPECT_FALSE(canvas.regions.empty());
  EXPECT_TRUE(SurfacesShowDesign());
  settle();
  background_release();
  QCoreApplication::processEvents();
  EXPECT_TRUE(canvas.regions.empty()) << "a render that changes nothing";
  EXPECT_TRUE(thumb.regions.empty());
}

TEST_F(ShownCanvas, ARenderRepaintsFarPiecesApartAndNearOnesAsTheirBox) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  PaintLog canvas, thumb;
  picMain()->installEventFilter(&canvas);
  picSmall()->installEventFilter(&thumb);
  auto recolour = [&](std::initializer_list<std::pair<int, int>> cells) {
    QCoreApplication::processEvents();
    canvas.regions.clear();
    thumb.regions.clear();
    for (const auto& [x, y] : cells) {
      Int16& cell = s().CellMap[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
      cell = static_cast<Int16>((cell + 1) % 16);
    }
    window->DrawPic();
    QCoreApplication::processEvents();
  };
  const auto boxes = [](int x1, int y1, int x2, int y2) {
    return QRect(QPoint(CellBoxStart(x1), CellBoxStart(y1)),
                 QPoint(CellBoxStart(x2) + kCellBox - 1, CellBoxStart(y2) + kCellBox - 1));
  };
  // Opposite corners: each box on its own.
  recolour({{1, 1}, {30, 30}});
  ASSERT_EQ(canvas.regions.size(), 1u);
  EXPECT_EQ(canvas.regions[0], QRegion(boxes(1, 1, 1, 1)) + QRegion(boxes(30, 30, 30, 30)));
  EXPECT_TRUE(SurfacesShowDesign());
  // Neighbours across a corner: the box around them, the grid lines between included.
  recolour({{5, 5}, {6, 6}});
  ASSERT_EQ(canvas.regions.size(), 1u);
  EXPECT_EQ(canvas.regions[0], QRegion(boxes(5, 5, 6, 6)));
  ASSERT_EQ(thumb.regions.size(), 1u);
  EXPECT_EQ(thumb.regions[0], QRegion(10, 10, 4, 4));
  EXPECT_TRUE(SurfacesShowDesign());
}

TEST_F(ShownCanvas, ThePositionLabelRepaintsOnlyWhenItsTextChanges) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  PaintLog label, canvas;
  lblPos()->installEventFilter(&label);
  picMain()->installEventFilter(&canvas);
  auto settle = [&] {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    label.regions.clear();
    canvas.regions.clear();
  };
  Move(5, 5);
  settle();
  // A press paints on the canvas; the label keeps its text and its pixels.
  ChooseColor(static_cast<int>((s().CellMap[5][5] + 8) % 16));  // a colour neither (5, 5) nor (6, 5) has
  settle();
  Press(5, 5);
  QCoreApplication::processEvents();
  EXPECT_FALSE(canvas.regions.empty());
  EXPECT_TRUE(label.regions.empty()) << "a canvas repaint";
  settle();
  for (int d = -3; d <= 4; ++d) MovePixel(Pixel(5) + d, Pixel(5) - d / 2);
  QCoreApplication::processEvents();
  EXPECT_TRUE(label.regions.empty()) << "moves within one cell";
  // The next cell: the label repaints once, itself alone, and so does the canvas.
  Move(6, 5);
  QCoreApplication::processEvents();
  EXPECT_EQ(lblPos()->text(), "6 , 5");
  ASSERT_EQ(label.regions.size(), 1u);
  EXPECT_EQ(label.regions[0], QRegion(lblPos()->rect()));
  EXPECT_FALSE(canvas.regions.empty());
  ReleasePixel(Pixel(6), Pixel(5));
  settle();
  // A filled ellipse's preview redrawn cell after cell, and back to a text shown before.
  ChooseTool(kToolFillEllipse);
  Press(10, 10);
  Move(14, 12);
  QCoreApplication::processEvents();
  const QImage shown = lblPos()->grab().toImage();
  settle();
  Move(16, 12);
  Move(14, 12);
  QCoreApplication::processEvents();
  EXPECT_EQ(label.regions.size(), 1u) << "two texts in one repaint pass";
  EXPECT_EQ(lblPos()->grab().toImage(), shown);
  ReleasePixel(Pixel(14), Pixel(12));
}

}  // namespace
