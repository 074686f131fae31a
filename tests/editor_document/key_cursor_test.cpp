// The canvas's keyboard cursor: its cell, its moves, Space's press and
// release through the canvas events, the pick and the screen reader's text.
#include "editor/document/key_cursor.h"

#include <gtest/gtest.h>

#include "editor/canvas/canvas_geometry.h"
#include "editor/document/canvas_events.h"
#include "editor/document/region_tool.h"
#include "tests/support/tool_numbers.h"

namespace {

// Drives the keyboard cursor against a live Document and checks that it works as a pointer does.
// Press, move and release go through the document's canvas events at the cursor's cell, so Space
// held over several arrows ends as one stroke and one history step. The cursor is a plain value
// {x, y, held} kept outside the document; its `held` flag and the document's own pressed state
// together decide whether a press, pick or arrow is taken. Tests read the returned answer, the
// cells and the number of history states.
class KeyCursorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d.s.PaletteCount = 1;
    StartDocument(d);
  }
  // Hides the free Cell inside the tests, which is why writes to a cell there spell ::Cell.
  Int16 Cell(int x, int y) const { return ::Cell(d.s, x, y); }

  Document d;
  KeyCursor c;
};

TEST_F(KeyCursorTest, ThePointerLiesOnTheCursorsCellForEveryCell) {
  for (Int16 i = 0; i < kDesignSize; ++i) {
    // y runs against x, so swapped axes would show: i = 0 gives cell (0, 31), and x never equals
    // y.
    const CanvasPointer p = CursorPointer({i, static_cast<Int16>(kDesignSize - 1 - i)});
    EXPECT_EQ(GetPos(p.x), i);
    EXPECT_EQ(GetPos(p.y), kDesignSize - 1 - i);
    EXPECT_EQ(p.button, kPrimaryButton);
  }
}

TEST_F(KeyCursorTest, ArrowsStopAtTheDesignsEdges) {
  struct Case {
    Int16 x, y;
    int dx, dy;
    Int16 to_x, to_y;
  };
  // clang-format off
  const Case cases[] = {
      {0, 0, -1, 0, 0, 0},   {0, 0, 0, -1, 0, 0},  {31, 31, 1, 0, 31, 31},
      {31, 31, 0, 1, 31, 31}, {5, 6, 1, 0, 6, 6},  {5, 6, 0, -1, 5, 5},
  };
  // clang-format on
  for (const Case& k : cases) {
    c = {k.x, k.y, false};
    const CanvasAnswer a = MoveKeyCursor(d, c, k.dx, k.dy);
    EXPECT_EQ(c.x, k.to_x);
    EXPECT_EQ(c.y, k.to_y);
    EXPECT_EQ(a.x, k.to_x);  // the move went to the cursor's cell
    EXPECT_EQ(a.y, k.to_y);
  }
}

TEST_F(KeyCursorTest, HeldSpaceWithArrowsDrawsAStrokeOfOneStep) {
  d.s.PenMode = kToolDotPen;
  d.s.PenColor = 3;
  c = {2, 4, false};
  EXPECT_EQ(PressKeyCursor(d, c).action, CanvasAction::kRender);
  EXPECT_TRUE(c.held);
  EXPECT_EQ(PressKeyCursor(d, c).action, CanvasAction::kNothing);  // Space's repeat presses nothing
  // From (2, 4) three moves reach (5, 4) and the one down ends at (5, 5), so the stroke covers
  // five cells.
  for (int i = 0; i < 3; ++i) MoveKeyCursor(d, c, 1, 0);
  MoveKeyCursor(d, c, 0, 1);
  // Only the starting design is in the history; the stroke is recorded at the release.
  EXPECT_EQ(d.history.states.size(), 1u);
  ReleaseKeyCursor(d, c);
  EXPECT_FALSE(c.held);
  for (int x = 2; x <= 5; ++x) EXPECT_EQ(Cell(x, 4), 3) << x;
  EXPECT_EQ(Cell(5, 5), 3);
  EXPECT_EQ(Cell(6, 4), kPaperIndex);
  EXPECT_EQ(Cell(2, 5), kPaperIndex);
  EXPECT_EQ(d.history.states.size(), 2u);
  EXPECT_EQ(ReleaseKeyCursor(d, c).action, CanvasAction::kNothing);  // nothing held
  EXPECT_EQ(d.history.states.size(), 2u);
}

TEST_F(KeyCursorTest, SpacePressesNothingWhileAMouseButtonIsHeld) {
  d.s.PenMode = kToolFill;
  d.s.PenColor = 2;
  // The design is all paper, one area that a fill would flood. Cell (1, 1) staying paper shows
  // that the keys' refused release did not finish the mouse's fill.
  PressCanvas(d, CursorPointer({9, 9, false}));  // the mouse's press
  c = {1, 1, false};
  EXPECT_EQ(PressKeyCursor(d, c).action, CanvasAction::kNothing);
  EXPECT_FALSE(c.held);
  EXPECT_EQ(ReleaseKeyCursor(d, c).action, CanvasAction::kNothing);
  EXPECT_EQ(Cell(1, 1), kPaperIndex);
  ChooseRegionTool(d);
  // A press of the region tool blocks Space just as a drawing tool's press does.
  PressCanvas(d, CursorPointer({9, 9, false}));
  EXPECT_EQ(PressKeyCursor(d, c).action, CanvasAction::kNothing);
}

