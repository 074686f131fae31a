#include "editor/canvas/canvas_geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(GetPosMapping, WholeAndFractionalPositions) {
  struct Case {
    double p;
    int cell;
    // clang-format off
  } cases[] = {{0, 0},    {9, 0},     {10, 1},    {144, 15},  {145, 16}, {153, 16}, {154, 17},
               {279, 30}, {280, 31},  {289, 31},  {290, 32},  {5000, 32}, {-1, 0},  {-7, 0},
               {-8, -1},  {-16, -1},  {-17, -2},  {-25, -2},  {-26, -3}, {10.5, 1}, {9.5, 0},
               {288.5, 32}, {0.4, 0}, {1e300, 32}, {-1e300, -32222}};
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(GetPos(c.p), c.cell) << c.p;
}

TEST(GetPosMapping, EveryPixelOfACellBoxMapsBackToIt) {
  for (int c = 0; c < 32; ++c) {
    const int first = CellBoxStart(c);
    for (int p = first; p < first + kCellBox; ++p) EXPECT_EQ(GetPos(p), c) << p;
  }
}

}  // namespace
