#include "common/palette_clustering.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

constexpr ColorValue Rgb(int hex) { return MakeColorValue(hex >> 16, (hex >> 8) & 0xFF, hex & 0xFF); }

// A picture the test owns; `padding` bytes end each row.
struct TestPicture {
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;
  std::vector<std::uint8_t> bytes;

  SrgbPicture View() const { return {width, height, stride, bytes.data()}; }
};

TestPicture Paint(int width, int height, const std::function<ColorValue(int, int)>& color, int padding = 0) {
  TestPicture p{width, height, 3 * width + padding, {}};
  p.bytes.assign(static_cast<std::size_t>(p.stride * height), 0xEE);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const ColorValue c = color(x, y);
      const auto at = static_cast<std::size_t>(y * p.stride + 3 * x);
      p.bytes[at] = static_cast<std::uint8_t>(RedOf(c));
      p.bytes[at + 1] = static_cast<std::uint8_t>(GreenOf(c));
      p.bytes[at + 2] = static_cast<std::uint8_t>(BlueOf(c));
    }
  return p;
}

// Sixteen colours as published (Sweetie 16), and the same sorted by OKLab
// lightness (worked out by hand from the OKLab definition).
const Palette kSixteen = {Rgb(0x1A1C2C), Rgb(0x5D275D), Rgb(0xB13E53), Rgb(0xEF7D57), Rgb(0xFFCD75), Rgb(0xA7F070),
                          Rgb(0x38B764), Rgb(0x257179), Rgb(0x29366F), Rgb(0x3B5DC9), Rgb(0x41A6F6), Rgb(0x73EFF7),
                          Rgb(0xF4F4F4), Rgb(0x94B0C2), Rgb(0x566C86), Rgb(0x333C57)};
const Palette kSixteenDarkToLight = {Rgb(0x1A1C2C), Rgb(0x29366F), Rgb(0x333C57), Rgb(0x5D275D),
                                     Rgb(0x257179), Rgb(0x3B5DC9), Rgb(0x566C86), Rgb(0xB13E53),
                                     Rgb(0x38B764), Rgb(0x41A6F6), Rgb(0xEF7D57), Rgb(0x94B0C2),
                                     Rgb(0xFFCD75), Rgb(0xA7F070), Rgb(0x73EFF7), Rgb(0xF4F4F4)};

// Four by four blocks of the sixteen colours, the rows lower down shorter so
// that the colours cover different areas.
ColorValue Blocks(int x, int y, int width, int height) {
  const int column = x * 4 / width;
  const int row = y * y * 4 / (height * height);
  return kSixteen[static_cast<std::size_t>(row * 4 + column)];
}

TEST(DerivePalette, SixteenFlatColoursComeBackExactlyDarkToLight) {
  struct Case {
    const char* name;
    int width, height, padding;
  } cases[] = {
      {"small", 40, 40, 0},
      {"rows padded", 37, 23, 5},
      {"more pixels than samples", 1200, 900, 0},
  };
  for (const Case& c : cases) {
    const TestPicture p = Paint(
        c.width, c.height, [&](int x, int y) { return Blocks(x, y, c.width, c.height); }, c.padding);
    const DerivedPalette d = DerivePalette(p.View());
    EXPECT_EQ(d.count, 16) << c.name;
    EXPECT_EQ(d.colors, kSixteenDarkToLight) << c.name;
  }
}

// The found colours kept and the free entries stepped between them in OKLab
// (worked out apart from this code, in double precision from the OKLab
// definition): a gap takes steps while its steps are the longest.
TEST(DerivePalette, FewerColoursAreKeptAndTheFreeEntriesStepBetweenThem) {
  // clang-format off
  const Palette three = {  // 6 steps up to the green, 7 up to the khaki
      Rgb(0x8B0000), Rgb(0x872A12), Rgb(0x81401F), Rgb(0x7A512B), Rgb(0x706136), Rgb(0x636F41), Rgb(0x4F7D4C),
      Rgb(0x2E8B57), Rgb(0x4D965E), Rgb(0x67A264), Rgb(0x7FAD6B), Rgb(0x96B871), Rgb(0xACC478), Rgb(0xC3CF7F),
      Rgb(0xD9DB85), Rgb(0xF0E68C)};
  const Palette one = {  // a lone colour in shades of it, 1/16 to 16/16 of each component
      Rgb(0x010305), Rgb(0x02070B), Rgb(0x030A10), Rgb(0x050D16), Rgb(0x06101B), Rgb(0x071420), Rgb(0x081726),
      Rgb(0x091A2B), Rgb(0x0A1D30), Rgb(0x0B2136), Rgb(0x0C243B), Rgb(0x0E2741), Rgb(0x0F2A46), Rgb(0x102E4B),
      Rgb(0x113151), Rgb(0x123456)};
  // clang-format on
  const auto stripes = [](int x, int width) {
    return x < width / 2 ? Rgb(0xF0E68C) : x < width * 5 / 6 ? Rgb(0x8B0000) : Rgb(0x2E8B57);
  };
  const TestPicture small = Paint(12, 5, [&](int x, int) { return stripes(x, 12); });
  const TestPicture big = Paint(3000, 2000, [&](int x, int) { return stripes(x, 3000); });
  for (const TestPicture* p : {&small, &big}) {
    const DerivedPalette d = DerivePalette(p->View());
    EXPECT_EQ(d.count, 3) << p->width;
    EXPECT_EQ(d.colors, three) << p->width;
  }

  const TestPicture lone = Paint(1, 1, [](int, int) { return Rgb(0x123456); });
  const DerivedPalette d = DerivePalette(lone.View());
  EXPECT_EQ(d.count, 1);
  EXPECT_EQ(d.colors, one);
}

