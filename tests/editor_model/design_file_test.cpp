#include "editor/model/design_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/support/memory_file.h"

namespace {

EditorState StartupDesign() {
  EditorState s;
  for (int x = 0; x < kDesignSize; ++x)
    for (int y = 0; y < kDesignSize; ++y) s.CellMap[x][y] = 15;
  return s;
}

// A design with every cell different from its neighbours: (x * 3 + y) mod 16.
EditorState Varied(Int16 palette) {
  EditorState s;
  s.NowPalette = palette;
  for (int x = 0; x < kDesignSize; ++x)
    for (int y = 0; y < kDesignSize; ++y) s.CellMap[x][y] = static_cast<Int16>((x * 3 + y) % 16);
  return s;
}

DesignReadResult Read(const std::string& text) {
  std::istringstream in(text);
  return ReadDesign(in);
}

TEST(DesignFileWrite, StartupDesignIsThe3107ByteFile) {
  const std::string text = DesignFileText(StartupDesign());
  ASSERT_EQ(text.size(), 3107u);
  EXPECT_EQ(text.substr(0, 3), "0\r\n");
  std::string row;
  for (int x = 0; x < 32; ++x) row += x == 0 ? "15" : ",15";
  row += "\r\n";
  ASSERT_EQ(row.size(), 97u);
  for (int y = 0; y < 32; ++y) EXPECT_EQ(text.substr(3 + 97 * static_cast<std::size_t>(y), 97), row) << y;
}

TEST(DesignFileWrite, OneDigitRowsAndFirstCell) {
  EditorState s = StartupDesign();
  s.CellMap[0][0] = 3;
  EXPECT_EQ(DesignFileText(s).substr(3, 5), "3,15,");
  EXPECT_EQ(DesignFileText(s).size(), 3106u);

  EditorState small;  // all cells 0
  small.NowPalette = 12;
  small.CellMap[32][0] = 9;  // spare cells are never written
  const std::string text = DesignFileText(small);
  EXPECT_EQ(text.substr(0, 4), "12\r\n");
  EXPECT_EQ(text.size(), 4u + 32u * 65u);  // rows of 63 characters plus CR LF
  EXPECT_EQ(text.find('9'), std::string::npos);
}

TEST(DesignFileRead, RoundTripsTheWrittenForm) {
  const EditorState s = Varied(7);
  const DesignReadResult r = Read(DesignFileText(s));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.design.palette, 7);
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 32; ++y) ASSERT_EQ(r.design.cells[x][y], s.CellMap[x][y]) << x << "," << y;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Every line end becomes a comma; the last one is dropped.
std::string OneLine(const std::string& written) {
  std::string text = Replace(written, "\r\n", ",");
  text.pop_back();
  return text;
}

TEST(DesignFileRead, AcceptsOtherLayoutsOfTheSameValues) {
  const std::string written = DesignFileText(Varied(4));
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"LF line ends", Replace(written, "\r\n", "\n")},
      {"all on one line", OneLine(written)},
      {"no final line end", written.substr(0, written.size() - 2)},
      {"more than 1025 values", written + "1,2,3\r\nnot read\r\n"},
      {"plus sign and leading zeros", "+04" + written.substr(1)},
      {"leading zeros", "0000000000004" + written.substr(1, 2) + "000000" + written.substr(4)},
      {"32 characters", "+" + std::string(30, '0') + "4" + written.substr(1)},
  };
  for (const Case& c : cases) {
    const DesignReadResult r = Read(c.text);
    ASSERT_TRUE(r.ok) << c.name << ": " << r.error;
    EXPECT_EQ(r.design.palette, 4) << c.name;
    EXPECT_EQ(r.design.cells[5][9], (5 * 3 + 9) % 16) << c.name;
    EXPECT_EQ(r.design.cells[31][31], (31 * 3 + 31) % 16) << c.name;
  }
}

