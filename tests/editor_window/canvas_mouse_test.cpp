#include "editor/draw/ellipse.h"
#include "editor/draw/stamps.h"
#include "tests/editor_window/window_fixture.h"

namespace {

using Canvas = EditorWindowTest;

TEST_F(Canvas, PensPaintAtThePressAndUnderEachMove) {
  Start();
  ChooseColor(3);
  Press(4, 4);  // a press without any move still paints
  EXPECT_EQ(s().CellMap[4][4], 3);
  Move(6, 4);   // no line between reported positions: (5, 4) stays
  Move(40, 4);  // a cell of 0..31 only; off the grid nothing is drawn
  MovePixel(400, Pixel(4));
  Release(6, 4);
  EXPECT_EQ(Count(3), 2);
  EXPECT_EQ(s().CellMap[6][4], 3);
  EXPECT_TRUE(CanvasShowsDesign());

  struct Case {
    int tool, x, y, cells;
  } cases[] = {{kToolPen2, 10, 10, 4}, {kToolPen3, 10, 10, 9}, {kToolPen3, 30, 30, 4}, {kToolPen3, 31, 31, 1},
               {kToolPen2, 31, 0, 2}};
  for (const Case& c : cases) {
    ChooseTool(kToolFillAll);  // back to an all-15 design

    ChooseColor(15);
    Click(0, 0);
    ChooseTool(c.tool);
    ChooseColor(3);
    Click(c.x, c.y);
    EXPECT_EQ(Count(3), c.cells) << c.tool << " at " << c.x << "," << c.y;
    EXPECT_EQ(s().CellMap[c.x][c.y], 3);
    EXPECT_EQ(s().CellMap[32][c.y], 0);
  }
}

TEST_F(Canvas, DragShapesPreviewWithoutTouchingTheDesign) {
  Start();
  ChooseTool(kToolLine);
  ChooseColor(2);
  Press(3, 3);
  Move(10, 5);
  EXPECT_EQ(Count(15), 1024);                  // the design holds no preview
  EXPECT_EQ(Shown(10, 5), ToRgb(TestColor(0, 2)));  // the screen does
  Move(12, 3);
  EXPECT_EQ(Shown(10, 5), ToRgb(TestColor(0, 15)));
  Release(12, 3);
  EXPECT_EQ(Count(2), 10);
  EXPECT_TRUE(CanvasShowsDesign());
}

TEST_F(Canvas, FilledBoxDraggedToTheLeftDrawsToo) {
  Start();
  ChooseTool(kToolFillBox);
  ChooseColor(1);
  Press(20, 8);
  Move(10, 12);
  EXPECT_EQ(Shown(15, 10), ToRgb(TestColor(0, 1)));
  Release(10, 12);
  EXPECT_EQ(Count(1), 11 * 5);
  EXPECT_EQ(s().CellMap[10][8], 1);
  EXPECT_EQ(s().CellMap[20][12], 1);
}

TEST_F(Canvas, ALineDraggedOutOfTheCanvasIsCutAtTheEdge) {
  Start();
  ChooseTool(kToolLine);
  Press(20, 10);
  Move(31, 10);
  MovePixel(320, Pixel(10));  // off the grid: the preview stays as it was
  EXPECT_EQ(window->lblPos->text(), "32 , 10");
  EXPECT_EQ(Shown(31, 10), ToRgb(TestColor(0, 0)));
  MovePixel(-30, -30);
  EXPECT_EQ(window->lblPos->text(), "-3 , -3");
  ReleasePixel(400, Pixel(10));
  EXPECT_EQ(Count(0), 12);  // columns 20..31 of the line to column 32
  EXPECT_EQ(s().CellMap[32][10], 0);
}

TEST_F(Canvas, EllipsesAndStampsMatchTheirPrimitives) {
  struct Case {
    int tool;
    int px, py, rx, ry;  // press cell and release cell
    void (*draw)(EditorState&);
  } cases[] = {
      {kToolEllipse, 16, 16, 20, 20, [](EditorState& e) { DrawCircle(e, 16, 16, 20, 20); }},
      {kToolFillEllipse, 2, 16, 12, 20, [](EditorState& e) { DrawFillCircle(e, 2, 16, 12, 20); }},
      {kToolHeart, 9, 9, 0, 0, [](EditorState& e) { DrawHurt(e, 0, 0); }},
      {kToolStar, 1, 1, 31, 31, [](EditorState& e) { DrawSTAR(e, 31, 31); }},
      {kToolRing, 3, 3, 15, 15, [](EditorState& e) { DrawCircleStamp(e, 15, 15); }},
  };
  for (const Case& c : cases) {
    Start();
    ChooseTool(c.tool);
    ChooseColor(6);
    Press(c.px, c.py);
    Move(c.rx, c.ry);
    Release(c.rx, c.ry);
    EditorState expected = s();
    for (int x = 0; x < 32; ++x)
      for (int y = 0; y < 32; ++y) expected.CellMap[x][y] = 15;
    c.draw(expected);
    EXPECT_EQ(s().CellMap, expected.CellMap) << "tool " << c.tool;
  }
}

TEST_F(Canvas, AStampReleasedBeyondTheEdgeDrawsItsPartInside) {
  Start();
  ChooseTool(kToolBoxStamp);
  Press(30, 10);
  ReleasePixel(300, Pixel(10));  // cell (32, 10)
  EXPECT_EQ(Count(0), 20);
  EXPECT_EQ(s().CellMap[32][10], 0);
  EXPECT_EQ(s().CellMap[33][10], 0);
}

TEST_F(Canvas, FillStartsAtTheReleaseCellAndIgnoresReleasesOffTheGrid) {
  Start();
  ChooseTool(kToolLine);
  ChooseColor(4);
  Press(0, 5);
  Release(31, 5);  // a row of 4 splits the design
  ChooseTool(kToolFill);
  ChooseColor(9);
  Press(3, 3);
  Release(3, 20);
  EXPECT_EQ(Count(9), 32 * 26);
  Press(3, 3);
  ReleasePixel(Pixel(3), 300);  // row 32: no fill, the canvas is still rendered
  EXPECT_EQ(Count(15), 32 * 5);
  EXPECT_TRUE(CanvasShowsDesign());
}

TEST_F(Canvas, PatternsIgnoreThePointer) {
  Start();
  ChooseTool(kToolCheck);
  Press(3, 3);
  ReleasePixel(-200, 900);
  EXPECT_EQ(Count(0), 768);
  ChooseTool(kToolPolkaDots);
  ChooseColor(1);
  Click(0, 0);
  EXPECT_EQ(Count(1), 416);
}

TEST_F(Canvas, UndoExchangesWithTheCopyTakenAtThePress) {
  Start();
  ChooseTool(kToolUndo);
  Press(5, 5);
  Move(6, 6);  // pressing and dragging with undo only renders
  EXPECT_EQ(Count(15), 1024);
  Release(6, 6);
  EXPECT_EQ(Count(0), 1024);  // the copy from start-up holds 0
  Click(1, 1);
  EXPECT_EQ(Count(15), 1024);  // a second undo brings the design back

  ChooseTool(kToolDotPen);
  ChooseColor(2);
  Click(7, 7);
  ChooseTool(kToolFill);
  ChooseColor(15);
  Click(0, 0);  // a fill that changes nothing still replaces the undo copy
  ChooseTool(kToolUndo);
  Click(0, 0);
  EXPECT_EQ(s().CellMap[7][7], 2);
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
  for (int i = 0; i < 16; ++i) EXPECT_EQ(window->picPalette[static_cast<std::size_t>(i)]->border, i == 15);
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