// Many choices of 1..15 of the sixteen colours (each alone among them): each
// comes back exactly, in the order of kSixteenDarkToLight, the lightest at
// 15; the whole palette runs dark to light with no colour twice in a row (so
// never a run of black).
TEST(DerivePalette, FewerColoursFillAllSixteenDarkToLight) {
  std::vector<unsigned> masks;  // bit i: kSixteenDarkToLight[i] is in the picture
  for (unsigned mask = 1; mask < 0xFFFFu; mask += 37) masks.push_back(mask);
  for (int i = 0; i < 16; ++i) masks.push_back(1u << i);
  for (unsigned mask : masks) {
    std::vector<ColorValue> chosen;  // dark to light
    for (int i = 0; i < 16; ++i)
      if (mask & (1u << i)) chosen.push_back(kSixteenDarkToLight[static_cast<std::size_t>(i)]);
    const TestPicture p = Paint(static_cast<int>(chosen.size()), 3, [&](int x, int) { return chosen[x]; });
    const DerivedPalette d = DerivePalette(p.View());
    ASSERT_EQ(d.count, static_cast<int>(chosen.size())) << mask;
    EXPECT_EQ(d.colors[15], chosen.back()) << mask;
    std::size_t next = 0;  // the next chosen colour to meet
    for (int i = 0; i < 16; ++i) {
      const ColorValue c = d.colors[static_cast<std::size_t>(i)];
      if (next < chosen.size() && c == chosen[next]) ++next;
      if (i > 0) {
        const ColorValue before = d.colors[static_cast<std::size_t>(i - 1)];
        EXPECT_NE(c, before) << mask << " at " << i;
        EXPECT_LE(OkLabOf(LinearOf(before)).L, OkLabOf(LinearOf(c)).L + 1e-9) << mask << " at " << i;
      }
    }
    EXPECT_EQ(next, chosen.size()) << mask;
  }
}

// Each of the sixteen colours with a one-pixel neighbour one step redder: 32
// colours, whose clusters' averages come back to the sixteen.
TEST(DerivePalette, NearNeighboursMergeIntoTheirColour) {
  const TestPicture p = Paint(64, 64, [](int x, int y) {
    const ColorValue c = Blocks(x, y, 64, 64);
    return x % 16 == 5 && (y == 10 || y == 40 || y == 50 || y == 60) && RedOf(c) < 255 ? c + 1 : c;
  });
  const DerivedPalette d = DerivePalette(p.View());
  EXPECT_EQ(d.samples, 31);  // 0xFFCD75 has no redder neighbour
  EXPECT_EQ(d.count, 16);
  EXPECT_EQ(d.colors, kSixteenDarkToLight);
}

// Every pixel a different colour: four million of them.
ColorValue Distinct(int x, int y) { return MakeColorValue(x & 0xFF, y & 0xFF, 4 * ((x >> 8) + 8 * (y >> 8))); }

TEST(DerivePalette, ALargeManyColouredPictureStaysWithinTheSampleBound) {
  const TestPicture p = Paint(2048, 2048, Distinct);
  const DerivedPalette d = DerivePalette(p.View());
  EXPECT_GT(d.samples, 16);
  EXPECT_LE(d.samples, kMaxClusterSamples);
  EXPECT_EQ(d.count, 16);
  // The picture spans the whole cube, so the colours reach from dark to light.
  EXPECT_LT(RedOf(d.colors[0]) + GreenOf(d.colors[0]) + BlueOf(d.colors[0]), 3 * 96);
  EXPECT_GT(RedOf(d.colors[15]) + GreenOf(d.colors[15]) + BlueOf(d.colors[15]), 3 * 160);
}

TEST(DerivePalette, TheSameOnEveryRunAndForAnyRowLayout) {
  const auto noisy = [](int x, int y) {  // a sweep with noise: many colours
    const unsigned h = (static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(y) * 19349663u);
    return MakeColorValue((x + static_cast<int>(h % 23)) % 256, (y * 2 + static_cast<int>(h % 31)) % 256,
                          (x + y + static_cast<int>(h % 17)) % 256);
  };
  const TestPicture p = Paint(700, 500, noisy);
  const TestPicture padded = Paint(700, 500, noisy, 7);
  const DerivedPalette first = DerivePalette(p.View());
  EXPECT_EQ(first.count, 16);
  for (int run = 0; run < 3; ++run) {
    const DerivedPalette again = DerivePalette(run == 2 ? padded.View() : p.View());
    EXPECT_EQ(again.colors, first.colors) << run;
    EXPECT_EQ(again.count, first.count) << run;
  }
}

TEST(DerivePalette, APictureWithoutPixelsGivesNoColours) {
  const std::uint8_t byte = 0;
  for (const SrgbPicture& p :
       {SrgbPicture{0, 5, 0, &byte}, SrgbPicture{5, 0, 15, &byte}, SrgbPicture{1, 1, 3, nullptr}}) {
    const DerivedPalette d = DerivePalette(p);
    EXPECT_EQ(d.count, 0);
    EXPECT_EQ(d.colors, Palette{});
  }
}

}  // namespace
