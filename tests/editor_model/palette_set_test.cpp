#include "editor/model/palette_set.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/palette_file.h"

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
  struct Case {
    const char* name;
    std::string text;
    int good;  // entries kept before the fault
    const char* message;
  } cases[] = {
      {"short", " 1 \r\n 2 \r\n 3 \r\n", 3, "the file ends after 3 of 16 values"},
      {"word", "1 2 3 4 5 blue 7", 5, "not a decimal integer"},
      {"negative", "1 2 -3 4 5 6 7 8 9 10 11 12 13 14 15 16", 2, "value -3 of entry 2 is not a colour"},
      {"too big", "1 2 3 16777216 5 6 7 8 9 10 11 12 13 14 15 16", 3, "value 16777216 of entry 3"},
      {"empty", "", 0, "the file ends after 0 of 16 values"},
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
    EXPECT_NE(problems.find("palette01.txt"), std::string::npos) << c.name << ": " << problems;
    EXPECT_NE(problems.find(c.message), std::string::npos) << c.name << ": " << problems;
    EXPECT_EQ(std::count(problems.begin(), problems.end(), '\n'), 1) << c.name << ": " << problems;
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
