#include "common/palette_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/memory_file.h"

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

// Fifteen values "1 " and then `fill` up to byte `at`, where `last` begins.
std::string FifteenThen(char fill, std::size_t at, const std::string& last) {
  std::string text;
  for (int i = 0; i < 15; ++i) text += "1 ";
  return text + std::string(at - text.size(), fill) + last;
}

TEST(PaletteFileRead, StopsAtTheFirstFaultAndSaysWhere) {
  constexpr std::size_t kMiB = kPaletteByteLimit;
  struct Case {
    const char* name;
    std::string text;
    PaletteReadStop stop;
    int count;
    std::size_t offset;
    const char* reason;
    // clang-format off
  } cases[] = {
      {"empty", "", PaletteReadStop::kEndOfFile, 0, 0, "値がひとつもありません（16 個必要です）"},
      {"three values", " 1 \r\n 2 \r\n 3 \r\n", PaletteReadStop::kEndOfFile, 3, 15,
       "3 個目の値の後でファイルが終わっています（16 個必要です）"},
      {"word", "1 2 red 4", PaletteReadStop::kNotAnInteger, 2, 4, "3 個目の値が整数ではありません"},
      {"digits then letters", "1 12abc", PaletteReadStop::kNotAnInteger, 1, 4, "2 個目の値が整数ではありません"},
      {"fraction", "1.5", PaletteReadStop::kNotAnInteger, 0, 1, "1 個目の値が整数ではありません"},
      {"lone minus", "5 - 6", PaletteReadStop::kNotAnInteger, 1, 3, "2 個目の値が整数ではありません"},
      {"tab is not a separator", "5\t6", PaletteReadStop::kNotAnInteger, 0, 1, "1 個目の値が整数ではありません"},
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF" "1 2", PaletteReadStop::kNotAnInteger, 0, 0,
       "1 個目の値が整数ではありません"},
      {"beyond 32 bits", "2147483648", PaletteReadStop::kTooLarge, 0, 10,
       "1 個目の値が 32 ビットの整数に収まりません"},
      {"the 16th value ends on the last byte of the first MiB", FifteenThen(' ', kMiB - 2, "77"),
       PaletteReadStop::kComplete, 16, kMiB, ""},
      {"the same, and text after it", FifteenThen(' ', kMiB - 2, "77 and more"), PaletteReadStop::kComplete, 16,
       kMiB, ""},
      {"the 16th value runs past the first MiB", FifteenThen(' ', kMiB - 2, "777"), PaletteReadStop::kBeyondLimit,
       15, kMiB, "最初の 1 MiB に値が 15 個しかありません（16 個必要です）"},
      {"the 16th value begins after the first MiB", FifteenThen(' ', kMiB, "7"), PaletteReadStop::kBeyondLimit,
       15, kMiB, "最初の 1 MiB に値が 15 個しかありません（16 個必要です）"},
      {"leading zeros past the first MiB", FifteenThen('0', 30, std::string(kMiB, '0')),
       PaletteReadStop::kBeyondLimit, 15, kMiB, "最初の 1 MiB に値が 15 個しかありません（16 個必要です）"},
      {"blank lines past the first MiB", std::string(kMiB + 100, '\n'), PaletteReadStop::kBeyondLimit, 0, kMiB,
       "最初の 1 MiB に値が 0 個しかありません（16 個必要です）"},
      {"15 values and the end of the file just after the first MiB", FifteenThen(' ', kMiB + 1, ""),
       PaletteReadStop::kBeyondLimit, 15, kMiB, "最初の 1 MiB に値が 15 個しかありません（16 個必要です）"},
      {"15 values and the end of the file at the first MiB", FifteenThen(' ', kMiB, ""),
       PaletteReadStop::kEndOfFile, 15, kMiB, "15 個目の値の後でファイルが終わっています（16 個必要です）"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const PaletteReadResult r = Read(c.text);
    EXPECT_EQ(r.stop, c.stop) << c.name;
    EXPECT_EQ(r.count, c.count) << c.name;
    EXPECT_EQ(r.offset, c.offset) << c.name;
    EXPECT_EQ(DescribeStop(r), c.reason) << c.name;
    for (int i = c.count; i < kPaletteSize; ++i) EXPECT_EQ(r.values[static_cast<std::size_t>(i)], 0) << c.name;
  }
}

// A read that fails at byte n is a failed read naming the value it was on,
// unless the reader never needed that byte; nothing is thrown.
TEST(PaletteFileRead, AFailingReadStopsTheReadAtEveryByte) {
  for (const std::string& text : {PaletteFileText(Counting()), Join(Counting(), "", "\n") + "tail"}) {
    const PaletteReadResult whole = Read(text);
    ASSERT_TRUE(whole.Complete());
    for (std::size_t n = 0; n <= text.size(); ++n) {
      MemoryFile file(text, n);
      std::istream in(&file);
      const PaletteReadResult r = ReadPalette(in);
      // The reader looks at the byte after the 16th value's last digit.
      if (n > whole.offset) {
        EXPECT_TRUE(r.Complete()) << n;
        EXPECT_EQ(r.values, whole.values) << n;
        continue;
      }
      ASSERT_EQ(r.stop, PaletteReadStop::kReadError) << n;
      // Values whose ending byte comes before byte n; the cut text ends the
      // value it stops in at its end instead.
      int count = Read(text.substr(0, n)).count;
      if (n > 0 && text[n - 1] >= '0' && text[n - 1] <= '9') --count;
      EXPECT_EQ(r.count, count) << n;
      EXPECT_EQ(DescribeStop(r), std::to_string(r.count + 1) + " 個目の値で読み取りエラーが起きました") << n;
    }
  }
}

// The kernel's own failing file: reading /proc/self/mem at offset 0 gives EIO
// every time, and libstdc++'s file buffer throws.
TEST(PaletteFileRead, ARealReadErrorIsAFailedRead) {
  std::ifstream file("/proc/self/mem", std::ios::binary);
  ASSERT_TRUE(file) << "no /proc/self/mem here";
  const PaletteReadResult r = ReadPalette(file);
  EXPECT_EQ(r.stop, PaletteReadStop::kReadError);
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(DescribeStop(r), "1 個目の値で読み取りエラーが起きました");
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
