#include "editor/model/palette_set.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/palette_file.h"
#include "tests/support/memory_file.h"

namespace {

namespace fs = std::filesystem;

class StartupPalettes : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("tessimo-palettes-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  // Palette n holds n * 100 + i in entry i.
  void WritePalette(int n) {
    Palette p{};
    for (int i = 0; i < 16; ++i) p[static_cast<std::size_t>(i)] = n * 100 + i;
    Write(PaletteFileName(n), PaletteFileText(p));
  }
  std::string Load() {
    std::ostringstream problems;
    LoadStartupPalettes(s_, folder_, problems);
    return problems.str();
  }

  fs::path folder_;
  EditorState s_;
};

TEST_F(StartupPalettes, FileNames) {
  EXPECT_EQ(PaletteFileName(0), "palette00.txt");
  EXPECT_EQ(PaletteFileName(9), "palette09.txt");
  EXPECT_EQ(PaletteFileName(15), "palette15.txt");
}

TEST_F(StartupPalettes, NoFilesLeavesEverythingBlack) {
  EXPECT_EQ(Load(), "");
  EXPECT_EQ(s_.PaletteCount, 0);
  for (const Palette& p : s_.PalColor)
    for (ColorValue v : p) EXPECT_EQ(v, 0);
}

TEST_F(StartupPalettes, LoadsAllSixteenAndIgnoresPalette16) {
  for (int n = 0; n < 16; ++n) WritePalette(n);
  Write("palette16.txt", "garbage");
  EXPECT_EQ(Load(), "");
  EXPECT_EQ(s_.PaletteCount, 16);
  EXPECT_EQ(s_.PalColor[0][0], 0);
  EXPECT_EQ(s_.PalColor[15][15], 1515);
  EXPECT_EQ(s_.PalColor[7][3], 703);
}

TEST_F(StartupPalettes, StopsAtTheFirstGap) {
  WritePalette(0);
  WritePalette(1);
  WritePalette(3);
  Load();
  EXPECT_EQ(s_.PaletteCount, 2);
  EXPECT_EQ(s_.PalColor[1][4], 104);
  EXPECT_EQ(s_.PalColor[3][4], 0);  // never opened
}

TEST_F(StartupPalettes, AFolderWithAPaletteNameIsNoPalette) {
  WritePalette(0);
  WritePalette(1);
  fs::create_directory(folder_ / "palette02.txt");
  WritePalette(3);
  EXPECT_EQ(Load(), "");
  EXPECT_EQ(s_.PaletteCount, 2);
}

TEST_F(StartupPalettes, AFaultyFileStillCountsWithBlackEntriesAndIsReported) {
  const std::string spaces(kPaletteByteLimit, ' ');
  struct Case {
    const char* name;
    std::string text;
    int good;  // entries kept before the fault
    const char* reason;
  } cases[] = {
      {"short", " 1 \r\n 2 \r\n 3 \r\n", 3,
       "3 個目の値の後でファイルが終わっています（16 個必要です）。4 個目から 16 個目までの色は黒になります"},
      {"word", "1 2 3 4 5 blue 7", 5, "6 個目の値が整数ではありません。6 個目から 16 個目までの色は黒になります"},
      {"negative", "1 2 -3 4 5 6 7 8 9 10 11 12 13 14 15 16", 2,
       "3 個目の値 -3 は色の値 0〜16777215 の範囲外です。3 個目から 16 個目までの色は黒になります"},
      {"too big", "1 2 3 16777216 5 6 7 8 9 10 11 12 13 14 15 16", 3,
       "4 個目の値 16777216 は色の値 0〜16777215 の範囲外です。4 個目から 16 個目までの色は黒になります"},
      {"empty", "", 0, "値がひとつもありません（16 個必要です）。16 色すべてが黒になります"},
      {"values after the first MiB", "1 2 " + spaces + "3 4 5 6 7 8 9 10 11 12 13 14 15 16", 2,
       "最初の 1 MiB に値が 2 個しかありません（16 個必要です）。3 個目から 16 個目までの色は黒になります"},
  };
  for (const Case& c : cases) {
    s_ = EditorState{};
    s_.PalColor[1].fill(99);  // whatever was there before is replaced
    WritePalette(0);
    Write(PaletteFileName(1), c.text);
    WritePalette(2);
    const std::string problems = Load();
    EXPECT_EQ(s_.PaletteCount, 3) << c.name;
    for (int i = 0; i < 16; ++i) {
      const ColorValue expected = i < c.good ? i + 1 : 0;
      EXPECT_EQ(s_.PalColor[1][static_cast<std::size_t>(i)], expected) << c.name << " entry " << i;
    }
    EXPECT_EQ(s_.PalColor[2][5], 205) << c.name;
    EXPECT_EQ(problems, (folder_ / PaletteFileName(1)).string() + ": " + c.reason + "\n") << c.name;
  }
}

// A file whose reads fail (here the kernel's own /proc/self/mem, which gives
// EIO at offset 0 every time) is a faulty palette like any other.
TEST_F(StartupPalettes, AReadErrorMakesAFaultyPalette) {
  WritePalette(0);
  fs::create_symlink("/proc/self/mem", folder_ / PaletteFileName(1));
  WritePalette(2);
  s_.PalColor[1].fill(99);
  EXPECT_EQ(Load(), (folder_ / PaletteFileName(1)).string() +
                        ": 1 個目の値で読み取りエラーが起きました。16 色すべてが黒になります\n");
  EXPECT_EQ(s_.PaletteCount, 3);
  EXPECT_EQ(s_.PalColor[1], Palette{});
  EXPECT_EQ(s_.PalColor[2][5], 205);
}

// A read failing at byte n keeps the entries read before it.
TEST(StartupPalette, AFailingReadKeepsTheEntriesBeforeIt) {
  const std::string text = " 10 \r\n 20 \r\n 30 \r\n" + std::string(16 * 5, ' ');
  struct Case {
    std::size_t fail_at;
    int good;
  } cases[] = {{0, 0}, {3, 0}, {4, 1}, {9, 1}, {10, 2}, {16, 3}, {60, 3}};
  for (const Case& c : cases) {
    MemoryFile file(text, c.fail_at);
    std::istream in(&file);
    Palette entries;
    entries.fill(99);
    const std::string problem = ReadStartupPalette(in, entries);
    for (int i = 0; i < 16; ++i)
      EXPECT_EQ(entries[static_cast<std::size_t>(i)], i < c.good ? 10 * (i + 1) : 0) << c.fail_at << " entry " << i;
    const std::string black = c.good == 0 ? "16 色すべてが黒になります"
                                          : std::to_string(c.good + 1) + " 個目から 16 個目までの色は黒になります";
    EXPECT_EQ(problem, std::to_string(c.good + 1) + " 個目の値で読み取りエラーが起きました。" + black) << c.fail_at;
  }
}

TEST(PaletteLabelText, ShowsTheNumberOneBased) {
  EXPECT_EQ(PaletteLabel(0, 3), "1 / 3");
  EXPECT_EQ(PaletteLabel(0, 0), "1 / 0");
  EXPECT_EQ(PaletteLabel(15, 16), "16 / 16");
  EXPECT_EQ(PaletteLabel(5, 3), "6 / 3");
}

TEST(PaletteSwitch, CyclesThroughTheLoadedPalettes) {
  struct Case {
    Int16 now, count, next;
  } cases[] = {{0, 3, 1}, {1, 3, 2}, {2, 3, 0}, {7, 3, 2}, {0, 1, 0}, {15, 16, 0}, {5, 0, 5}, {0, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(NextPalette(c.now, c.count), c.next) << c.now << " of " << c.count;
}

}  // namespace
