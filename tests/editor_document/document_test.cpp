// The document's step rules: which change is one step of the history, what
// UndoMap takes, what the saved mark and the file mean, and the command table.
#include "editor/document/document.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor/canvas/canvas_geometry.h"
#include "editor/canvas/tool_buttons.h"
#include "editor/document/canvas_events.h"
#include "editor/document/commands.h"
#include "editor/document/region_tool.h"
#include "editor/model/palette_set.h"
#include "tests/support/command_rows.h"
#include "tests/support/tool_numbers.h"

namespace {

class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d.s.PaletteCount = 3;
    StartDocument(d);
  }
  static CanvasPointer At(int x, int y) { return {kPrimaryButton, CellBoxStart(x) + 3.0, CellBoxStart(y) + 3.0}; }
  // A dot pen press at (x, y) in `color`, the button still held.
  void PressDot(int x, int y, Int16 color) {
    d.s.PenMode = kToolDotPen;
    d.s.PenColor = color;
    PressCanvas(d, At(x, y));
  }
  void Dot(int x, int y, Int16 color) {
    PressDot(x, y, color);
    ReleaseCanvas(d, At(x, y));
  }
  Int16 Cell(int x, int y) const { return ::Cell(d.s, x, y); }
  DesignCells Cells() const {
    DesignCells c;
    CopyDesign(d.s.CellMap, c);
    return c;
  }
  // A design with every cell paper but (x, y), which holds `color`.
  static DesignCells PaperWith(int x, int y, Int16 color) {
    DesignCells c;
    for (auto& column : c) column.fill(kPaperIndex);
    ::Cell(c, x, y) = color;
    return c;
  }

  Document d;
};

TEST_F(DocumentTest, AStrokeIsOneStepAtItsRelease) {
  PressDot(1, 1, 3);
  d.s.PenMode = kToolDotPen;
  MoveCanvas(d, At(2, 1));
  MoveCanvas(d, At(3, 1));
  EXPECT_EQ(d.history.states.size(), 1u);  // nothing recorded while the button is held
  ReleaseCanvas(d, At(3, 1));
  EXPECT_EQ(d.history.states.size(), 2u);
  EXPECT_TRUE(IsModified(d));
  EXPECT_EQ(StepBack(d), kShowPalette | kShowDesign);
  EXPECT_EQ(Cells(), PaperWith(0, 0, kPaperIndex));
  EXPECT_FALSE(IsModified(d));
  EXPECT_EQ(StepBack(d), kShowNothing);  // at the start nothing moves
  EXPECT_EQ(StepForward(d), kShowPalette | kShowDesign);
  EXPECT_EQ(Cell(1, 1), 3);
  EXPECT_EQ(Cell(3, 1), 3);
  EXPECT_EQ(StepForward(d), kShowNothing);
}

TEST_F(DocumentTest, AStrokeOverTheTiledViewIsOneStepAndTheModeIsNoPartOfTheDesign) {
  EXPECT_EQ(CommandOf(CommandId::kSeamless).run(d), kShowMirror | kShowDesign);
  EXPECT_TRUE(d.s.Seamless);
  EXPECT_FALSE(IsModified(d));  // a way of drawing: the design is as it was
  d.s.PenMode = kToolLine;
  d.s.PenColor = 4;
  PressTiles(d, {kPrimaryButton, 60, 40});
  MoveTiles(d, {kPrimaryButton, 70, 40});
  ReleaseTiles(d, {kPrimaryButton, 70, 40});
  EXPECT_EQ(Cell(28, 8), 4);
  EXPECT_EQ(Cell(6, 8), 4);
  StepBack(d);
  EXPECT_EQ(Cell(28, 8), kPaperIndex);
  EXPECT_EQ(Cell(6, 8), kPaperIndex);
  StepForward(d);
  EXPECT_EQ(Cell(0, 8), 4);
  // The region tool selects on the canvas alone.
  ChooseRegionTool(d);
  const DesignCells before = Cells();
  EXPECT_EQ(PressTiles(d, {kPrimaryButton, 10, 10}).action, CanvasAction::kNothing);
  ReleaseTiles(d, {kPrimaryButton, 20, 20});
  EXPECT_EQ(Cells(), before);
  EXPECT_FALSE(d.selection.selected);
  CommandOf(CommandId::kSeamless).run(d);
  EXPECT_FALSE(d.s.Seamless);
}

TEST_F(DocumentTest, ACommandDuringAStrokeMakesTheStrokeAStepOfItsOwn) {
  PressDot(0, 0, 4);  // held: the stroke is under way
  ChangeDesign(d, [](EditorState& s) { s.CellMap[31][31] = 7; });
  ReleaseCanvas(d, At(0, 0));
  EXPECT_EQ(d.history.states.size(), 3u);  // start, stroke, change
  // UndoMap holds the design from just before the change: the stroke drawn.
  EXPECT_EQ(d.s.UndoMap, PaperWith(0, 0, 4));
  StepBack(d);
  EXPECT_EQ(Cells(), PaperWith(0, 0, 4));
}

