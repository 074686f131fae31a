#include "editor/model/picture_import.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A picture made in the test: `colour(x, y)` per pixel.
struct TestPicture {
  TestPicture(int width, int height, const std::function<ColorValue(int, int)>& colour)
      : width(width), height(height), bytes(static_cast<std::size_t>(3 * width * height)) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const ColorValue c = colour(x, y);
        const auto at = static_cast<std::size_t>(3 * (y * width + x));
        bytes[at] = static_cast<std::uint8_t>(RedOf(c));
        bytes[at + 1] = static_cast<std::uint8_t>(GreenOf(c));
        bytes[at + 2] = static_cast<std::uint8_t>(BlueOf(c));
      }
  }
  SrgbPicture View() const { return {width, height, 3 * width, bytes.data()}; }

  int width;
  int height;
  std::vector<std::uint8_t> bytes;
};

constexpr ColorValue Grey(int v) { return MakeColorValue(v, v, v); }

// A palette of strong colours with `entries` placed at the given indices.
Palette PaletteWith(std::initializer_list<std::pair<int, ColorValue>> entries) {
  Palette p{};
  for (std::size_t i = 0; i < p.size(); ++i) p[i] = MakeColorValue(i % 2 ? 255 : 0, 0, 255);  // blues and magentas
  for (const auto& [i, c] : entries) p[static_cast<std::size_t>(i)] = c;
  return p;
}

TEST(PictureImport, FourFlatQuartersGiveFourFlatQuarters) {
  const Palette palette = PaletteWith({{1, MakeColorValue(200, 30, 30)},
                                       {4, MakeColorValue(30, 160, 40)},
                                       {9, MakeColorValue(250, 220, 40)},
                                       {12, Grey(90)}});
  const TestPicture picture(64, 64,
                            [&](int x, int y) { return palette[x < 32 ? (y < 32 ? 1u : 9u) : (y < 32 ? 4u : 12u)]; });
  for (bool diffuse : {false, true}) {
    const DesignCells d = ChooseColors(ScaleToDesign(picture.View()), palette, diffuse);
    for (int x = 0; x < 32; ++x)
      for (int y = 0; y < 32; ++y)
        ASSERT_EQ(Cell(d, x, y), x < 16 ? (y < 16 ? 1 : 9) : (y < 16 ? 4 : 12))
            << "cell " << x << "," << y << (diffuse ? " with diffusion" : "");
  }
}

TEST(PictureImport, AGreyRampMapsToThePalettesGreysInOrder) {
  // Greys at mixed indices; the other entries are strong colours no grey is near.
  const std::vector<std::pair<int, int>> greys = {{7, 0}, {2, 64}, {12, 128}, {0, 192}, {9, 255}};
  const Palette palette = PaletteWith({{7, Grey(0)}, {2, Grey(64)}, {12, Grey(128)}, {0, Grey(192)}, {9, Grey(255)}});
  const TestPicture ramp(32, 32, [](int x, int) { return Grey(x * 255 / 31); });
  const DesignCells d = ChooseColors(ScaleToDesign(ramp.View()), palette, false);
  std::size_t step = 0;  // the grey the ramp has reached
  for (int x = 0; x < 32; ++x) {
    while (step < greys.size() && Cell(d, x, 0) != greys[step].first) ++step;
    ASSERT_LT(step, greys.size()) << "column " << x << " took index " << Cell(d, x, 0) << ", not the next grey";
    for (int y = 1; y < 32; ++y) ASSERT_EQ(Cell(d, x, y), Cell(d, x, 0));
  }
  EXPECT_EQ(Cell(d, 0, 0), 7);
  EXPECT_EQ(Cell(d, 31, 0), 9);
  for (const auto& [index, value] : greys) {
    int columns = 0;
    for (int x = 0; x < 32; ++x) columns += Cell(d, x, 0) == index;
    EXPECT_GT(columns, 0) << "grey " << value << " never chosen";
  }
}

