// The region tool on the document: selecting, moving and copying cells,
// clipping at the edges, Delete, flips and turns of a selection, and the
// steps each adds to the history; the clipboard's forms of cells.
#include "editor/document/selection.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/canvas/canvas_geometry.h"
#include "editor/document/canvas_events.h"
#include "editor/document/clipboard_cells.h"
#include "editor/document/document.h"
#include "editor/document/region_tool.h"
#include "tests/support/tool_numbers.h"

namespace {

class SelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d.s.PaletteCount = 1;
    StartDocument(d);
    ChooseRegionTool(d);
  }
  static CanvasPointer At(double x, double y, int button = kPrimaryButton) {
    return {button, CellBoxStart(static_cast<int>(x)) + 3.0, CellBoxStart(static_cast<int>(y)) + 3.0};
  }
  void Drag(int x1, int y1, int x2, int y2, bool copy = false) {
    PressCanvas(d, At(x1, y1), copy);
    MoveCanvas(d, At(x2, y2));
    ReleaseCanvas(d, At(x2, y2));
  }
  // Puts `rows` ('0'..'9', 'a'..'e' an index, '.' paper) at (left, top) and records it as a step.
  void Paint(int left, int top, const std::vector<std::string>& rows) {
    ChangeDesign(d, [&](EditorState& s) {
      for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
          const char c = rows[y][x];
          s.CellMap[static_cast<std::size_t>(left) + x][static_cast<std::size_t>(top) + y] =
              c == '.' ? kPaperIndex : static_cast<Int16>(c <= '9' ? c - '0' : c - 'a' + 10);
        }
    });
  }
  // The cells from (left, top) of the design, or of `cells`, as Paint writes them.
  std::vector<std::string> Rows(int left, int top, int width, int height) const {
    return Rows(left, top, width, height, d.s.CellMap);
  }
  static std::vector<std::string> Rows(int left, int top, int width, int height, const CellStore& cells) {
    std::vector<std::string> rows;
    for (int y = top; y < top + height; ++y) {
      std::string row;
      for (int x = left; x < left + width; ++x) {
        const Int16 v = Cell(cells, x, y);
        row += v == kPaperIndex ? '.' : static_cast<char>(v < 10 ? '0' + v : 'a' + v - 10);
      }
      rows.push_back(row);
    }
    return rows;
  }
  std::size_t Steps() const { return d.history.states.size(); }

  Document d;
};

TEST_F(SelectionTest, ADragSelectsTheRectangleCutToTheDesignAndChangesNothing) {
  Drag(5, 1, 2, 3);
  EXPECT_TRUE(d.selection.selected);
  EXPECT_EQ(d.selection.rect, (CellRect{2, 1, 5, 3}));
  EXPECT_EQ(SelectionSizeText(d.selection.rect), "4 × 3");
  // Beyond the canvas's right and bottom edges the rectangle stops at cell 31.
  PressCanvas(d, At(29, 30));
  MoveCanvas(d, {kPrimaryButton, 900, 900});
  ReleaseCanvas(d, {kPrimaryButton, 900, 900});
  EXPECT_EQ(d.selection.rect, (CellRect{29, 30, 31, 31}));
  EXPECT_EQ(Steps(), 1u);
  EXPECT_FALSE(IsModified(d));
}

