#include "editor/draw/stamps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editor_draw/design_picture.h"

namespace {

using namespace draw_test;

using Stamp = void (*)(EditorState&, Int16, Int16);

struct Figure {
  const char* name;
  Stamp stamp;
  int cells;
  // Columns x - 6 .. x + 7, rows y - 5 .. y + 6; '*' is the anchor where the
  // figure sets it, '+' where it does not.
  std::vector<const char*> picture;
};

// clang-format off
const std::vector<Figure> kFigures = {
    {"heart", DrawHurt, 80,
     {"..............",
      "..###....###..",
      ".#####..#####.",
      ".############.",
      ".############.",
      "..####*#####..",
      "..##########..",
      "...########...",
      "....######....",
      ".....####.....",
      "......##......",
      ".............."}},
    {"star", DrawSTAR, 72,
     {"......##......",
      "......##......",
      ".....####.....",
      ".....####.....",
      ".############.",
      "..####*#####..",
      "...########...",
      "....######....",
      "...########...",
      "...###..###...",
      "..###....###..",
      "..##......##.."}},
    {"ring", DrawCircleStamp, 32,
     {".....####.....",
      "...##....##...",
      "..#........#..",
      "..#........#..",
      ".#..........#.",
      ".#....+.....#.",
      ".#..........#.",
      ".#..........#.",
      "..#........#..",
      "..#........#..",
      "...##....##...",
      ".....####....."}},
    {"box", DrawBoxStamp, 44,
     {".############.",
      ".#..........#.",
      ".#..........#.",
      ".#..........#.",
      ".#..........#.",
      ".#....+.....#.",
      ".#..........#.",
      ".#..........#.",
      ".#..........#.",
      ".#..........#.",
      ".#..........#.",
      ".############."}},
};
// clang-format on

std::string Expected(const Figure& f) {
  std::string text;
  for (const char* line : f.picture) text += std::string(line) + '\n';
  for (char& c : text) {
    if (c == '*') c = '#';
    if (c == '+') c = '.';
  }
  return text;
}

EditorState Stamped(const Figure& f, int x, int y) {
  EditorState s = Filled(15, 4);
  f.stamp(s, static_cast<Int16>(x), static_cast<Int16>(y));
  return s;
}

TEST(Stamps, DrawTheirFiguresAroundTheAnchor) {
  for (const Figure& f : kFigures) {
    SCOPED_TRACE(f.name);
    const EditorState s = Stamped(f, 15, 15);
    EXPECT_EQ(Window(s, 9, 10, 14, 12), Expected(f));
    EXPECT_EQ(PenCells(s), f.cells);
  }
}

TEST(Stamps, CountCellsCutAtTheEdges) {
  struct Count {
    int x, y;
    int heart, star, ring, box;
  };
  for (const Count& c : std::vector<Count>{
           {15, 15, 80, 72, 32, 44},
           {5, 4, 80, 70, 28, 32},  // row y - 5 lies above the design
           {0, 0, 26, 28, 10, 13},
           {31, 31, 25, 17, 8, 11},
           {32, 10, 32, 27, 14, 20},
           {-6, 10, 3, 1, 4, 12},
           {-7, 10, 0, 0, 0, 0},
           {37, 15, 0, 0, 0, 0},
           {15, -7, 0, 0, 0, 0},
           {32767, 32767, 0, 0, 0, 0},
           {-32768, 0, 0, 0, 0, 0},
       }) {
    SCOPED_TRACE(testing::Message() << "anchor " << c.x << ", " << c.y);
    const int expected[] = {c.heart, c.star, c.ring, c.box};
    for (std::size_t i = 0; i < kFigures.size(); ++i) {
      const EditorState s = Stamped(kFigures[i], c.x, c.y);
      EXPECT_EQ(PenCells(s), expected[i]) << kFigures[i].name;
      EXPECT_TRUE(SpareCellsClear(s)) << kFigures[i].name;
    }
  }
}

TEST(Stamps, AreCutCellByCellNeverMoved) {
  // Anywhere near the design, a figure shows exactly the part of the whole
  // figure (drawn at (15, 15)) that lands inside.
  for (const Figure& f : kFigures) {
    SCOPED_TRACE(f.name);
    const std::string whole = Picture(Stamped(f, 15, 15));
    for (int x = -8; x <= 40; ++x)
      for (int y = -8; y <= 40; ++y) {
        const EditorState s = Stamped(f, x, y);
        ASSERT_EQ(Picture(s), Shifted(whole, x - 15, y - 15)) << "anchor " << x << ", " << y;
        ASSERT_TRUE(SpareCellsClear(s)) << "anchor " << x << ", " << y;
      }
  }
}

TEST(Stamps, SetOnlyTheFigureCells) {
  // Cells under a figure take the pen colour; the insides of the ring and the
  // box and everything around keep their indices.
  for (const Figure& f : kFigures) {
    SCOPED_TRACE(f.name);
    const std::string shape = Picture(Stamped(f, 15, 15));
    const EditorState before = Mixed(4);
    EditorState s = before;
    f.stamp(s, 15, 15);
    EXPECT_EQ(IndexPicture(s), IndexPictureWith(before, shape));
  }
}

}  // namespace