TEST(PictureImport, TheChoiceIsNearestInOkLabNotInRgb) {
  const ColorValue target = Grey(40);
  const Palette palette = PaletteWith({{3, Grey(0)}, {5, Grey(100)}});
  auto rgb_distance = [](ColorValue p, ColorValue q) {
    const int dr = RedOf(p) - RedOf(q), dg = GreenOf(p) - GreenOf(q), db = BlueOf(p) - BlueOf(q);
    return dr * dr + dg * dg + db * db;
  };
  ASSERT_LT(rgb_distance(target, palette[3]), rgb_distance(target, palette[5]));  // RGB would take black
  const TestPicture flat(8, 8, [&](int, int) { return target; });
  const DesignCells d = ChooseColors(ScaleToDesign(flat.View()), palette, false);
  EXPECT_EQ(Cell(d, 0, 0), 5);
  EXPECT_EQ(Cell(d, 31, 31), 5);
}

TEST(PictureImport, AveragingIsInLinearLight) {
  // A 1-pixel black and white checkerboard: each cell covers two of each. Its
  // light is half of white, sRGB 188; averaging the encoded values would give 128.
  const TestPicture checker(64, 64, [](int x, int y) { return (x + y) % 2 ? Grey(255) : Grey(0); });
  const ScaledPicture scaled = ScaleToDesign(checker.View());
  EXPECT_NEAR(scaled.cells[5][9].g, 0.5, 1e-12);
  const Palette palette = PaletteWith({{1, Grey(128)}, {2, Grey(188)}});
  const DesignCells d = ChooseColors(scaled, palette, false);
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 32; ++y) ASSERT_EQ(Cell(d, x, y), 2);
}

TEST(PictureImport, ANonSquarePictureIsFittedInsideAndTheMarginTakesIndex15) {
  struct Case {
    int width, height;
    int left, top, columns, rows;
  } cases[] = {
      {64, 32, 0, 8, 32, 16},   // wide: rows 8..23
      {30, 90, 10, 0, 11, 32},  // tall: 32 * 30 / 90 = 10.67 columns, 11
      {1000, 1, 0, 15, 32, 1},  // a line still takes one row
      {3, 3, 0, 0, 32, 32},     // smaller than the design: enlarged
  };
  const Palette palette = PaletteWith({{0, Grey(0)}, {15, Grey(255)}});
  for (const Case& c : cases) {
    const TestPicture picture(c.width, c.height, [](int, int) { return Grey(0); });
    const ScaledPicture scaled = ScaleToDesign(picture.View());
    EXPECT_EQ(scaled.left, c.left) << c.width << "x" << c.height;
    EXPECT_EQ(scaled.top, c.top) << c.width << "x" << c.height;
    EXPECT_EQ(scaled.columns, c.columns) << c.width << "x" << c.height;
    EXPECT_EQ(scaled.rows, c.rows) << c.width << "x" << c.height;
    for (bool diffuse : {false, true}) {
      const DesignCells d = ChooseColors(scaled, palette, diffuse);
      for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y) {
          const bool inside = x >= c.left && x < c.left + c.columns && y >= c.top && y < c.top + c.rows;
          ASSERT_EQ(Cell(d, x, y), inside ? 0 : kPaperIndex)
              << c.width << "x" << c.height << " cell " << x << "," << y;
        }
    }
  }
}

TEST(PictureImport, PartlyCoveredPixelsCountByTheirShare) {
  // 3 pixels across 32 cells: cell 10 spans pixels 0.9375 .. 1.03125, two
  // thirds on the white pixel 0 and one third on the black pixel 1.
  const TestPicture picture(3, 3, [](int x, int) { return x == 0 ? Grey(255) : Grey(0); });
  const ScaledPicture scaled = ScaleToDesign(picture.View());
  EXPECT_DOUBLE_EQ(scaled.cells[9][0].r, 1.0);
  EXPECT_NEAR(scaled.cells[10][0].r, (1.0 - 30.0 / 32) / (3.0 / 32), 1e-12);
  EXPECT_DOUBLE_EQ(scaled.cells[11][0].r, 0.0);
}