TEST_F(SelectionTest, MovingCellsLeavesPaperAndIsOneStep) {
  Paint(4, 4, {"12", "34"});
  Drag(4, 4, 5, 5);
  const std::size_t steps = Steps();
  PressCanvas(d, At(4, 4));
  MoveCanvas(d, At(6, 5));
  // While dragged the cells float: the design holds paper where they were.
  EXPECT_TRUE(d.selection.floating);
  EXPECT_EQ(Rows(4, 4, 2, 2), (std::vector<std::string>{"..", ".."}));
  // The design as shown has them over it.
  CellStore laid;
  EXPECT_EQ(Rows(4, 4, 4, 3, ShownDesign(d, laid)), (std::vector<std::string>{"....", "..12", "..34"}));
  MoveCanvas(d, At(7, 7));
  ReleaseCanvas(d, At(7, 7));
  EXPECT_EQ(Rows(4, 4, 5, 5), (std::vector<std::string>{".....", ".....", ".....", "...12", "...34"}));
  // Put down, the design itself is what shows.
  EXPECT_EQ(&ShownDesign(d, laid), &d.s.CellMap);
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(d.selection.rect, (CellRect{7, 7, 8, 8}));
  StepBack(d);
  EXPECT_EQ(Rows(4, 4, 2, 2), (std::vector<std::string>{"12", "34"}));
}

TEST_F(SelectionTest, AltCopiesTheCellsAndMirrorDrawingDoesNotApply) {
  d.s.MirrorMode = kMirrorBoth;
  Paint(1, 1, {"7"});
  Drag(1, 1, 1, 1);
  Drag(1, 1, 3, 1, /*copy=*/true);
  EXPECT_EQ(Rows(0, 1, 5, 1), (std::vector<std::string>{".7.7."}));
  EXPECT_EQ(d.s.CellMap[30][1], kPaperIndex);  // no mirror image
  EXPECT_EQ(d.s.CellMap[28][1], kPaperIndex);
}

TEST_F(SelectionTest, CellsMovedPastAnEdgeAreCutThereAndEscPutsThemBack) {
  Paint(28, 0, {"ab"});
  Drag(28, 0, 29, 0);
  PressCanvas(d, At(28, 0));
  MoveCanvas(d, At(31, 0));
  ReleaseCanvas(d, At(31, 0));
  EXPECT_EQ(Rows(28, 0, 4, 1), (std::vector<std::string>{"...a"}));
  EXPECT_EQ(d.selection.rect, (CellRect{31, 0, 31, 0}));

  // Esc while dragging: the cells go back where they were, and no step.
  Drag(31, 0, 31, 0);
  const std::size_t steps = Steps();
  PressCanvas(d, At(31, 0));
  MoveCanvas(d, At(20, 5));
  DropSelection(d);
  ReleaseCanvas(d, At(20, 5));
  EXPECT_EQ(Rows(28, 0, 4, 1), (std::vector<std::string>{"...a"}));
  EXPECT_EQ(d.s.CellMap[20][5], kPaperIndex);
  EXPECT_EQ(Steps(), steps);
  EXPECT_FALSE(d.selection.selected);
}

TEST_F(SelectionTest, DeleteAndTheArrowKeysEachAddOneStep) {
  Paint(10, 10, {"56", "78"});
  Drag(10, 10, 11, 11);
  const std::size_t steps = Steps();
  MoveSelection(d, 1, 0);
  MoveSelection(d, 0, 8);
  EXPECT_EQ(Rows(10, 10, 3, 1), (std::vector<std::string>{"..."}));
  EXPECT_EQ(Rows(11, 18, 2, 2), (std::vector<std::string>{"56", "78"}));
  EXPECT_EQ(Steps(), steps + 2);
  // No wrap: at the right edge a move stops with one column still inside.
  MoveSelection(d, 40, 0);
  EXPECT_EQ(Rows(31, 18, 1, 2), (std::vector<std::string>{"5", "7"}));
  DeleteSelection(d);
  EXPECT_EQ(Rows(31, 18, 1, 2), (std::vector<std::string>{".", "."}));
  EXPECT_EQ(Steps(), steps + 4);
  StepBack(d);
  EXPECT_EQ(Rows(31, 18, 1, 2), (std::vector<std::string>{"5", "7"}));
}