TEST_F(DocumentTest, AChangeThatChangesNothingIsNoStepAndLeavesUndoMap) {
  Dot(5, 5, 2);
  const DesignCells undo = d.s.UndoMap;
  ChangeDesign(d, [](EditorState&) {});
  EXPECT_EQ(d.history.states.size(), 2u);
  EXPECT_EQ(d.s.UndoMap, undo);
}

// Every command of the table with an action on the document: what it leaves
// in UndoMap, and whether it is a step, from a design with one dot.
TEST_F(DocumentTest, WhatEachCommandLeavesInUndoMapAndTheHistory) {
  struct Case {
    CommandId id;
    bool step;  // a step of the history, UndoMap the design before it
  };
  // clang-format off
  const Case cases[] = {
      {CommandId::kNewDesign, true},      {CommandId::kShiftRight, true},    {CommandId::kShiftLeft, true},
      {CommandId::kShiftUp, true},        {CommandId::kShiftDown, true},     {CommandId::kFlipHorizontal, true},
      {CommandId::kFlipVertical, true},   {CommandId::kTurnRight, true},     {CommandId::kTurnLeft, true},
      {CommandId::kNextColor, false},     {CommandId::kPreviousColor, false}, {CommandId::kMirrorStep, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(CommandOf(c.id).name);
    StartDocument(d);
    Dot(3, 2, 9);
    const DesignCells before = Cells();
    d.s.UndoMap = PaperWith(30, 30, 1);  // a mark to tell what UndoMap takes
    const std::size_t steps = d.history.states.size();
    CommandOf(c.id).run(d);
    EXPECT_EQ(d.history.states.size(), steps + (c.step ? 1 : 0));
    EXPECT_EQ(d.s.UndoMap, c.step ? before : PaperWith(30, 30, 1));
    EXPECT_EQ(Cells() != before, c.step);
  }
}

TEST_F(DocumentTest, UndoAndRedoLeaveTheCellsFromBeforeInUndoMap) {
  Dot(1, 0, 1);
  Dot(2, 0, 2);
  StepBack(d);
  // The undo tool then toggles the step just taken back.
  EXPECT_EQ(d.s.UndoMap, [] {
    DesignCells c = PaperWith(1, 0, 1);
    c[2][0] = 2;
    return c;
  }());
  StepForward(d);
  EXPECT_EQ(d.s.UndoMap, PaperWith(1, 0, 1));
}

TEST_F(DocumentTest, ALoadIsAStepAndTheSavedMarkFollowsLoadsAndSaves) {
  Dot(4, 4, 6);
  Design design;
  design.palette = 2;
  design.cells = PaperWith(9, 9, 11);
  LoadDesign(d, design, "/designs/a.tsm");
  EXPECT_EQ(d.path, "/designs/a.tsm");
  EXPECT_FALSE(IsModified(d));
  EXPECT_EQ(d.s.NowPalette, 2);
  StepBack(d);  // the design from before the load comes back, and differs from the file
  EXPECT_EQ(Cells(), PaperWith(4, 4, 6));
  EXPECT_TRUE(IsModified(d));
  MarkSavedAs(d, "/designs/b.tsm");
  EXPECT_FALSE(IsModified(d));
  EXPECT_EQ(d.path, "/designs/b.tsm");
  StepForward(d);
  EXPECT_TRUE(IsModified(d));
}

TEST_F(DocumentTest, ASaveDuringAStrokeSavesTheStrokeAsAStep) {
  PressDot(7, 7, 5);
  MarkSavedAs(d, "/designs/c.tsm");
  EXPECT_EQ(d.history.states.size(), 2u);
  EXPECT_FALSE(IsModified(d));
}

TEST_F(DocumentTest, TheModifiedMarkFollowsWhatASaveWouldWrite) {
  StartDocument(d);
  EXPECT_FALSE(IsModified(d));
  Dot(1, 1, 3);  // a new design drawn on, no file yet
  EXPECT_TRUE(IsModified(d));
  MarkSavedAs(d, "/designs/a.tsm");
  EXPECT_FALSE(IsModified(d));
  // Pasted cells floating over the design are written by a save.
  CellPatch patch;
  patch.width = patch.height = 1;
  patch.cells[0][0] = 9;
  patch.shown[0][0] = true;
  Paste(d, patch);
  EXPECT_TRUE(IsModified(d));
  DropSelection(d);
  EXPECT_FALSE(IsModified(d));
  // A new design has no file: it counts as unchanged until drawn on.
  NewDesign(d);
  EXPECT_FALSE(IsModified(d));
  ChooseTool(d, kToolDotPen);  // the paste chose the region tool
  Dot(2, 2, 4);
  EXPECT_TRUE(IsModified(d));
  StepBack(d);
  EXPECT_FALSE(IsModified(d));
}

TEST(CommandTable, EveryCommandHasOneRowAndNoKeyIsTakenTwice) {
  std::set<CommandId> ids;
  std::set<std::string> keys;
  auto take = [&keys](const char* key) {
    if (!key) return;
    EXPECT_TRUE(keys.insert(key).second) << key;
  };
  for (const auto table : {Commands(), SelectionCommands()})
    for (const Command& c : table) {
      EXPECT_TRUE(ids.insert(c.id).second) << c.name;
      EXPECT_EQ(&CommandOf(c.id), &c);
      // A submenu holds its entries; it has neither keys nor an action.
      if (c.submenu != Submenu::kNone) {
        EXPECT_TRUE(!c.key && !c.other_key && !c.run) << c.name;
      }
      take(c.key);
      take(c.other_key);
    }
  EXPECT_EQ(ids.size(), static_cast<std::size_t>(CommandId::kMoveDown8) + 1);
  for (const ToolButton& t : kToolButtons) take(t.key);
  for (Int16 mode = 0; mode < kMirrorModeCount; ++mode) take(MirrorModeKey(mode));
}

}  // namespace

