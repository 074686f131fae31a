// The canvas events of every tool, on a plain editor state.
#include "editor/canvas/canvas_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/canvas/canvas_geometry.h"
#include "editor/canvas/tool_buttons.h"
#include "editor/canvas/tools.h"
#include "editor/draw/cells.h"
#include "editor/draw/paint.h"
#include "tests/support/tool_numbers.h"

namespace {

// The middle pixel of a cell's box along one axis; off-grid cells by pixel.
double Pixel(int cell) { return CellBoxStart(cell) + 3; }

class Controller : public ::testing::Test {
 protected:
  void SetUp() override {
    s = EditorState{};
    NewDesign(s.CellMap);
  }
  void Use(Int16 tool, Int16 color) {
    s.PenMode = tool;
    s.PenColor = color;
  }
  CanvasAnswer PressAt(double px, double py, int button = kPrimaryButton) { return CanvasPress(s, {button, px, py}); }
  CanvasAnswer MoveAt(double px, double py, int button = kPrimaryButton) { return CanvasMove(s, {button, px, py}); }
  CanvasAnswer ReleaseAt(double px, double py, int button = kPrimaryButton) {
    return CanvasRelease(s, {button, px, py});
  }
  CanvasAnswer Press(int x, int y, int button = kPrimaryButton) { return PressAt(Pixel(x), Pixel(y), button); }
  CanvasAnswer Move(int x, int y) { return MoveAt(Pixel(x), Pixel(y)); }
  CanvasAnswer Release(int x, int y, int button = kPrimaryButton) { return ReleaseAt(Pixel(x), Pixel(y), button); }

  // The design as rows of '#' (cells of `index`) and '.'.
  std::string Picture(const CellStore& cells, int index) const {
    std::string rows;
    for (int y = 0; y < kDesignSize; ++y) {
      for (int x = 0; x < kDesignSize; ++x) rows += cells[x][y] == index ? '#' : '.';
      rows += '\n';
    }
    return rows;
  }
  // The design the state would hold after `draw` on a fresh design.
  CellStore Expected(const std::function<void(EditorState&)>& draw) const {
    EditorState e = s;
    NewDesign(e.CellMap);
    draw(e);
    return e.CellMap;
  }
  bool SpareCellsZero() const {
    for (int i = 0; i < kCellStorage; ++i)
      for (int j : {32, 33})
        if (s.CellMap[i][j] != 0 || s.CellMap[j][i] != 0) return false;
    return true;
  }