TEST(PictureImport, OnePassGivesTheCellsAndTheViewOfTwoPassesBitForBit) {
  // Odd sides, not square: wider and taller, a view larger than the picture
  // (parts under one pixel) and smaller (pixels under two parts), and one
  // large enough to be summed in bands on several threads.
  struct Case {
    int width, height, view_side;
  };
  for (const Case c :
       {Case{201, 77, 256}, Case{77, 301, 256}, Case{1001, 333, 255}, Case{333, 1001, 64}, Case{4001, 2999, 256}}) {
    const TestPicture picture(c.width, c.height, [](int x, int y) {
      return MakeColorValue((x * 37 + y) % 256, (y * 11) % 256, (x * y + 5) % 256);
    });
    const PictureSize view = FittedSize(c.width, c.height, c.view_side);
    const ScaledWithView one = ScaleToDesignWithView(picture.View(), view);
    const ScaledPicture cells = ScaleToDesign(picture.View());
    const std::vector<LinearColor> parts = AreaAverages(picture.View(), view.width, view.height);
    const std::string where = std::to_string(c.width) + " x " + std::to_string(c.height);
    EXPECT_EQ(one.scaled.inside, cells.inside) << where;
    EXPECT_EQ(std::tie(one.scaled.left, one.scaled.top, one.scaled.columns, one.scaled.rows),
              std::tie(cells.left, cells.top, cells.columns, cells.rows))
        << where;
    for (int x = 0; x < kDesignSize; ++x)
      for (int y = 0; y < kDesignSize; ++y) {
        const LinearColor &a = one.scaled.cells[x][y], &b = cells.cells[x][y];
        ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << where << " cell " << x << "," << y;
      }
    ASSERT_EQ(one.view.size(), parts.size()) << where;
    for (std::size_t i = 0; i < parts.size(); ++i)
      ASSERT_TRUE(one.view[i].r == parts[i].r && one.view[i].g == parts[i].g && one.view[i].b == parts[i].b)
          << where << " part " << i;
  }
}

TEST(PictureImport, ErrorDiffusionMixesTheLightOfTheColours) {
  // sRGB 188 is half of white's light: diffused between black and white, about
  // half the cells are white. Without diffusion every cell takes the nearer one.
  const Palette palette = PaletteWith({{0, Grey(0)}, {1, Grey(255)}});
  const TestPicture flat(32, 32, [](int, int) { return Grey(188); });
  const ScaledPicture scaled = ScaleToDesign(flat.View());
  auto whites = [](const DesignCells& d) {
    int n = 0;
    for (const auto& column : d)
      for (Int16 i : column) n += i == 1;
    return n;
  };
  EXPECT_EQ(whites(ChooseColors(scaled, palette, false)), 1024);
  const int diffused = whites(ChooseColors(scaled, palette, true));
  EXPECT_NEAR(diffused, 512, 16);
}

}  // namespace

namespace {

// A 64 x 32 picture (16 rows of cells below an 8-row margin) whose pixels
// are all fully transparent but (5, 3): the cell over it, column 2 of row
// 9, is not wholly clear; every other cell of the fitted picture takes the
// paper colour, even with error diffusion and a palette whose nearest
// colour is another index.
TEST(PictureImport, WhollyTransparentCellsTakeThePaperColour) {
  const TestPicture picture(64, 32, [](int, int) { return Grey(0); });
  const int stride = 8;
  std::vector<std::uint8_t> bits(static_cast<std::size_t>(stride * 32), 0xFF);
  bits[3 * stride + 0] = 0xFF & ~(0x80 >> 5);
  ScaledPicture scaled = ScaleToDesign(picture.View());
  MarkClearCells(scaled, {64, 32, stride, bits.data()});
  for (const bool diffuse : {false, true}) {
    const DesignCells cells = ChooseColors(scaled, PaletteWith({{4, Grey(0)}, {kPaperIndex, Grey(255)}}), diffuse);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const bool margin = y < 8 || y >= 24;
        EXPECT_EQ(scaled.clear[x][y], !margin && !(x == 2 && y == 9)) << x << "," << y;
        EXPECT_EQ(cells[x][y], x == 2 && y == 9 ? 4 : kPaperIndex) << x << "," << y;
      }
  }
}

}  // namespace
