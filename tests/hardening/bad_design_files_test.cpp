// Design files from other people and hand edits, loaded through the window:
// each either loads as written or is refused with nothing changed.
#include <QElapsedTimer>

#include "editor/model/design_file.h"
#include "tests/editor_window/window_fixture.h"
#include "tests/hardening/scratch_folder.h"
#include "tests/support/tool_numbers.h"

namespace {

std::string Row(const std::string& value) {
  std::string row = value;
  for (int x = 1; x < 32; ++x) row += "," + value;
  return row;
}
// Palette number `palette`, then rows of one value, with `eol` line ends.
std::string Uniform(const std::string& palette, const std::string& cell, const std::string& eol = "\r\n") {
  std::string text = palette + eol;
  for (int y = 0; y < 32; ++y) text += Row(cell) + eol;
  return text;
}
std::string Repeat(const std::string& item, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += item;
  return text;
}
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

using BadDesignFiles = EditorWindowTest;

TEST_F(BadDesignFiles, EachLoadsAsWrittenOrIsRefusedWhole) {
  const std::string good = Uniform("2", "9");
  std::string one_line = Uniform("2", "9", ",");
  one_line.pop_back();
  const std::string ends = "個目の値の後でファイルが終わっています（1025 個必要です）";
  const std::string row1 = "2 行目、";
  struct Case {
    const char* name;
    std::string bytes;
    int palette;         // expected palette when loaded; -1: refused
    std::string reason;  // the reason the warning gives when refused
  } cases[] = {
      {"the written form", good, 2, ""},
      {"LF line ends", Uniform("2", "9", "\n"), 2, ""},
      {"no line end after the last value", good.substr(0, good.size() - 2), 2, ""},
      {"all on one line", one_line, 2, ""},
      {"text after the 1025th value", good + "garbage, 77, \x01\x02", 2, ""},
      {"a value with a plus sign", Replace(good, "2\r\n", "+2\r\n"), 2, ""},
      {"leading zeros within five digits", Replace(good, "2\r\n", "00002\r\n"), 2, ""},
      {"six digits", Replace(good, "9,9", "000009,9"), 2, ""},
      {"zeros only", Replace(good, "2\r\n", "000000\r\n"), 0, ""},
      {"thirteen digits", Replace(good, "9,9", "0000000000009,9"), 2, ""},
      {"32 characters", Replace(good, "9,9", "+" + std::string(30, '0') + "9,9"), 2, ""},
      {"33 characters", Replace(good, "9,9", std::string(32, '0') + "9,9"), -1,
       row1 + "2 個目の値が 32 文字を超えています"},
      {"empty", "", -1, "値がひとつもありません（1025 個必要です）"},
      {"only the palette number", "2\r\n", -1, "1 " + ends},
      {"truncated in a row", good.substr(0, 1500), -1, "738 " + ends},
      {"truncated after a comma", good.substr(0, 53), -1, "26 " + ends},
      {"1000 values", "2" + Repeat(",9", 999), -1, "1000 " + ends},
      {"1025 values on one line", "2" + Repeat(",9", 1024), 2, ""},
      {"binary", std::string("\x00\x7f\xfe\xff\x10\x80", 6), -1, "1 行目、1 個目の値が整数ではありません"},
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF" + good, -1, "1 行目、1 個目の値が整数ではありません"},
      {"UTF-16 text",
       std::string("\xFF\xFE"
                   "2\0\r\0\n\0",
                   8),
       -1, "1 行目、1 個目の値が整数ではありません"},
      {"palette 16", Replace(good, "2\r\n", "16\r\n"), -1, "1 行目、1 個目の値 16 は 0〜15 の範囲外です"},
      {"palette -1", Replace(good, "2\r\n", "-1\r\n"), -1, "1 行目、1 個目の値 -1 は 0〜15 の範囲外です"},
      {"cell 16", Replace(good, "9,9", "16,9"), -1, row1 + "2 個目の値 16 は 0〜15 の範囲外です"},
      {"cell 40000", Replace(good, "9,9", "40000,9"), -1, row1 + "2 個目の値 40000 は 0〜15 の範囲外です"},
      {"cell -1", Replace(good, "9,9", "-1,9"), -1, row1 + "2 個目の値 -1 は 0〜15 の範囲外です"},
      {"cell -32769", Replace(good, "9,9", "-32769,9"), -1, row1 + "2 個目の値 -32769 は 0〜15 の範囲外です"},
      {"a blank before a value", Replace(good, ",9", ", 9"), -1, row1 + "3 個目の値が整数ではありません"},
      {"a blank after a value", Replace(good, "9,", "9 ,"), -1, row1 + "2 個目の値が整数ではありません"},
      {"a tab", Replace(good, ",9", ",\t9"), -1, row1 + "3 個目の値が整数ではありません"},
      {"two commas", Replace(good, ",9", ",,9"), -1, row1 + "3 個目の値が空です"},
      {"an empty line", Replace(good, "2\r\n", "2\r\n\r\n"), -1, row1 + "2 個目の値が空です"},
      {"a comma at a line end", Replace(good, "9\r\n", "9,\r\n"), -1, row1 + "34 個目の値が空です"},
      {"CR alone", Replace(good, "2\r\n", "2\r"), -1, "1 行目の CR の後に LF がありません"},
      {"a fraction", Replace(good, "9,9", "9.0,9"), -1, row1 + "2 個目の値が整数ではありません"},
      {"an exponent", Replace(good, "9,9", "9e0,9"), -1, row1 + "2 個目の値が整数ではありません"},
      {"a word", Replace(good, "9,9", "nine,9"), -1, row1 + "2 個目の値が整数ではありません"},
      {"quoted", Replace(good, "9,9", "\"9\",9"), -1, row1 + "2 個目の値が整数ではありません"},
      {"a lone minus", Replace(good, "9,9", "-,9"), -1, row1 + "2 個目の値が整数ではありません"},
      {"hexadecimal", Replace(good, "9,9", "0x9,9"), -1, row1 + "2 個目の値が整数ではありません"},
      {"full-width digit", Replace(good, "9,9", "\xEF\xBC\x99,9"), -1, row1 + "2 個目の値が整数ではありません"},
      {"a NUL inside", Replace(good, "9,9", std::string("9\0,9", 4)), -1, row1 + "2 個目の値が整数ではありません"},
  };
  Start(3);
  ChooseTool(kToolCheck);
  ChooseColor(4);
  Click(0, 0);
  const EditorState start = s();
  const QString path = folder.filePath("in.tsm");
  for (const Case& c : cases) {
    s() = start;
    window->DrawPic();
    window->Show(kShowPalette);
    ASSERT_TRUE(WriteAll(path, QByteArray::fromStdString(c.bytes)));
    dialog.answers = {path};
    QTest::mouseClick(cmdDataOpen(), Qt::LeftButton);
    if (c.palette >= 0) {
      EXPECT_EQ(s().NowPalette, c.palette) << c.name;
      EXPECT_EQ(Count(9), 1024) << c.name;
      EXPECT_EQ(WarningText(), "") << c.name;
    } else {
      EXPECT_EQ(s().CellMap, start.CellMap) << c.name;
      EXPECT_EQ(s().NowPalette, start.NowPalette) << c.name;
      EXPECT_EQ(lblPalette()->text(), "1 / 3") << c.name;
      EXPECT_TRUE(WarningText().contains(path)) << c.name;
      EXPECT_TRUE(WarningText().contains(QString::fromStdString(c.reason)))
          << c.name << ": " << WarningText().toStdString();
      EXPECT_TRUE(CanvasShowsDesign()) << c.name;
    }
    for (int x = 32; x < kCellStorage; ++x)
      for (int y = 0; y < kCellStorage; ++y) ASSERT_EQ(s().CellMap[x][y], 0) << c.name;
    CloseWarnings();
  }
}

TEST_F(BadDesignFiles, AFolderAMissingFileAndAReadErrorAreRefused) {
  Start(3);
  const EditorState start = s();
  struct Case {
    QString path;
    const char* reason;
  } cases[] = {
      {folder.path(), "通常のファイルではありません"},
      {folder.filePath("missing.tsm"), "ファイルがありません"},
      // The kernel's own failing file: reading it at offset 0 gives EIO every time.
      {"/proc/self/mem", "1 行目、1 個目の値で読み取りエラーが起きました"},
  };
  for (const Case& c : cases) {
    dialog.answers = {c.path};
    QTest::mouseClick(cmdDataOpen(), Qt::LeftButton);
    EXPECT_EQ(s().CellMap, start.CellMap);
    EXPECT_TRUE(WarningText().contains(c.path));
    EXPECT_TRUE(WarningText().contains(c.reason)) << WarningText().toStdString();
    CloseWarnings();
  }
}

// A 100 MB file is read no further than the format needs.
TEST_F(BadDesignFiles, HugeFilesAreReadOnlyAsFarAsNeeded) {
  Start(3);
  const QString path = folder.filePath("huge.tsm");
  struct Case {
    const char* name;
    std::string head;
    char fill;
    const char* reason;  // empty: loads
  } cases[] = {
      {"100 MB of digits", "", '1', "1 行目、1 個目の値が 32 文字を超えています"},
      {"a good design, then 100 MB", Uniform("1", "3"), 'x', ""},
      {"100 MB of zeros", "", '0', "1 行目、1 個目の値が 32 文字を超えています"},
      {"100 MB of commas", "1", ',', "1 行目、2 個目の値が空です"},
  };
  for (const Case& c : cases) {
    {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.head.data(), static_cast<qint64>(c.head.size()));
      const QByteArray chunk(1 << 20, c.fill);
      for (int i = 0; i < 100; ++i) ASSERT_EQ(f.write(chunk), chunk.size());
    }
    const CellStore before = s().CellMap;
    dialog.answers = {path};
    QTest::mouseClick(cmdDataOpen(), Qt::LeftButton);
    const bool loads = *c.reason == '\0';
    if (loads)
      EXPECT_EQ(Count(3), 1024) << c.name;
    else
      EXPECT_EQ(s().CellMap, before) << c.name;
    EXPECT_EQ(WarningText().isEmpty(), loads) << c.name;
    EXPECT_TRUE(WarningText().contains(c.reason)) << c.name;
    CloseWarnings();
  }
}

}  // namespace