TEST(DesignFileRead, RejectsWhatTheWriterNeverWritesAndSaysWhere) {
  const std::string written = DesignFileText(StartupDesign());
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  } cases[] = {
      {"empty", "", "値がひとつもありません（1025 個必要です）"},
      {"1000 values", written.substr(0, 3 + 97 * 31) + "15,15,15,15,15,15,15",
       "1000 個目の値の後でファイルが終わっています（1025 個必要です）"},
      {"ends after a comma", "0,15,", "2 個目の値の後でファイルが終わっています（1025 個必要です）"},
      {"blank before a value", "0\r\n 15" + written.substr(5), "2 行目、2 個目の値が整数ではありません"},
      {"blank after a value", "0 \r\n" + written.substr(3), "1 行目、1 個目の値が整数ではありません"},
      {"two commas", "0\r\n15,," + written.substr(6), "2 行目、3 個目の値が空です"},
      {"empty line", "0\r\n\r\n" + written.substr(3), "2 行目、2 個目の値が空です"},
      {"comma at line end", "0,\r\n" + written.substr(3), "1 行目、2 個目の値が空です"},
      {"fraction", "0\r\n15.0" + written.substr(5), "2 行目、2 個目の値が整数ではありません"},
      {"exponent", "0\r\n1e1" + written.substr(5), "2 行目、2 個目の値が整数ではありません"},
      {"word", "zero\r\n" + written.substr(3), "1 行目、1 個目の値が整数ではありません"},
      {"lone minus", "-\r\n" + written.substr(3), "1 行目、1 個目の値が整数ではありません"},
      {"CR alone", "0\r" + written.substr(3), "1 行目の CR の後に LF がありません"},
      {"palette 16", "16\r\n" + written.substr(3), "1 行目、1 個目の値 16 は 0〜15 の範囲外です"},
      {"cell 16", "0\r\n16" + written.substr(5), "2 行目、2 個目の値 16 は 0〜15 の範囲外です"},
      {"cell -1", "0\r\n-1" + written.substr(5), "2 行目、2 個目の値 -1 は 0〜15 の範囲外です"},
      {"40000 in the last row", written.substr(0, 3 + 97 * 31 + 3) + "40000" + written.substr(3 + 97 * 31 + 5),
       "33 行目、995 個目の値 40000 は 0〜15 の範囲外です"},
      {"leading zeros before 16", "0\r\n0016" + written.substr(5), "2 行目、2 個目の値 0016 は 0〜15 の範囲外です"},
      {"33 characters", std::string(33, '0') + written.substr(1), "1 行目、1 個目の値が 32 文字を超えています"},
      {"a sign and 32 digits", "+" + std::string(32, '0') + written.substr(1),
       "1 行目、1 個目の値が 32 文字を超えています"},
      {"byte-order mark", "\xEF\xBB\xBF" + written, "1 行目、1 個目の値が整数ではありません"},
  };
  for (const Case& c : cases) {
    const DesignReadResult r = Read(c.text);
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_EQ(r.error, c.reason) << c.name;
  }
}

TEST(DesignFileRead, CountsTheValuesReadBeforeItStopped) {
  // 1000 values: the 1001st is missing.
  std::string text = "0";
  for (int i = 1; i < 1000; ++i) text += ",1";
  EXPECT_EQ(Read(text).values_read, 1000);
  EXPECT_EQ(Read("0,40000").values_read, 1);
}

// A read that fails at byte n fails the load, naming the line and value it
// was on; only a read of the whole written file (its last LF included) loads.
TEST(DesignFileRead, AFailingReadStopsTheReadAtEveryByte) {
  const std::string text = DesignFileText(Varied(6));
  for (std::size_t n = 0; n <= text.size(); ++n) {
    MemoryFile file(text, n);
    std::istream in(&file);
    const DesignReadResult r = ReadDesign(in);
    if (n == text.size()) {
      EXPECT_TRUE(r.ok) << r.error;
      continue;
    }
    ASSERT_FALSE(r.ok) << n;
    const auto before = text.begin() + static_cast<std::ptrdiff_t>(n);
    const int lines = static_cast<int>(std::count(text.begin(), before, '\n'));
    const int values = lines + static_cast<int>(std::count(text.begin(), before, ','));
    ASSERT_EQ(r.error, std::to_string(lines + 1) + " 行目、" + std::to_string(values + 1) +
                           " 個目の値で読み取りエラーが起きました")
        << n;
  }
}

TEST(DesignFileRead, OpensOnlyRegularFiles) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  struct Case {
    std::filesystem::path path;
    const char* reason;
  } cases[] = {
      {folder / "tessimo-no-such-design.tsm", "ファイルがありません"},
      {folder, "通常のファイルではありません"},
      // The kernel's own failing file: reading it at offset 0 gives EIO every time.
      {"/proc/self/mem", "1 行目、1 個目の値で読み取りエラーが起きました"},
  };
  for (const Case& c : cases) {
    const DesignReadResult r = ReadDesignFile(c.path);
    EXPECT_FALSE(r.ok) << c.path;
    EXPECT_EQ(r.error, c.reason) << c.path;
  }
}

TEST(DesignFileApply, SetsPaletteAndDesignCellsOnly) {
  EditorState s = StartupDesign();
  s.CellMap[33][33] = 0;
  s.PenColor = 4;
  const DesignReadResult r = Read(DesignFileText(Varied(2)));
  ASSERT_TRUE(r.ok);
  ApplyDesign(s, r.design);
  EXPECT_EQ(s.NowPalette, 2);
  EXPECT_EQ(s.CellMap[1][1], 4);
  EXPECT_EQ(s.CellMap[32][5], 0);
  EXPECT_EQ(s.PenColor, 4);
}

}  // namespace
