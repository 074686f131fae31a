#include "tests/editor_window/window_fixture.h"
#include "tests/support/tool_numbers.h"

// The window's side of the canvas events: each answer of the tool logic
// reaches the screen, the label and the swatches. The tools themselves are
// tested on the state alone (tests/editor_canvas).
namespace {

using Canvas = EditorWindowTest;

TEST_F(Canvas, PensPaintAtThePressAndAlongEachMove) {
  Start();
  ChooseColor(3);
  Press(4, 4);  // a press without any move still paints
  EXPECT_EQ(s().CellMap[4][4], 3);
  Move(6, 4);  // the line between reported positions: (5, 4) too
  EXPECT_EQ(Count(3), 3);
  Move(40, 4);  // off the grid the stroke runs on to the edge, cut there
  MovePixel(400, Pixel(4));
  Release(6, 4);
  EXPECT_EQ(Count(3), 28);
  EXPECT_EQ(s().CellMap[31][4], 3);
  EXPECT_TRUE(CanvasShowsDesign());
}

TEST_F(Canvas, DragShapesPreviewWithoutTouchingTheDesign) {
  Start();
  ChooseTool(kToolLine);
  ChooseColor(2);
  Press(3, 3);
  Move(10, 5);
  EXPECT_EQ(Count(15), 1024);                       // the design holds no preview
  EXPECT_EQ(Shown(10, 5), ToRgb(TestColor(0, 2)));  // the screen does
  Move(12, 3);
  EXPECT_EQ(Shown(10, 5), ToRgb(TestColor(0, 15)));
  Release(12, 3);
  EXPECT_EQ(Count(2), 10);
  EXPECT_TRUE(CanvasShowsDesign());
}

TEST_F(Canvas, ALineDraggedOutOfTheCanvasIsCutAtTheEdge) {
  Start();
  ChooseTool(kToolLine);
  Press(20, 10);
  Move(31, 10);
  MovePixel(320, Pixel(10));  // off the grid: the preview stays as it was
  EXPECT_EQ(lblPos()->text(), "32 , 10");
  EXPECT_EQ(Shown(31, 10), ToRgb(TestColor(0, 0)));
  MovePixel(-30, -30);
  EXPECT_EQ(lblPos()->text(), "-3 , -3");
  ReleasePixel(400, Pixel(10));
  EXPECT_EQ(Count(0), 12);  // columns 20..31 of the line to column 32
  EXPECT_EQ(s().CellMap[32][10], 0);
}

TEST_F(Canvas, SecondaryButtonPicksTheColour) {
  Start();
  ChooseTool(kToolDotPen);
  ChooseColor(7);
  Click(2, 2);
  ChooseColor(0);
  const DesignCells undo = s().UndoMap;
  Press(2, 2, Qt::RightButton);
  EXPECT_EQ(s().PenColor, 7);
  EXPECT_FALSE(s().PenDown);
  Release(9, 9, Qt::RightButton);  // the release cell decides
  EXPECT_EQ(s().PenColor, 15);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(picPalette(static_cast<std::size_t>(i))->border, i == 15);
  Press(2, 2, Qt::RightButton);
  ReleasePixel(-50, 10, Qt::RightButton);  // off the grid the pick at the press stays
  EXPECT_EQ(s().PenColor, 7);
  EXPECT_EQ(s().UndoMap, undo);
  EXPECT_EQ(s().PenMode, kToolDotPen);
}

TEST_F(Canvas, ASecondaryPressDuringADragStopsThePreview) {
  Start();
  ChooseTool(kToolBox);
  ChooseColor(3);
  Press(4, 4);
  Move(8, 8);
  Press(20, 20, Qt::RightButton);  // picks 15 and ends the drag
  EXPECT_EQ(s().PenColor, 15);
  ChooseColor(3);
  Move(12, 12);
  EXPECT_EQ(Shown(12, 12), ToRgb(TestColor(0, 15)));
  Release(10, 10);  // the primary release still draws from the anchor
  EXPECT_EQ(Count(3), 24);
  EXPECT_EQ(s().CellMap[10][4], 3);
}

}  // namespace

namespace {

TEST_F(Canvas, AStampPreviewFollowsTheColourWithinOneCell) {
  // A hover within one cell draws the preview once; a colour chosen in
  // between shows at the next move, though the cell is the same.
  Start();
  ChooseTool(kToolHeart);
  ChooseColor(2);
  Move(10, 10);
  EXPECT_EQ(Shown(10, 10), ToRgb(TestColor(0, 2)));
  ChooseColor(5);
  MovePixel(Pixel(10) + 1, Pixel(10));
  EXPECT_EQ(Shown(10, 10), ToRgb(TestColor(0, 5)));
  // A render in between (a release on the background) clears the preview; the next move brings it back.
  QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 370));
  EXPECT_EQ(Shown(10, 10), ToRgb(TestColor(0, 15)));
  MovePixel(Pixel(10), Pixel(10));
  EXPECT_EQ(Shown(10, 10), ToRgb(TestColor(0, 5)));
  EXPECT_EQ(Count(5), 0);
}

}  // namespace