TEST_F(KeyCursorTest, ABoxPreviewsWhileDraggedAndIsDrawnAtTheRelease) {
  d.s.PenMode = kToolBox;
  d.s.PenColor = 1;
  c = {1, 1, false};
  PressKeyCursor(d, c);
  MoveKeyCursor(d, c, 1, 0);
  MoveKeyCursor(d, c, 1, 0);
  // Two moves right and one down from (1, 1) put the far corner at (3, 2), which the answer
  // carries for the preview.
  const CanvasAnswer a = MoveKeyCursor(d, c, 0, 1);
  EXPECT_EQ(a.action, CanvasAction::kPreview);
  EXPECT_EQ(a.x, 3);
  EXPECT_EQ(a.y, 2);
  EXPECT_EQ(Cell(1, 1), kPaperIndex);  // a preview leaves the design alone
  ReleaseKeyCursor(d, c);
  // A box two rows high has no inner cells, so all six cells take the colour.
  for (int x = 1; x <= 3; ++x) {
    EXPECT_EQ(Cell(x, 1), 1) << x;
    EXPECT_EQ(Cell(x, 2), 1) << x;
  }
  EXPECT_EQ(Cell(4, 1), kPaperIndex);
  EXPECT_EQ(Cell(1, 3), kPaperIndex);
}

TEST_F(KeyCursorTest, ThePickChoosesTheCellsColourAndChangesNothing) {
  // The cell is set as a recorded step, so the count taken next is the one the pick must leave
  // alone.
  ChangeDesign(d, [](EditorState& s) { ::Cell(s, 7, 8) = 5; });
  const std::size_t steps = d.history.states.size();
  c = {7, 8, false};
  const CanvasAnswer a = PickAtKeyCursor(d, c);
  EXPECT_EQ(a.action, CanvasAction::kChooseColor);
  EXPECT_EQ(a.color, 5);
  EXPECT_FALSE(d.s.PenDown);
  EXPECT_EQ(d.history.states.size(), steps);
  // With Space held a stroke may be under way, so the pick is refused.
  c.held = true;
  EXPECT_EQ(PickAtKeyCursor(d, c).action, CanvasAction::kNothing);
}

TEST_F(KeyCursorTest, ArrowsLeaveAnActiveSelectionToItsKeysUnlessSpaceIsHeld) {
  EXPECT_TRUE(CursorTakesArrows(d, c));
  SelectAll(d);
  EXPECT_FALSE(CursorTakesArrows(d, c));
  c.held = true;
  EXPECT_TRUE(CursorTakesArrows(d, c));
}

TEST_F(KeyCursorTest, TheRegionToolSelectsFromTheKeys) {
  ChooseRegionTool(d);
  c = {2, 3, false};
  PressKeyCursor(d, c);
  MoveKeyCursor(d, c, 2, 1);
  ReleaseKeyCursor(d, c);
  ASSERT_TRUE(d.selection.selected);
  // Both corners belong to the rectangle: 2 + 2 and 3 + 1 give (4, 4), a selection of 3 x 2 cells.
  EXPECT_EQ(d.selection.rect, (CellRect{2, 3, 4, 4}));
}

TEST_F(KeyCursorTest, TheTextNamesTheCellAndItsColourAsTheSwatchesNumberIt) {
  // The text counts colours from 1, so index 3 reads as 4 and the paper index reads as 16.
  At(d.s.PalColor[0], 3) = MakeColorValue(0xFF, 0x88, 0x00);
  ::Cell(d.s, 3, 5) = 3;
  EXPECT_EQ(KeyCursorText(d, {3, 5, false}), "3 , 5: 色 4 #FF8800");
  At(d.s.PalColor[0], kPaperIndex) = MakeColorValue(0xFF, 0xFF, 0xFF);
  EXPECT_EQ(KeyCursorText(d, {31, 0, false}), "31 , 0: 色 16 #FFFFFF");
  // Floating cells are what the cell shows.
  ChooseRegionTool(d);
  // A press and release on one cell selects just that cell. The flip then lifts it, and a single
  // cell flipped is unchanged, so the text must still name index 3 once the design below is paper.
  PressCanvas(d, CursorPointer({3, 5, false}));
  ReleaseCanvas(d, CursorPointer({3, 5, false}));
  FlipSelection(d, true);
  ASSERT_TRUE(d.selection.floating);
  ::Cell(d.s, 3, 5) = kPaperIndex;  // under the floating cell
  EXPECT_EQ(KeyCursorText(d, {3, 5, false}), "3 , 5: 色 4 #FF8800");
}

}  // namespace
