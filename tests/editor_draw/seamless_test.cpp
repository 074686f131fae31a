// The seamless primitives where nothing wraps: the same cells as the plain
// ones, whatever the design held, so the filled ellipse's rows are exactly
// what the plain fill from its centre reaches.

#include "editor/draw/seamless.h"

#include <gtest/gtest.h>

#include "editor/draw/ellipse.h"
#include "editor/draw/lines.h"
#include "editor/draw/paint.h"
#include "tests/editor_draw/design_picture.h"

namespace {

using namespace draw_test;

TEST(SeamlessPrimitives, AwayFromTheEdgesTheyDrawWhatThePlainOnesDraw) {
  const std::pair<ShapeDraw, ShapeDraw> pairs[] = {
      {DrawLine, DrawLineSeamless},
      {DrawBox, DrawBoxSeamless},
      {DrawFillBox, DrawFillBoxSeamless},
      {DrawCircle, DrawCircleSeamless},
      {DrawFillCircle, DrawFillCircleSeamless},
  };
  int compared = 0;
  for (const auto& [plain, seamless] : pairs) {
    for (int w = -12; w <= 12; ++w) {
      for (int h = -12; h <= 12; ++h) {
        EditorState a = Mixed(3), b = Mixed(3);
        plain(a, 16, 16, static_cast<Int16>(16 + w), static_cast<Int16>(16 + h));
        seamless(b, 16, 16, static_cast<Int16>(16 + w), static_cast<Int16>(16 + h));
        ASSERT_EQ(IndexPicture(b), IndexPicture(a)) << w << " x " << h;
        // The same shape a whole design or two away folds onto the same cells.
        EditorState c = Mixed(3);
        seamless(c, -16, 80, static_cast<Int16>(-16 + w), static_cast<Int16>(80 + h));
        ASSERT_EQ(IndexPicture(c), IndexPicture(a)) << w << " x " << h;
        ++compared;
      }
    }
  }
  EXPECT_EQ(compared, 5 * 25 * 25);
}

TEST(SeamlessPrimitives, EndsAreBroughtNearTheDesign) {
  constexpr SeamlessEnds e = NearEnds(-40, 70, 32000, -32000);
  EXPECT_EQ(e.x1, 24);
  EXPECT_EQ(e.y1, 6);
  EXPECT_EQ(e.x2, 24 + kSeamlessReach);
  EXPECT_EQ(e.y2, 6 - kSeamlessReach);
  int shifts = 0;
  ForEachRepeat(-5, 6, 28, 40, [&](int dx, int dy) {
    EXPECT_TRUE(dx == 0 || dx == 32) << dx;
    EXPECT_TRUE(dy == 0 || dy == -32) << dy;
    ++shifts;
  });
  EXPECT_EQ(shifts, 4);
}

TEST(SeamlessPrimitives, TheFillAcrossTheEdgesStartsAtTheFoldedCell) {
  EditorState s = Filled(15, 2);
  for (int y = 0; y < 32; ++y) Cell(s, 5, y) = Cell(s, 25, y) = 1;
  PaintAcrossEdges(s, -1, 40);  // the cell (31, 8)
  std::string expected = Blank();
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (x < 5 || x > 25) Mark(expected, x, y);
  EXPECT_EQ(Picture(s), expected);
  EXPECT_TRUE(SpareCellsClear(s));
}

}  // namespace
