#include "common/palette_file.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

PaletteReadResult Read(const std::string& text) {
  std::istringstream in(text);
  return ReadPalette(in);
}

Palette Counting() {
  Palette p{};
  for (int i = 0; i < kPaletteSize; ++i) p[static_cast<std::size_t>(i)] = i * 1000 + 7;
  return p;
}

std::string Join(const Palette& p, const std::string& before, const std::string& after) {
  std::string text;
  for (ColorValue v : p) text += before + std::to_string(v) + after;
  return text;
}

TEST(PaletteFileRead, AcceptsEveryReadForm) {
  const Palette p = Counting();
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"written form", Join(p, " ", " \r\n")},
      {"LF alone", Join(p, " ", " \n")},
      {"no spaces", Join(p, "", "\r\n")},
      {"several a line", Join(p, "", "   ")},
      {"leading blank lines", "\r\n\n  " + Join(p, "", "\n")},
      {"no line end after the last", Join(p, "\n", "")},
      {"17 values and junk after", Join(p, " ", " \r\n") + " 99 \r\nnot a palette at all"},
  };
  for (const Case& c : cases) {
    const PaletteReadResult r = Read(c.text);
    EXPECT_TRUE(r.Complete()) << c.name;
    EXPECT_EQ(r.count, 16) << c.name;
    EXPECT_EQ(r.values, p) << c.name;
  }
}

TEST(PaletteFileRead, StopsAtTheFirstFaultAndSaysWhere) {
  struct Case {
    const char* name;
    std::string text;
    PaletteReadStop stop;
    int count;
    std::size_t offset;
  } cases[] = {
      {"empty", "", PaletteReadStop::kEndOfFile, 0, 0},
      {"three values", " 1 \r\n 2 \r\n 3 \r\n", PaletteReadStop::kEndOfFile, 3, 15},
      {"word", "1 2 red 4", PaletteReadStop::kNotAnInteger, 2, 4},
      {"digits then letters", "1 12abc", PaletteReadStop::kNotAnInteger, 1, 4},
      {"fraction", "1.5", PaletteReadStop::kNotAnInteger, 0, 1},
      {"lone minus", "5 - 6", PaletteReadStop::kNotAnInteger, 1, 3},
      {"tab is not a separator", "5\t6", PaletteReadStop::kNotAnInteger, 0, 1},
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF" "1 2", PaletteReadStop::kNotAnInteger, 0, 0},
      {"beyond 32 bits", "2147483648", PaletteReadStop::kTooLarge, 0, 10},
  };
  for (const Case& c : cases) {
    const PaletteReadResult r = Read(c.text);
    EXPECT_EQ(r.stop, c.stop) << c.name;
    EXPECT_EQ(r.count, c.count) << c.name;
    EXPECT_EQ(r.offset, c.offset) << c.name;
    for (int i = c.count; i < kPaletteSize; ++i) EXPECT_EQ(r.values[static_cast<std::size_t>(i)], 0) << c.name;
  }
}

TEST(PaletteFileRead, KeepsSignedValuesOutsideTheColourRange) {
  const PaletteReadResult r = Read("-2147483648 2147483647 -7 +5 16777216 0 0 0 0 0 0 0 0 0 0 0");
  ASSERT_TRUE(r.Complete());
  EXPECT_EQ(r.values[0], -2147483647 - 1);
  EXPECT_EQ(r.values[1], 2147483647);
  EXPECT_EQ(r.values[2], -7);
  EXPECT_EQ(r.values[3], 5);
  EXPECT_EQ(r.values[4], 16777216);
}

TEST(PaletteFileWrite, WritesTheExactForm) {
  Palette p{};
  p.fill(16777215);
  p[0] = 0;
  p[1] = 255;
  p[2] = -12;
  std::string expected = " 0 \r\n 255 \r\n-12 \r\n";
  for (int i = 3; i < 16; ++i) expected += " 16777215 \r\n";
  EXPECT_EQ(PaletteFileText(p), expected);
  EXPECT_EQ(PaletteFileText(Palette{}).size(), 16u * 5u);
}

TEST(PaletteFileWrite, RoundTripsThroughTheReader) {
  Palette p{};
  p.fill(16777215);
  p[0] = 0;
  p[1] = 255;
  p[2] = 65280;
  p[3] = 16711680;
  p[4] = -1;
  p[5] = -2147483647 - 1;
  const PaletteReadResult r = Read(PaletteFileText(p));
  ASSERT_TRUE(r.Complete());
  EXPECT_EQ(r.values, p);
}

}  // namespace
