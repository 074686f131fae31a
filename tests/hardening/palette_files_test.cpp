// Palette files from other people and hand edits: what the editor's start-up
// load keeps of each, and whether the palette maker opens it; and the palette
// maker's save on a read-only folder, a full disk and a folder name.
#include <QDir>
#include <fstream>
#include <sstream>

#include "editor/model/palette_set.h"
#include "tests/hardening/scratch_folder.h"
#include "tests/palettemaker/palette_fixture.h"

namespace {

std::string Values(int n, const std::string& sep = " \r\n ") {
  std::string text = " ";
  for (int i = 0; i < n; ++i) text += std::to_string(i * 1000 + 1) + sep;
  return text;
}

using BadPaletteFiles = PaletteMakerTest;

TEST_F(BadPaletteFiles, WhatTheEditorKeepsAndWhetherTheMakerOpens) {
  const std::string mib(1 << 20, ' ');
  std::string six_digits;  // a palette file in sixteen lines of six decimal digits
  for (int i = 0; i < 16; ++i) six_digits += std::to_string(100000 + i) + "\r\n";
  struct Case {
    const char* name;
    std::string bytes;
    int kept;            // leading entries the editor keeps (the rest black)
    bool opens;          // the palette maker takes the file
    std::string reason;  // the editor's reason, and the maker's when it refuses the file
    // clang-format off
  } cases[] = {
      {"the written form", Values(16), 16, true, ""},
      {"LF alone", Values(16, "\n"), 16, true, ""},
      {"CR alone", Values(16, "\r"), 16, true, ""},
      {"no spaces", Values(16, "\r\n"), 16, true, ""},
      {"all on one line", Values(16, " "), 16, true, ""},
      {"17 values and trailing text", Values(17) + "the end", 16, true, ""},
      {"a plus sign", "+5 " + Values(15), 16, true, ""},
      {"a good palette, then 1 MB of junk", Values(16) + std::string(1 << 20, '\x01'), 16, true, ""},
      {"six-digit decimal lines", six_digits, 16, true, ""},
      {"a first line over 4096 characters", std::string(5000, ' ') + Values(16), 16, true, ""},
      {"values up to the end of the first MiB", mib.substr(0, mib.size() - Values(16).size()) + Values(16), 16,
       true, ""},
      {"empty", "", 0, false, "値がひとつもありません（16 個必要です）"},
      {"blanks only", "  \r\n\r\n  ", 0, false, "値がひとつもありません（16 個必要です）"},
      {"ten values", Values(10), 10, false, "10 個目の値の後でファイルが終わっています（16 個必要です）"},
      {"a word", Values(5) + "blue " + Values(10), 5, false, "6 個目の値が整数ではありません"},
      {"a fraction", Values(2) + "1.5 " + Values(13), 2, false, "3 個目の値が整数ではありません"},
      {"tabs", "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16", 0, false, "1 個目の値が整数ではありません"},
      {"binary", std::string("\x00\xff\xfe\x01\x02", 5), 0, false, "1 個目の値が整数ではありません"},
      {"a NUL inside", Values(3) + std::string("7\0" "7 ", 4) + Values(12), 3, false, "4 個目の値が整数ではありません"},
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF" + Values(16), 0, false, "1 個目の値が整数ではありません"},
      {"UTF-16", std::string("\xFF\xFE" "1\0 \0", 6), 0, false, "1 個目の値が整数ではありません"},
      {"beyond 32 bits", Values(4) + "2147483648 " + Values(11), 4, false, "5 個目の値が 32 ビットの整数に収まりません"},
      {"a million digits", std::string(1 << 20, '7'), 0, false, "1 個目の値が 32 ビットの整数に収まりません"},
      {"a MiB of spaces, then the values", mib + Values(16), 0, false,
       "最初の 1 MiB に値が 0 個しかありません（16 個必要です）"},
      {"a MiB of zeros in the last value", Values(15) + std::string(1 << 20, '0'), 15, false,
       "最初の 1 MiB に値が 15 個しかありません（16 個必要です）"},
      {"value 16777216", Values(3) + "16777216 " + Values(12), 3, true, "4 個目の値 16777216 は色の値 0〜16777215 の範囲外です"},
      {"value -1", "-1 " + Values(15), 0, true, "1 個目の値 -1 は色の値 0〜16777215 の範囲外です"},
      {"a hex list", "ff5e13\nfaa03c\n781e5a\n", 0, true, "1 個目の値が整数ではありません"},
      {"a GIMP palette", "GIMP Palette\n255 0 0 red\n0 0 255 blue\n", 0, true, "1 個目の値が整数ではありません"},
  };
  // clang-format on
  const QString path = Path("palette00.txt");
  for (const Case& c : cases) {
    WriteAll(path, QByteArray::fromStdString(c.bytes));

    EditorState editor;
    std::ostringstream problems;
    LoadStartupPalettes(editor, QFile::encodeName(folder.path()).toStdString(), problems);
    EXPECT_EQ(editor.PaletteCount, 1) << c.name;
    for (int i = 0; i < 16; ++i) {
      const ColorValue v = editor.PalColor[0][static_cast<std::size_t>(i)];
      EXPECT_TRUE(v >= 0 && v <= kMaxColorValue) << c.name;
      if (i >= c.kept) {
        EXPECT_EQ(v, 0) << c.name << " entry " << i;
      }
    }
    EXPECT_EQ(problems.str().empty(), c.kept == 16) << c.name << ": " << problems.str();
    if (!problems.str().empty()) {
      EXPECT_EQ(problems.str().rfind(QFile::encodeName(path).toStdString() + ": " + c.reason, 0), 0u)
          << c.name << ": " << problems.str();
    }

    Load(Palette{});  // a known palette in the maker first
    Open(path);
    EXPECT_EQ(WarningText().isEmpty(), c.opens) << c.name;
    if (c.opens) {
      // What the editor reads whole, the maker opens as the same colours.
      if (c.kept == 16) {
        EXPECT_EQ(s().PalValue, editor.PalColor[0]) << c.name;
      }
    } else {
      EXPECT_EQ(s().PalValue, Palette{}) << c.name;
      EXPECT_TRUE(WarningText().contains(QString::fromStdString(c.reason)))
          << c.name << ": " << WarningText().toStdString();
    }
    CloseWarnings();
  }
}

TEST_F(BadPaletteFiles, AFolderWithAPaletteName) {
  QDir(folder.path()).mkdir("palette00.txt");
  EditorState editor;
  std::ostringstream problems;
  LoadStartupPalettes(editor, QFile::encodeName(folder.path()).toStdString(), problems);
  EXPECT_EQ(editor.PaletteCount, 0);
  Open(Path("palette00.txt"));
  EXPECT_TRUE(WarningText().contains(Path("palette00.txt")));
}

using PaletteMakerFailedWrites = PaletteMakerTest;

TEST_F(PaletteMakerFailedWrites, ReadOnlyFolderFullDiskAndAFolderName) {
  Commit(window->txtR, "200");
  const QByteArray old = "the old palette";
  {
    ScratchMount mount(256);
    SKIP_UNLESS_MOUNTED(mount);
    ASSERT_TRUE(::WriteAll(mount.filePath("old.txt"), old));
    ASSERT_TRUE(mount.MakeReadOnly());
    for (const QString& name : QStringList{"old.txt", "new.txt"}) {
      Save(mount.filePath(name));
      EXPECT_TRUE(WarningText().contains(mount.filePath(name)));
      CloseWarnings();
    }
    EXPECT_EQ(::ReadAll(mount.filePath("old.txt")), old);
  }
  {
    ScratchMount mount(64);
    ASSERT_TRUE(mount.ok());
    ASSERT_TRUE(::WriteAll(mount.filePath("old.txt"), old));
    mount.Fill();
    Save(mount.filePath("old.txt"));
    EXPECT_TRUE(WarningText().contains(mount.filePath("old.txt")));
    CloseWarnings();
    EXPECT_EQ(::ReadAll(mount.filePath("old.txt")), old);
  }
  QDir(folder.path()).mkdir("named.txt");
  Save(Path("named.txt"));
  EXPECT_TRUE(WarningText().contains(Path("named.txt")));
  EXPECT_EQ(s().PalValue[0], 200);  // the palette itself stays
}

}  // namespace