  EditorState s;
};

TEST(ToolTable, KindsFollowTheButtonOrder) {
  const std::vector<ToolKind> kinds = {
      ToolKind::kPen,       ToolKind::kPen,       ToolKind::kPen,       ToolKind::kFill,      ToolKind::kPattern,
      ToolKind::kPattern,   ToolKind::kPattern,   ToolKind::kPattern,   ToolKind::kPattern,   ToolKind::kDragShape,
      ToolKind::kDragShape, ToolKind::kDragShape, ToolKind::kDragShape, ToolKind::kDragShape, ToolKind::kStamp,
      ToolKind::kStamp,     ToolKind::kStamp,     ToolKind::kStamp,     ToolKind::kUndo};
  for (std::size_t i = 0; i < kTools.size(); ++i) {
    EXPECT_EQ(kTools[i].kind, kinds[i]) << i;
    EXPECT_EQ(kToolButtons[i].picture, TwoDigits(static_cast<int>(i)) + ".bmp");
    // Every kind has the function it dispatches to.
    EXPECT_EQ(kTools[i].kind == ToolKind::kPattern, kTools[i].pattern != nullptr) << i;
    EXPECT_EQ(kTools[i].kind == ToolKind::kDragShape, kTools[i].shape != nullptr) << i;
    EXPECT_EQ(kTools[i].kind == ToolKind::kStamp, kTools[i].stamp != nullptr) << i;
    EXPECT_EQ(kTools[i].kind == ToolKind::kStamp, kTools[i].stamp_reflected != nullptr) << i;
    EXPECT_EQ(kTools[i].kind == ToolKind::kPen, kTools[i].pen_size > 0) << i;
  }
  EXPECT_EQ(kTools[kToolPen3].pen_size, 3);
  EXPECT_EQ(kTools[kToolCheck].pattern, &DrawCheck);
  EXPECT_EQ(kTools[kToolFillEllipse].shape, &DrawFillCircle);
  EXPECT_EQ(kTools[kToolRing].stamp, &DrawCircleStamp);
  EXPECT_EQ(kTools[kToolRing].stamp_reflected, &DrawCircleStampReflected);
}

// The pen's squares along the stroke from (10, 10) to (14, 12): the line's
// cells are (10, 10), (11, 11), (12, 11), (13, 12), (14, 12).
void PenSquares(EditorState& e, int size) {
  for (const auto& [x, y] : {std::pair{10, 10}, {11, 11}, {12, 11}, {13, 12}, {14, 12}})
    DrawFillBox(e, static_cast<Int16>(x), static_cast<Int16>(y), static_cast<Int16>(x + size - 1),
                static_cast<Int16>(y + size - 1));
}

TEST_F(Controller, EveryToolAtPressMoveAndRelease) {
  // Each tool pressed at (10, 10), moved to (14, 12), released at (16, 13):
  // the answers of the three events and the design left behind.
  struct Case {
    Int16 tool;
    CanvasAction press, move, release;
    std::function<void(EditorState&)> draw;
  };
  const CanvasAction kR = CanvasAction::kRender, kP = CanvasAction::kPreview, kN = CanvasAction::kNothing;
  const std::vector<Case> cases = {
      {kToolDotPen, kR, kR, kN, [](EditorState& e) { PenSquares(e, 1); }},
      {kToolPen2, kR, kR, kN, [](EditorState& e) { PenSquares(e, 2); }},
      {kToolPen3, kR, kR, kN, [](EditorState& e) { PenSquares(e, 3); }},
      {kToolFill, kR, kN, kR, [](EditorState& e) { Paint(e, 16, 13); }},
      {kToolVerticalStripes, kR, kN, kR, DrawVerticalStripes},
      {kToolHorizontalStripes, kR, kN, kR, DrawHorizontalStripes},
      {kToolCheck, kR, kN, kR, DrawCheck},
      {kToolPolkaDots, kR, kN, kR, DrawPolkaDots},
      {kToolFillAll, kR, kN, kR, DrawFillAll},
      {kToolBox, kR, kP, kR, [](EditorState& e) { DrawBox(e, 10, 10, 16, 13); }},
      {kToolEllipse, kR, kP, kR, [](EditorState& e) { DrawCircle(e, 10, 10, 16, 13); }},
      {kToolFillBox, kR, kP, kR, [](EditorState& e) { DrawFillBox(e, 10, 10, 16, 13); }},
      {kToolFillEllipse, kR, kP, kR, [](EditorState& e) { DrawFillCircle(e, 10, 10, 16, 13); }},
      {kToolLine, kR, kP, kR, [](EditorState& e) { DrawLine(e, 10, 10, 16, 13); }},
      {kToolHeart, kR, kP, kR, [](EditorState& e) { DrawHurt(e, 16, 13); }},
      {kToolStar, kR, kP, kR, [](EditorState& e) { DrawSTAR(e, 16, 13); }},
      {kToolRing, kR, kP, kR, [](EditorState& e) { DrawCircleStamp(e, 16, 13); }},
      {kToolBoxStamp, kR, kP, kR, [](EditorState& e) { DrawBoxStamp(e, 16, 13); }},
      {kToolUndo, kR, kR, kR, [](EditorState& e) { e.CellMap = CellStore{}; }},  // start-up's undo copy is all 0
  };
  ASSERT_EQ(cases.size(), kTools.size());
  for (const Case& c : cases) {
    SCOPED_TRACE(kToolButtons[static_cast<std::size_t>(c.tool)].name);
    SetUp();
    s.UndoMap = DesignCells{};
    Use(c.tool, 4);
    EXPECT_EQ(Press(10, 10).action, c.press);
    EXPECT_TRUE(s.PenDown);
    const CanvasAnswer moved = Move(14, 12);
    EXPECT_EQ(moved.action, c.move);
    EXPECT_EQ(PositionText(moved.x, moved.y), "14 , 12");
    EXPECT_EQ(Release(16, 13).action, c.release);
    EXPECT_FALSE(s.PenDown);
    if (c.tool == kToolUndo) {
      EXPECT_EQ(Picture(s.CellMap, 0), Picture(Expected(c.draw), 0));
    } else {
      EXPECT_EQ(Picture(s.CellMap, 4), Picture(Expected(c.draw), 4));
      EXPECT_EQ(s.UndoMap[0][0], kPaperIndex);  // the press took the undo copy
    }
    EXPECT_TRUE(SpareCellsZero());
  }
}

TEST_F(Controller, APreviewFrameShowsTheShapeAndRestoresTheDesign) {
  Use(kToolLine, 2);
  Press(3, 3);
  const CellStore before = s.CellMap;
  const CanvasAnswer a = Move(10, 5);
  ASSERT_EQ(a.action, CanvasAction::kPreview);
  {
    const PreviewFrame frame(s, a.x, a.y);
    EXPECT_EQ(Picture(s.CellMap, 2), Picture(Expected([](EditorState& e) { DrawLine(e, 3, 3, 10, 5); }), 2));
  }
  EXPECT_EQ(s.CellMap, before);

  // A stamp previews on mere hover; off the canvas too, cut at the edges.
  Release(3, 3);
  Use(kToolHeart, 6);
  NewDesign(s.CellMap);
  const CanvasAnswer hover = MoveAt(-20, 300);
  EXPECT_EQ(hover.action, CanvasAction::kPreview);
  const PreviewFrame frame(s, hover.x, hover.y);
  EXPECT_EQ(Picture(s.CellMap, 6), Picture(Expected([](EditorState& e) { DrawHurt(e, -2, 32); }), 6));
}

TEST_F(Controller, MovesOffTheGridDrawNoShapeButShowTheirCell) {
  for (Int16 tool : {kToolLine, kToolFillBox}) {
    SetUp();
    Use(tool, 1);
    Press(20, 10);
    const CellStore pressed = s.CellMap;
    const CanvasAnswer off = MoveAt(320, Pixel(10));
    EXPECT_EQ(off.action, CanvasAction::kNothing) << tool;
    EXPECT_EQ(PositionText(off.x, off.y), "32 , 10");
    EXPECT_EQ(PositionText(MoveAt(-30, -30).x, MoveAt(-30, -30).y), "-3 , -3");
    EXPECT_EQ(s.CellMap, pressed);
  }
  // Without a button held only stamps answer a move.
  SetUp();
  for (std::size_t tool = 0; tool < kTools.size(); ++tool) {
    Use(static_cast<Int16>(tool), 1);
    EXPECT_EQ(Move(5, 5).action,
              kTools[tool].kind == ToolKind::kStamp ? CanvasAction::kPreview : CanvasAction::kNothing)
        << tool;
  }
}

TEST_F(Controller, PenStrokesRunAlongTheLineBetweenMoves) {
  // A press and the moves after it, in canvas pixels, and the cells the
  // stroke leaves as runs of columns in a row.
  struct Run {
    int row, from, to;
  };
  struct Case {
    const char* name;
    Int16 tool;
    std::vector<std::pair<double, double>> pointer;  // the press first
    std::vector<Run> cells;
  };
  const double far = -1e9;  // the pointer yields cell -32222 there
  // clang-format off
  const std::vector<Case> cases = {
      {"a fast drag across ten cells sets ten", kToolDotPen,
       {{Pixel(5), Pixel(8)}, {Pixel(9), Pixel(8)}, {Pixel(14), Pixel(8)}}, {{8, 5, 14}}},
      {"a slanting move takes the line's cells", kToolDotPen, {{Pixel(2), Pixel(2)}, {Pixel(8), Pixel(5)}},
       {{2, 2, 2}, {3, 3, 4}, {4, 5, 6}, {5, 7, 8}}},
      {"a move far outside paints up to the edge", kToolDotPen, {{Pixel(3), Pixel(5)}, {far, Pixel(5)}},
       {{5, 0, 3}}},
      {"a move back from far outside paints from the edge", kToolDotPen,
       {{Pixel(20), Pixel(5)}, {far, Pixel(5)}, {Pixel(6), Pixel(9)}}, {{5, 0, 20}, {9, 0, 6}}},
      {"far out across the corner", kToolDotPen, {{Pixel(4), Pixel(4)}, {far, far}},
       {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}},
      {"a move back inside after leaving", kToolDotPen,
       {{Pixel(28), Pixel(10)}, {300, Pixel(10)}, {Pixel(28), Pixel(12)}}, {{10, 28, 31}, {11, 30, 31}, {12, 28, 29}}},
      {"moves outside the design paint nothing there", kToolDotPen,
       {{Pixel(30), Pixel(3)}, {300, Pixel(3)}, {300, Pixel(20)}, {500, Pixel(25)}}, {{3, 30, 31}}},
      {"the 2x2 pen's squares along the stroke", kToolPen2, {{Pixel(5), Pixel(5)}, {Pixel(9), Pixel(5)}},
       {{5, 5, 10}, {6, 5, 10}}},
      {"the 3x3 pen's squares, cut at 31", kToolPen3, {{Pixel(27), Pixel(27)}, {Pixel(31), Pixel(31)}},
       {{27, 27, 29}, {28, 27, 30}, {29, 27, 31}, {30, 28, 31}, {31, 29, 31}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Use(c.tool, 6);
    PressAt(c.pointer[0].first, c.pointer[0].second);
    for (std::size_t i = 1; i < c.pointer.size(); ++i) MoveAt(c.pointer[i].first, c.pointer[i].second);
    ReleaseAt(c.pointer.back().first, c.pointer.back().second);
    std::string expected = Picture(CellStore{}, 6);
    for (const Run& r : c.cells)
      for (int x = r.from; x <= r.to; ++x) expected[static_cast<std::size_t>(r.row * (kDesignSize + 1) + x)] = '#';
    EXPECT_EQ(Picture(s.CellMap, 6), expected);
    EXPECT_TRUE(SpareCellsZero());
  }
}

TEST_F(Controller, APenMoveRendersWhenItsLineMeetsTheDesign) {
  Use(kToolDotPen, 6);
  Press(30, 3);
  EXPECT_EQ(MoveAt(300, Pixel(3)).action, CanvasAction::kRender);    // on to the edge
  EXPECT_EQ(MoveAt(300, Pixel(20)).action, CanvasAction::kNothing);  // along the outside
  EXPECT_EQ(MoveAt(-20, Pixel(20)).action, CanvasAction::kRender);   // across the design
  EXPECT_EQ(s.CellMap[15][20], 6);
}

TEST_F(Controller, PensAreCutAtTheRightAndBottomEdges) {
  struct Case {
    Int16 tool;
    int x, y, cells;
  } cases[] = {{kToolPen2, 10, 10, 4},
               {kToolPen3, 10, 10, 9},
               {kToolPen3, 30, 30, 4},
               {kToolPen3, 31, 31, 1},
               {kToolPen2, 31, 0, 2}};
  for (const Case& c : cases) {
    SetUp();
    Use(c.tool, 3);
    Press(c.x, c.y);
    Release(c.x, c.y);
    int painted = 0;
    for (int x = 0; x < 32; ++x)
      for (int y = 0; y < 32; ++y) painted += s.CellMap[x][y] == 3;
    EXPECT_EQ(painted, c.cells) << c.tool << " at " << c.x << "," << c.y;
    EXPECT_EQ(s.CellMap[c.x][c.y], 3);
    EXPECT_TRUE(SpareCellsZero());
  }
}

TEST_F(Controller, ReleasesOffTheGrid) {
  // A line and a stamp released beyond the right edge are cut there; a fill
  // released below the grid fills nothing but still renders.
  Use(kToolLine, 0);
  Press(20, 10);
  ReleaseAt(400, Pixel(10));
  EXPECT_EQ(Picture(s.CellMap, 0), Picture(Expected([](EditorState& e) { DrawLine(e, 20, 10, 32, 10); }), 0));
  SetUp();
  Use(kToolBoxStamp, 0);
  Press(30, 10);
  ReleaseAt(300, Pixel(10));
  EXPECT_EQ(Picture(s.CellMap, 0), Picture(Expected([](EditorState& e) { DrawBoxStamp(e, 32, 10); }), 0));
  SetUp();
  Use(kToolFill, 9);
  Press(3, 3);
  EXPECT_EQ(ReleaseAt(Pixel(3), 300).action, CanvasAction::kRender);
  EXPECT_EQ(Picture(s.CellMap, 9), Picture(Expected([](EditorState&) {}), 9));
  EXPECT_TRUE(SpareCellsZero());
  // Patterns ignore the pointer.
  Use(kToolCheck, 0);
  Press(3, 3);
  ReleaseAt(-200, 900);
  EXPECT_EQ(Picture(s.CellMap, 0), Picture(Expected(DrawCheck), 0));
}

TEST_F(Controller, FillStartsAtTheReleaseCell) {
  Use(kToolLine, 4);
  Press(0, 5);
  Release(31, 5);  // a row of 4 splits the design
  Use(kToolFill, 9);
  Press(3, 3);
  Release(3, 20);
  EXPECT_EQ(Picture(s.CellMap, 9), Picture(Expected([](EditorState& e) { DrawFillBox(e, 0, 6, 31, 31); }), 9));
}

TEST_F(Controller, UndoTogglesWithTheCopyOfTheLastPress) {
  Use(kToolUndo, 0);
  Press(5, 5);
  EXPECT_EQ(Move(6, 6).action, CanvasAction::kRender);  // dragging with undo only renders
  EXPECT_EQ(s.CellMap[0][0], kPaperIndex);
  Release(6, 6);
  EXPECT_EQ(s.CellMap[0][0], 0);  // the copy from start-up holds 0
  Press(1, 1);
  Release(1, 1);
  EXPECT_EQ(s.CellMap[0][0], kPaperIndex);

  Use(kToolDotPen, 2);
  Press(7, 7);
  Release(7, 7);
  Use(kToolFill, 15);
  Press(0, 0);  // a fill that changes nothing still replaces the undo copy
  Release(0, 0);
  Use(kToolUndo, 0);
  Press(0, 0);
  Release(0, 0);
  EXPECT_EQ(s.CellMap[7][7], 2);
}

TEST_F(Controller, SecondaryButtonPicksTheColourAndEndsTheDrag) {
  Use(kToolBox, 3);
  s.CellMap[20][20] = 7;
  Press(4, 4);
  const DesignCells undo = s.UndoMap;
  const CanvasAnswer pick = Press(20, 20, kSecondaryButton);
  EXPECT_EQ(pick.action, CanvasAction::kChooseColor);
  EXPECT_EQ(pick.color, 7);
  EXPECT_FALSE(s.PenDown);
  EXPECT_EQ(Move(12, 12).action, CanvasAction::kNothing);                          // the preview has stopped
  EXPECT_EQ(Release(9, 9, kSecondaryButton).color, kPaperIndex);                   // the release cell decides
  EXPECT_EQ(ReleaseAt(-50, 10, kSecondaryButton).action, CanvasAction::kNothing);  // off the grid: no pick
  EXPECT_EQ(s.UndoMap, undo);
  EXPECT_EQ(s.PenColor, 3);  // the window chooses the colour, not the event
  // The primary release still draws from the anchor.
  Release(10, 10);
  EXPECT_EQ(Picture(s.CellMap, 3), Picture(Expected([](EditorState& e) { DrawBox(e, 4, 4, 10, 10); }), 3));
}

}  // namespace
