// The undo history over the editor state, with the canvas events and a load.
#include "editor/document/history.h"

#include <gtest/gtest.h>

#include "editor/canvas/canvas_controller.h"
#include "editor/canvas/canvas_geometry.h"
#include "editor/model/design_file.h"
#include "tests/support/tool_numbers.h"

namespace {

class HistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NewDesign(s.CellMap);
    StartHistory(h, s);
  }
  // A dot pen click in colour `color` at (x, 0), recorded as the window does.
  void Dot(int x, Int16 color) {
    s.PenMode = kToolDotPen;
    s.PenColor = color;
    const double px = CellBoxStart(x) + 3, py = CellBoxStart(0) + 3;
    CanvasPress(s, {kPrimaryButton, px, py});
    CanvasRelease(s, {kPrimaryButton, px, py});
    RecordStep(h, s);
  }
  Int16 At(int x) const { return Cell(s, x, 0); }

  EditorState s;
  History h;
};

TEST_F(HistoryTest, StepsBackAndForwardAndDropsTheStepsAhead) {
  Dot(0, 1);
  Dot(1, 2);
  Dot(2, 3);
  ASSERT_TRUE(StepBack(h, s));
  EXPECT_EQ(At(2), kPaperIndex);
  ASSERT_TRUE(StepBack(h, s));
  EXPECT_EQ(At(1), kPaperIndex);
  EXPECT_EQ(At(0), 1);
  ASSERT_TRUE(StepForward(h, s));
  EXPECT_EQ(At(1), 2);
  // A new change drops the step ahead: forward then has nowhere to go.
  Dot(5, 4);
  EXPECT_FALSE(StepForward(h, s));
  EXPECT_EQ(At(2), kPaperIndex);
  ASSERT_TRUE(StepBack(h, s));
  ASSERT_TRUE(StepBack(h, s));
  ASSERT_TRUE(StepBack(h, s));
  EXPECT_FALSE(StepBack(h, s));  // the start of the history
  EXPECT_EQ(CurrentDesign(s).cells[0][0], kPaperIndex);
}

TEST_F(HistoryTest, ARecordThatChangesNothingAddsNoStep) {
  Dot(3, kPaperIndex);  // paints the colour the cell already has
  EXPECT_EQ(h.states.size(), 1u);
  EXPECT_FALSE(RecordStep(h, s));
  // A stroke is one step however many cells it paints.
  s.PenMode = kToolDotPen;
  s.PenColor = 6;
  CanvasPress(s, {kPrimaryButton, 5, 5});
  for (int px = 5; px < 200; px += 9) CanvasMove(s, {kPrimaryButton, double(px), 5});
  CanvasRelease(s, {kPrimaryButton, 200, 5});
  EXPECT_TRUE(RecordStep(h, s));
  EXPECT_EQ(h.states.size(), 2u);
}

TEST_F(HistoryTest, KeepsTheLastThousandSteps) {
  for (std::size_t i = 0; i < kHistorySteps + 5; ++i) Dot(static_cast<int>(i % 32), static_cast<Int16>(i / 32 % 2));
  EXPECT_EQ(h.states.size(), kHistorySteps + 1);
  std::size_t back = 0;
  while (StepBack(h, s)) ++back;
  EXPECT_EQ(back, kHistorySteps);
  // The oldest design left is the one after the first five steps, not the start.
  EXPECT_EQ(At(4), 0);
  EXPECT_EQ(At(5), kPaperIndex);
}

TEST_F(HistoryTest, TheUndoToolThenTogglesTheStepJustUndone) {
  Dot(0, 1);
  Dot(1, 2);
  ASSERT_TRUE(StepBack(h, s));    // (1, 0) is paper again
  EXPECT_EQ(s.UndoMap[1][0], 2);  // UndoMap holds the design from before the step back
  s.PenMode = kToolUndo;
  CanvasPress(s, {kPrimaryButton, 5, 5});
  CanvasRelease(s, {kPrimaryButton, 5, 5});
  EXPECT_EQ(At(1), 2);            // the exchange redoes it
  EXPECT_TRUE(RecordStep(h, s));  // and is a step of its own
  ASSERT_TRUE(StepBack(h, s));
  EXPECT_EQ(At(1), kPaperIndex);
}

TEST_F(HistoryTest, ALoadIsAStepAndTheLoadedDesignCountsAsSaved) {
  Dot(0, 1);
  s.NowPalette = 2;
  EXPECT_TRUE(RecordStep(h, s));  // the palette number is part of a step
  EXPECT_TRUE(IsModified(h, s));

  Design loaded;
  for (auto& column : loaded.cells) column.fill(7);
  loaded.palette = 4;
  ApplyDesign(s, loaded);
  EXPECT_TRUE(RecordStep(h, s));
  MarkSaved(h, s);
  EXPECT_FALSE(IsModified(h, s));

  ASSERT_TRUE(StepBack(h, s));  // back before the load: its cells and palette
  EXPECT_EQ(At(0), 1);
  EXPECT_EQ(s.NowPalette, 2);
  EXPECT_TRUE(IsModified(h, s));
  ASSERT_TRUE(StepForward(h, s));  // going forward to the loaded design counts as unchanged
  EXPECT_FALSE(IsModified(h, s));
  s.NowPalette = 0;
  EXPECT_TRUE(IsModified(h, s));  // the palette number is part of the file
}

}  // namespace