namespace {

using PaletteReload = DocumentTest;

TEST_F(PaletteReload, TheSetChangesAndTheDesignAndHistoryStay) {
  Dot(1, 1, 4);
  SwitchPalette(d);
  SwitchPalette(d);  // palette 2 of 3
  const History history = d.history;
  const DesignCells cells = Cells();
  std::array<Palette, kPaletteSlots> set{};
  set[0].fill(11);
  set[1].fill(22);
  for (const Int16 count : {5, 3, 2, 3, 0, 4}) {
    set[2][0] += 1;  // every case brings a changed set
    EXPECT_EQ(ReloadPalettes(d, set, count), kShowPalette | kShowDesign) << count;
    EXPECT_EQ(d.s.PaletteCount, count);
    EXPECT_EQ(d.s.NowPalette, 2) << count;  // the design's number, whatever the set
    for (int n = 0; n < kPaletteSlots; ++n)
      EXPECT_EQ(d.s.PalColor[n], n < count ? set[n] : Palette{}) << count << " palette " << n;
    EXPECT_EQ(Cells(), cells);
    EXPECT_EQ(d.history.states, history.states);
    EXPECT_EQ(d.history.at, history.at);
  }
  EXPECT_EQ(ReloadPalettes(d, set, 4), kShowNothing);  // the same set again
}

// A saved design on palette 11 of 16 while its folder loses palettes 11 to
// 16 (or all of them) for a while: its number, history and saved mark stay,
// it shows in black as a loaded design with a number beyond the set does,
// and in its palette again once the set holds it; steps through the history
// meanwhile add none and bring back the numbers the steps had.
TEST_F(PaletteReload, ASetThatShrinksForAMomentLeavesTheDesignAsItWas) {
  std::array<Palette, kPaletteSlots> full{};
  for (int n = 0; n < kPaletteSlots; ++n) full[n].fill(100 + n);
  ReloadPalettes(d, full, 16);
  Dot(1, 1, 4);
  Design design;
  CopyDesign(d.s.CellMap, design.cells);
  design.palette = 10;
  LoadDesign(d, design, "/designs/a.tsm");
  const History history = d.history;
  ASSERT_FALSE(IsModified(d));

  struct Case {
    const char* name;
    Int16 count;                             // the shrunk set
    std::function<Shows(Document&)> during;  // what the user does meanwhile
    Int16 now;                               // the palette number then
  } cases[] = {
      {"palettes 11 to 16 moved out", 10, [](Document&) { return kShowNothing; }, 10},
      {"the folder deleted", 0, [](Document&) { return kShowNothing; }, 10},
      {"undo then redo", 10,
       [](Document& doc) {
         StepBack(doc);
         return StepForward(doc);
       },
       10},
      {"undo", 6, [](Document& doc) { return StepBack(doc); }, 0},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(ReloadPalettes(d, full, c.count), kShowPalette | kShowDesign) << c.name;
    EXPECT_EQ(d.s.NowPalette, 10) << c.name;
    EXPECT_EQ(PaletteInUse(d.s), Palette{}) << c.name;  // black, as a loaded design beyond the set
    EXPECT_EQ(PaletteLabel(d.s.NowPalette, d.s.PaletteCount), "11 / " + std::to_string(c.count)) << c.name;
    EXPECT_FALSE(IsModified(d)) << c.name;
    c.during(d);
    EXPECT_EQ(d.s.NowPalette, c.now) << c.name;
    EXPECT_EQ(d.history.states.size(), history.states.size()) << c.name;  // no step added

    ASSERT_EQ(ReloadPalettes(d, full, 16), kShowPalette | kShowDesign) << c.name;
    EXPECT_EQ(d.s.NowPalette, c.now) << c.name;
    EXPECT_EQ(PaletteInUse(d.s), full[c.now]) << c.name;
    EXPECT_EQ(d.history.states, history.states) << c.name;
    EXPECT_EQ(IsModified(d), c.now != 10) << c.name;
    const std::string text = DesignFileText(d.s);  // what Ctrl+S writes
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), std::to_string(c.now) + "\r\n") << c.name;
  }
  StepForward(d);
  EXPECT_EQ(d.s.NowPalette, 10);
  EXPECT_FALSE(IsModified(d));
  EXPECT_EQ(d.history.at, history.at);
}

}  // namespace
