// Design files from other people and hand edits, loaded through the window:
// each either loads as written or is refused with nothing changed.
#include <QElapsedTimer>

#include "editor/model/design_file.h"
#include "tests/editor_window/window_fixture.h"
#include "tests/hardening/scratch_folder.h"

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
  struct Case {
    const char* name;
    std::string bytes;
    int palette;  // expected palette when loaded; -1: refused
  } cases[] = {
      {"the written form", good, 2},
      {"LF line ends", Uniform("2", "9", "\n"), 2},
      {"no line end after the last value", good.substr(0, good.size() - 2), 2},
      {"all on one line", one_line, 2},
      {"text after the 1025th value", good + "garbage, 77, \x01\x02", 2},
      {"a value with a plus sign", Replace(good, "2\r\n", "+2\r\n"), 2},
      {"leading zeros within five digits", Replace(good, "2\r\n", "00002\r\n"), 2},
      {"empty", "", -1},
      {"only the palette number", "2\r\n", -1},
      {"truncated in a row", good.substr(0, 1500), -1},
      {"truncated after a comma", good.substr(0, 53), -1},
      {"1000 values", "2" + Repeat(",9", 999), -1},
      {"1025 values on one line", "2" + Repeat(",9", 1024), 2},
      {"binary", std::string("\x00\x7f\xfe\xff\x10\x80", 6), -1},
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF" + good, -1},
      {"UTF-16 text", std::string("\xFF\xFE" "2\0\r\0\n\0", 8), -1},
      {"palette 16", Replace(good, "2\r\n", "16\r\n"), -1},
      {"palette -1", Replace(good, "2\r\n", "-1\r\n"), -1},
      {"cell 16", Replace(good, "9,9", "16,9"), -1},
      {"cell 40000", Replace(good, "9,9", "40000,9"), -1},
      {"cell -1", Replace(good, "9,9", "-1,9"), -1},
      {"cell -32769", Replace(good, "9,9", "-32769,9"), -1},
      {"six digits", Replace(good, "9,9", "000009,9"), -1},
      {"a blank before a value", Replace(good, ",9", ", 9"), -1},
      {"a blank after a value", Replace(good, "9,", "9 ,"), -1},
      {"a tab", Replace(good, ",9", ",\t9"), -1},
      {"two commas", Replace(good, ",9", ",,9"), -1},
      {"an empty line", Replace(good, "2\r\n", "2\r\n\r\n"), -1},
      {"a comma at a line end", Replace(good, "9\r\n", "9,\r\n"), -1},
      {"CR alone", Replace(good, "2\r\n", "2\r"), -1},
      {"a fraction", Replace(good, "9,9", "9.0,9"), -1},
      {"an exponent", Replace(good, "9,9", "9e0,9"), -1},
      {"a word", Replace(good, "9,9", "nine,9"), -1},
      {"quoted", Replace(good, "9,9", "\"9\",9"), -1},
      {"a lone minus", Replace(good, "9,9", "-,9"), -1},
      {"hexadecimal", Replace(good, "9,9", "0x9,9"), -1},
      {"full-width digit", Replace(good, "9,9", "\xEF\xBC\x99,9"), -1},
      {"a NUL inside", Replace(good, "9,9", std::string("9\0,9", 4)), -1},
  };
  ASSERT_GE(std::size(cases), 30u);
  Start(3);
  ChooseTool(kToolCheck);
  ChooseColor(4);
  Click(0, 0);
  const EditorState start = s();
  const QString path = folder.filePath("in.tsm");
  for (const Case& c : cases) {
    s() = start;
    window->DrawPic();
    window->ShowPalette();
    ASSERT_TRUE(WriteAll(path, QByteArray::fromStdString(c.bytes)));
    dialog.answers = {path};
    QTest::mouseClick(window->cmdDataOpen, Qt::LeftButton);
    if (c.palette >= 0) {
      EXPECT_EQ(s().NowPalette, c.palette) << c.name;
      EXPECT_EQ(Count(9), 1024) << c.name;
      EXPECT_EQ(WarningText(), "") << c.name;
    } else {
      EXPECT_EQ(s().CellMap, start.CellMap) << c.name;
      EXPECT_EQ(s().NowPalette, start.NowPalette) << c.name;
      EXPECT_EQ(window->lblPalette->text(), "1 / 3") << c.name;
      EXPECT_TRUE(WarningText().contains(path)) << c.name;
      EXPECT_TRUE(CanvasShowsDesign()) << c.name;
    }
    for (int x = 32; x < kCellStorage; ++x)
      for (int y = 0; y < kCellStorage; ++y) ASSERT_EQ(s().CellMap[x][y], 0) << c.name;
    CloseWarnings();
  }
}

TEST_F(BadDesignFiles, AFolderAndAMissingFileAreRefused) {
  Start(3);
  const EditorState start = s();
  for (const QString& path : {folder.path(), folder.filePath("missing.tsm")}) {
    dialog.answers = {path};
    QTest::mouseClick(window->cmdDataOpen, Qt::LeftButton);
    EXPECT_EQ(s().CellMap, start.CellMap);
    EXPECT_TRUE(WarningText().contains(path));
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
    bool loads;
  } cases[] = {
      {"100 MB of digits", "", '1', false},
      {"a good design, then 100 MB", Uniform("1", "3"), 'x', true},
      {"100 MB of zeros", "", '0', false},
      {"100 MB of commas", "1", ',', false},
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
    QTest::mouseClick(window->cmdDataOpen, Qt::LeftButton);
    if (c.loads)
      EXPECT_EQ(Count(3), 1024) << c.name;
    else
      EXPECT_EQ(s().CellMap, before) << c.name;
    EXPECT_EQ(WarningText().isEmpty(), c.loads) << c.name;
    CloseWarnings();
  }
}

}  // namespace