TEST_F(SelectionTest, CutClearsTheSelectionOrWithNoneSelectsAllFirstInOneStep) {
  struct Case {
    const char* name;
    bool select;                     // the top row's two cells selected first; else a drawing tool, nothing selected
    CellRect rect;                   // what a copy before the cut takes, and the selection after it
    std::vector<std::string> after;  // cells 0..1 of rows 0..1
  };
  const Case cases[] = {
      {"a selection", true, {0, 0, 1, 0}, {"..", "34"}},
      {"nothing selected", false, {0, 0, 31, 31}, {"..", ".."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartDocument(d);
    ChooseRegionTool(d);
    Paint(0, 0, {"12", "34"});
    if (c.select)
      Drag(0, 0, 1, 0);
    else
      ChooseTool(d, kToolDotPen);
    const CellPatch taken = CopiedCells(d);
    EXPECT_EQ(taken.width, c.rect.Width());
    EXPECT_EQ(taken.height, c.rect.Height());
    EXPECT_EQ(taken.cells[1][0], 2);
    const std::size_t steps = Steps();
    Cut(d);
    EXPECT_EQ(Rows(0, 0, 2, 2), c.after);
    EXPECT_TRUE(d.selection.tool);
    EXPECT_TRUE(d.selection.selected);
    EXPECT_EQ(d.selection.rect, c.rect);
    EXPECT_EQ(Steps(), steps + 1);
    StepBack(d);
    EXPECT_EQ(Rows(0, 0, 2, 2), (std::vector<std::string>{"12", "34"}));
  }
}

TEST_F(SelectionTest, TurnsAndFlipsActOnTheSelectionAboutItsCentre) {
  struct Case {
    const char* name;
    Shows (*run)(Document&);
    std::vector<std::string> after;  // cells 9..13, 8..12
  };
  const Case cases[] = {
      {"right", [](Document& d) { return TurnSelection(d, true); }, {".....", "..1..", "..2..", "..3..", "....."}},
      {"left", [](Document& d) { return TurnSelection(d, false); }, {".....", "..3..", "..2..", "..1..", "....."}},
      {"flip", [](Document& d) { return FlipSelection(d, true); }, {".....", ".....", ".321.", ".....", "....."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartDocument(d);
    ChooseRegionTool(d);
    Paint(10, 10, {"123"});
    Paint(0, 0, {"9"});  // outside the selection: stays
    Drag(10, 10, 12, 10);
    const std::size_t steps = Steps();
    c.run(d);
    CellStore laid;
    EXPECT_EQ(Rows(9, 8, 5, 5, ShownDesign(d, laid)), c.after);  // floating until put down
    PutDown(d);
    EXPECT_EQ(Rows(9, 8, 5, 5), c.after);
    EXPECT_EQ(d.s.CellMap[0][0], 9);
    EXPECT_EQ(Steps(), steps + 1);
  }
  // Without a selection the whole design turns.
  DropSelection(d);
  TurnSelection(d, true);
  EXPECT_EQ(d.s.CellMap[31][0], 9);
}

TEST_F(SelectionTest, ATurnNearTheEdgeIsCutToTheDesign) {
  Paint(0, 0, {"1", "2", "3", "4", "5"});
  Drag(0, 0, 0, 4);
  TurnSelection(d, true);
  PutDown(d);
  // Clockwise, the top cell goes right: "54321" over columns -2..2.
  EXPECT_EQ(Rows(0, 2, 3, 1), (std::vector<std::string>{"321"}));  // 5 and 4 fell off
  EXPECT_EQ(d.selection.rect, (CellRect{0, 2, 2, 2}));
  EXPECT_EQ(Rows(0, 0, 1, 2), (std::vector<std::string>{".", "."}));
}

TEST_F(SelectionTest, ATurnAndItsOppositeGiveTheDesignBackForEverySizeAndPlace) {
  // Cells of many colours, so that a block put down a cell off shows.
  DesignCells varied;
  for (int x = 0; x < kDesignSize; ++x)
    for (int y = 0; y < kDesignSize; ++y) Cell(varied, x, y) = static_cast<Int16>((x * 7 + y * 3 + x * y / 5) % 16);
  using Turns = std::vector<bool>;  // true: right
  const Turns sequences[] = {{true, false}, {false, true}, {true, true, true, true}, {false, false, false, false}};
  for (int w = 1; w <= kDesignSize; ++w)
    for (int h = 1; h <= kDesignSize; ++h)
      for (const int x : {0, 1, (kDesignSize - w) / 2, kDesignSize - w - 1, kDesignSize - w})
        for (const int y : {0, 1, (kDesignSize - h) / 2, kDesignSize - h - 1, kDesignSize - h}) {
          if (x < 0 || y < 0 || x + w > kDesignSize || y + h > kDesignSize) continue;
          for (const Turns& turns : sequences) {
            StartDocument(d);
            DropSelection(d);
            ChooseRegionTool(d);
            CopyDesign(varied, d.s.CellMap);
            StartHistory(d.history, d.s);
            const CellRect rect{x, y, x + w - 1, y + h - 1};
            Drag(rect.x1, rect.y1, rect.x2, rect.y2);
            ASSERT_EQ(d.selection.rect, rect);
            for (const bool right : turns) {
              TurnSelection(d, right);
              // The floating cells cover the design, which keeps every cell outside them.
              bool outside_kept = true;
              for (int cx = 0; cx < kDesignSize; ++cx)
                for (int cy = 0; cy < kDesignSize; ++cy)
                  outside_kept &= rect.Contains(cx, cy) || Cell(d.s, cx, cy) == Cell(varied, cx, cy);
              ASSERT_TRUE(outside_kept) << w << " x " << h << " at " << x << ", " << y;
            }
            EXPECT_EQ(d.selection.rect, rect) << w << " x " << h << " at " << x << ", " << y;
            PutDown(d);
            DesignCells after;
            CopyDesign(d.s.CellMap, after);
            ASSERT_EQ(after, varied) << w << " x " << h << " at " << x << ", " << y << ", " << turns.size()
                                     << " turns";
            EXPECT_EQ(Steps(), 1u);  // the design as it was: no step
          }
        }
}

TEST_F(SelectionTest, TurnsWhileFloatingAndThePutDownAreOneStep) {
  Paint(10, 10, {"12"});
  Drag(10, 10, 11, 10);
  const std::size_t steps = Steps();
  TurnSelection(d, true);
  FlipSelection(d, false);
  EXPECT_EQ(Steps(), steps);
  PutDown(d);
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(Rows(10, 9, 2, 2), (std::vector<std::string>{"2.", "1."}));
  StepBack(d);
  EXPECT_EQ(Rows(10, 10, 2, 2), (std::vector<std::string>{"12", ".."}));
  // Esc puts floating turned cells back where they were.
  Drag(10, 10, 11, 10);
  TurnSelection(d, false);
  DropSelection(d);
  EXPECT_EQ(Rows(10, 10, 2, 2), (std::vector<std::string>{"12", ".."}));
}

TEST_F(SelectionTest, APasteFloatsUntilPutDownAndThenIsOneStep) {
  Paint(2, 2, {"1.", ".2"});
  Drag(2, 2, 3, 3);
  CellPatch patch = CopiedCells(d);
  Drag(20, 20, 21, 21);
  const std::size_t steps = Steps();
  Paste(d, patch);
  EXPECT_TRUE(d.selection.floating);
  EXPECT_EQ(d.selection.rect, (CellRect{20, 20, 21, 21}));
  Drag(20, 20, 25, 22);  // a drag moves the pasted cells, which stay up
  EXPECT_TRUE(d.selection.floating);
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(d.s.CellMap[25][22], kPaperIndex);
  PutDown(d);
  EXPECT_EQ(Rows(25, 22, 2, 2), (std::vector<std::string>{"1.", ".2"}));
  EXPECT_EQ(Steps(), steps + 1);
  // A paste dropped with Esc leaves nothing.
  Paste(d, patch);
  DropSelection(d);
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(Rows(25, 22, 2, 2), (std::vector<std::string>{"1.", ".2"}));
}

TEST_F(SelectionTest, FloatingCellsArePutDownBeforeAWriteAsOneStep) {
  Paint(2, 2, {"1.", ".2"});
  MarkSavedAs(d, "/designs/a.tsm");
  Drag(2, 2, 3, 3);
  const CellPatch patch = CopiedCells(d);
  const std::size_t steps = Steps();
  // Nothing floats: nothing to put down, no step.
  EXPECT_EQ(PutDownBeforeWrite(d), kShowNothing);
  EXPECT_EQ(Steps(), steps);
  Paste(d, patch);
  Drag(2, 2, 10, 12);          // the pasted cells float at (10, 12)
  EXPECT_TRUE(IsModified(d));  // a save writes them
  EXPECT_EQ(PutDownBeforeWrite(d), kShowDesign | kShowSelection);
  EXPECT_FALSE(d.selection.floating);
  EXPECT_EQ(Rows(10, 12, 2, 2), (std::vector<std::string>{"1.", ".2"}));
  EXPECT_TRUE(IsModified(d));  // what is written now holds them
  EXPECT_EQ(Steps(), steps + 1);
  StepBack(d);
  EXPECT_EQ(Rows(10, 12, 2, 2), (std::vector<std::string>{"..", ".."}));
}

TEST_F(SelectionTest, ChoosingADrawingToolPutsCellsDownAndDropsTheSelection) {
  Paint(3, 3, {"4"});
  Drag(3, 3, 3, 3);
  PressCanvas(d, At(3, 3));
  MoveCanvas(d, At(5, 3));
  ChooseTool(d, kToolDotPen);  // the button still held
  EXPECT_FALSE(d.selection.tool);
  EXPECT_FALSE(d.selection.selected);
  EXPECT_EQ(d.s.CellMap[5][3], 4);
  EXPECT_EQ(d.s.CellMap[3][3], kPaperIndex);
}

TEST_F(SelectionTest, EveryChangeThatEndsTheSelectionAsksForTheOutline) {
  struct Case {
    const char* name;
    std::function<void()> before;  // the selection and what came before it
    Shows (*run)(Document&);
  };
  auto moved = [this] {
    Paint(3, 3, {"4"});
    Drag(3, 3, 3, 3);
    Drag(3, 3, 6, 3);  // the cells moved on the design, the selection stays
  };
  auto deleted = [this] {
    Paint(3, 3, {"4"});
    SelectAll(d);
    DeleteSelection(d);
  };
  auto ahead = [this] {
    Paint(3, 3, {"4"});
    StepBack(d);
    Drag(1, 1, 4, 4);
  };
  auto floating = [this] {
    Drag(1, 1, 2, 2);
    Paste(d, CopiedCells(d));
  };
  const Case cases[] = {
      {"undo a move", moved, [](Document& d) { return StepBack(d); }},
      {"undo a delete", deleted, [](Document& d) { return StepBack(d); }},
      {"redo", ahead, [](Document& d) { return StepForward(d); }},
      {"undo at the start", [this] { Drag(1, 1, 4, 4); }, [](Document& d) { return StepBack(d); }},
      {"new design", moved, [](Document& d) { return NewDesign(d); }},
      {"import", floating, [](Document& d) { return ImportDesign(d, DesignCells{}); }},
      {"import in a palette", moved, [](Document& d) { return ImportDesign(d, DesignCells{}, 0); }},
      {"load", floating, [](Document& d) { return LoadDesign(d, Design{}, "/designs/a.tsm"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartDocument(d);
    DropSelection(d);
    ChooseRegionTool(d);
    c.before();
    ASSERT_TRUE(d.selection.selected);
    EXPECT_TRUE(c.run(d) & kShowSelection);
    EXPECT_FALSE(d.selection.selected);
    EXPECT_FALSE(d.selection.floating);
    EXPECT_TRUE(d.selection.tool);  // the region tool stays chosen
  }
}

TEST(PutBlock, WritesTheShownCellsInsideTheDesignAndNothingElse) {
  // A 32 x 32 block numbered by place, its diagonal hidden; a 3 x 2 block of
  // 1..6 with its middle column hidden. Placed across every edge and corner.
  CellPatch big;
  big.width = big.height = kDesignSize;
  for (int x = 0; x < kDesignSize; ++x)
    for (int y = 0; y < kDesignSize; ++y) {
      Cell(big.cells, x, y) = static_cast<Int16>((x + 3 * y) % 15);
      ::At(big.shown, x, y) = x != y;
    }
  CellPatch small;
  small.width = 3;
  small.height = 2;
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 2; ++y) {
      Cell(small.cells, x, y) = static_cast<Int16>(1 + x + 3 * y);
      ::At(small.shown, x, y) = x != 1;
    }
  struct Case {
    const CellPatch& block;
    int x, y;
  };
  const std::vector<Case> cases = {
      {small, 4, 5},   {small, -2, 7},  {small, 30, 3}, {small, 9, -1}, {small, 12, 31},
      {small, -2, -1}, {small, 31, 31}, {small, -3, 4}, {small, 32, 4}, {big, 0, 0},
      {big, 5, 7},     {big, -31, -31}, {big, 31, 0},   {big, -4, 12},  {big, 0, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.block.width << " x " << c.block.height << " at " << c.x << ", " << c.y);
    CellStore cells;
    for (auto& column : cells) column.fill(7);
    PutBlock(cells, c.block, c.x, c.y);
    for (int x = 0; x < kCellStorage; ++x)
      for (int y = 0; y < kCellStorage; ++y) {
        const int i = x - c.x, j = y - c.y;
        const bool in_block = i >= 0 && i < c.block.width && j >= 0 && j < c.block.height;
        const bool written = InDesign(x, y) && in_block && ::At(c.block.shown, i, j);
        ASSERT_EQ(Cell(cells, x, y), written ? Cell(c.block.cells, i, j) : 7) << x << ", " << y;
      }
  }
}

TEST(CellsClipboard, TheOwnFormRoundTripsExactlyAndRefusesAnythingElse) {
  ClipboardCells c;
  c.patch.width = 3;
  c.patch.height = 2;
  c.patch.cells[0][0] = 15;
  c.patch.cells[2][1] = 9;
  c.patch.shown[0][0] = c.patch.shown[2][1] = c.patch.shown[1][0] = true;
  for (std::size_t i = 0; i < kPaletteSize; ++i) c.palette[i] = static_cast<ColorValue>(i * 1000003 % 16777216);
  const std::string text = CellsClipboardText(c);
  EXPECT_EQ(text.substr(0, 20), "tessimo-cells 1\n3 2\n");
  EXPECT_EQ(text.substr(text.size() - 13), "15,0,-\n-,-,9\n");
  const auto back = ReadCellsClipboard(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->patch, c.patch);
  EXPECT_EQ(back->palette, c.palette);

  const std::string palette = "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n";
  // clang-format off
  const std::string bad_texts[] = {std::string(), std::string("tessimo-cells 1\n1 1\n") + palette,
                                 "tessimo-cells 2\n1 1\n" + palette + "0\n", "tessimo-cells 1\n0 1\n" + palette + "\n",
                                 "tessimo-cells 1\n33 1\n" + palette + "0\n", "tessimo-cells 1\n1 1\n" + palette + "16\n",
                                 "tessimo-cells 1\n1 1\n" + palette + "0,0\n", "tessimo-cells 1\n1 1\n" + palette + "0",
                                 "tessimo-cells 1\n1 1\n0 1 2\n0\n", "tessimo-cells 1\n1 1\n" + palette + "0\n0\n",
                                 "tessimo-cells 1\n1 1\n16777216 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n0\n"};
  // clang-format on
  for (const std::string& bad : bad_texts) EXPECT_FALSE(ReadCellsClipboard(bad)) << bad;
}

TEST(CellsClipboard, TheLongestOwnFormIsReadAndOneByteMoreIsNot) {
  ClipboardCells largest;
  largest.patch.width = largest.patch.height = kDesignSize;
  for (int x = 0; x < kDesignSize; ++x)
    for (int y = 0; y < kDesignSize; ++y) {
      largest.patch.cells[x][y] = 15;
      largest.patch.shown[x][y] = true;
    }
  largest.palette.fill(kMaxColorValue);
  const std::string text = CellsClipboardText(largest);
  EXPECT_EQ(text.size(), 3238u);
  EXPECT_EQ(kMaxCellsClipboardBytes, 3238u);
  ASSERT_TRUE(ReadCellsClipboard(text));
  // The same form with a value written "016777215": read were it not longer than any own form.
  const std::string longer = "tessimo-cells 1\n32 32\n0" + text.substr(22);
  EXPECT_FALSE(ReadCellsClipboard(longer));
  const std::string padded = "tessimo-cells 1\n1 1\n016777215 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n0\n";
  EXPECT_TRUE(ReadCellsClipboard(padded));
  EXPECT_TRUE(CellsClipboardTooLarge(kMaxCellsClipboardBytes + 1));
  EXPECT_FALSE(CellsClipboardTooLarge(kMaxCellsClipboardBytes));
  // 200 MB of line feeds are refused from their length alone.
  EXPECT_FALSE(ReadCellsClipboard(std::string(200'000'000, '\n')));
}

TEST(CellsClipboard, APictureIsOnePixelACellInTheNearestColour) {
  Palette palette{};
  palette[2] = MakeColorValue(255, 0, 0);
  palette[5] = MakeColorValue(0, 0, 255);
  palette[15] = MakeColorValue(255, 255, 255);
  // Near red, near blue, a transparent pixel, near white.
  const std::vector<std::uint32_t> pixels = {0xFFF01010u, 0xFF1010E0u, 0x10FF0000u, 0xFFF0F0F0u};
  const auto patch = PatchFromPixels(2, 2, pixels, palette);
  ASSERT_TRUE(patch);
  EXPECT_EQ(patch->cells[0][0], 2);
  EXPECT_EQ(patch->cells[1][0], 5);
  EXPECT_FALSE(patch->shown[0][1]);  // alpha below half: left out
  EXPECT_TRUE(patch->shown[1][1]);
  EXPECT_EQ(patch->cells[1][1], 15);
  EXPECT_FALSE(PatchFromPixels(33, 1, std::vector<std::uint32_t>(33), palette));
}

TEST(CellsClipboard, AFittedPictureIsPastedWithoutTheMargin) {
  struct Case {
    int width, height;  // the picture's pixels
    int columns, rows;  // the patch
    int left, top;      // where the fitted picture lies in the import
  };
  const Case cases[] = {{400, 300, 32, 24, 0, 4}, {100, 200, 16, 32, 8, 0}, {64, 64, 32, 32, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const std::vector<std::uint8_t> black(static_cast<std::size_t>(c.width * c.height * 3));
    const ScaledPicture scaled = ScaleToDesign({c.width, c.height, c.width * 3, black.data()});
    DesignCells cells{};
    for (int x = 0; x < kDesignSize; ++x)
      for (int y = 0; y < kDesignSize; ++y) cells[x][y] = static_cast<Int16>((x + 3 * y) % 16);
    const CellPatch patch = FittedPatch(scaled, cells);
    ASSERT_EQ(patch.width, c.columns);
    ASSERT_EQ(patch.height, c.rows);
    for (int x = 0; x < kDesignSize; ++x)
      for (int y = 0; y < kDesignSize; ++y) {
        const bool inside = x < c.columns && y < c.rows;
        ASSERT_EQ(patch.shown[x][y], inside) << x << "," << y;
        if (inside) {
          ASSERT_EQ(patch.cells[x][y], cells[x + c.left][y + c.top]) << x << "," << y;
        }
      }
  }
}

}  // namespace
