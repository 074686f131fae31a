// The colour count of the design and its clipboard text.

#include <gtest/gtest.h>

#include <numeric>

#include "editor/model/color_count.h"
#include "tests/editor_draw/design_picture.h"

namespace {

using namespace draw_test;

TEST(ColorCount, CountsDesignCellsOnly) {
  // The spare cells hold 0 but are no part of the design.
  EditorState s = Filled(15, 0);
  Cell(s, 0, 0) = 3;
  Cell(s, 31, 31) = 3;
  Cell(s, 31, 0) = 0;
  const ColorCounts counts = CountColors(s);
  EXPECT_EQ(counts[15], 1021);
  EXPECT_EQ(counts[3], 2);
  EXPECT_EQ(counts[0], 1);
  EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 1024);
}

TEST(ColorCount, EveryIndexOfAMixedDesign) {
  const EditorState s = Mixed(0);
  ColorCounts expected{};
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 32; ++y) ++expected[static_cast<std::size_t>((7 * x + 3 * y + x * y) % 16)];
  EXPECT_EQ(CountColors(s), expected);
}

TEST(ColorCount, ShareInTenthsOfAPercentHalvesToEven) {
  // clang-format off
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "0.0%"},   {1, "0.1%"},    {120, "11.7%"}, {512, "50.0%"},
      {1024, "100.0%"},
      {64, "6.2%"},   // 6.25 exactly: down to the even 6.2
      {192, "18.8%"}, // 18.75 exactly: up to the even 18.8
  };
  // clang-format on
  for (const auto& [count, text] : cases) EXPECT_EQ(ShareText(count), text) << count;
}

TEST(ColorCount, ColorsAsRedGreenBlueHex) {
  EXPECT_EQ(ColorHex(MakeColorValue(255, 136, 0)), "#FF8800");
  EXPECT_EQ(ColorHex(MakeColorValue(1, 2, 171)), "#0102AB");
  EXPECT_EQ(ColorHex(kMaxColorValue), "#FFFFFF");
  EXPECT_EQ(ColorHex(0), "#000000");
}

TEST(ColorCount, ClipboardTextListsAllSixteenEntries) {
  Palette colors{};
  for (int i = 0; i < 16; ++i) colors[static_cast<std::size_t>(i)] = MakeColorValue(16 * i, 0, 255 - 16 * i);
  colors[3] = MakeColorValue(255, 136, 0);
  ColorCounts counts{};
  counts[3] = 120;
  counts[15] = 904;
  const std::string text = ColorCountText(counts, colors);
  EXPECT_EQ(text,
            "1, #0000FF, 0\n"
            "2, #1000EF, 0\n"
            "3, #2000DF, 0\n"
            "4, #FF8800, 120\n"
            "5, #4000BF, 0\n"
            "6, #5000AF, 0\n"
            "7, #60009F, 0\n"
            "8, #70008F, 0\n"
            "9, #80007F, 0\n"
            "10, #90006F, 0\n"
            "11, #A0005F, 0\n"
            "12, #B0004F, 0\n"
            "13, #C0003F, 0\n"
            "14, #D0002F, 0\n"
            "15, #E0001F, 0\n"
            "16, #F0000F, 904\n");
}

}  // namespace
