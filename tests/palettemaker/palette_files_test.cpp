#include <QDir>
#include <cerrno>
#include <sstream>

#include "editor/model/palette_set.h"
#include "tests/palettemaker/palette_fixture.h"
#include "toolkit/message_box.h"

namespace {

using TintsmithOpening = PaletteMakerTest;
using TintsmithSaving = PaletteMakerTest;
using Lines = std::vector<std::string>;

// Palette i holds a different colour in every entry, all in the colour range.
Palette Distinct() {
  Palette values{};
  for (int i = 0; i < 16; ++i) values[static_cast<std::size_t>(i)] = MakeColorValue(16 * i, 255 - 16 * i, 7 * i);
  return values;
}

Palette ReadBack(const QByteArray& bytes) {
  std::istringstream in(bytes.toStdString());
  const PaletteReadResult read = ReadPalette(in);
  EXPECT_TRUE(read.Complete()) << DescribeStop(read);
  return read.values;
}

// The first `n` lines of `text`, line ends included.
std::string FirstLines(const std::string& text, int n) {
  std::size_t end = 0;
  for (int i = 0; i < n; ++i) end = text.find('\n', end) + 1;
  return text.substr(0, end);
}

std::string Repeat(const std::string& line, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += line;
  return text;
}

TEST_F(TintsmithOpening, AGoodFileShowsTheSelectedSwatchsLoadedColourInTheBoxes) {
  ClickSwatch(3);
  Type(window->txtR, "10");
  Type(window->txtB, "3");
  Open(Path("missing-first.txt"));  // a failed open first: the next one still works
  CloseWarnings();
  const Palette values = Distinct();
  Load(values);
  EXPECT_EQ(dialog.calls.back().mode, FileDialogMode::kOpen);
  EXPECT_EQ(dialog.calls.back().filter, QString("txtファイル(*.txt)|*.txt|全てのファイル(*.*)|*.*"));
  EXPECT_EQ(WarningText(), "");
  EXPECT_EQ(s().PalValue, values);
  EXPECT_EQ(Swatches(), values);
  // values[3] is (48, 207, 21).
  EXPECT_EQ(Controls(), (Lines{"48 48 48", "207 207 207", "21 21 21", "value 1429296 preview 1429296", "swatch 3"}));

  // The next component change edits the loaded colour, not the one edited before.
  Type(window->txtG, "5");
  Palette expected = values;
  expected[3] = MakeColorValue(48, 5, 21);
  EXPECT_EQ(s().PalValue, expected);
  EXPECT_EQ(Swatches(), expected);
}

TEST_F(TintsmithOpening, ClickingTheSelectedSwatchShowsItsLoadedColour) {
  Type(window->txtR, "10");
  const Palette values = Distinct();
  Load(values);
  ClickSwatch(0);
  EXPECT_EQ(Controls(), (Lines{"0 0 0", "255 255 255", "0 0 0", "value 65280 preview 65280", "swatch 0"}));
  EXPECT_EQ(s().PalValue, values);
}

TEST_F(TintsmithOpening, EveryReadFormLoadsTheSameValues) {
  const Palette values = Distinct();
  std::string bare, lf, one_line;
  for (ColorValue v : values) {
    bare += std::to_string(v) + "\r\n";
    lf += " " + std::to_string(v) + " \n";
    one_line += std::to_string(v) + "  ";
  }
  for (const std::string& text : {bare, lf, one_line, PaletteFileText(values) + " 99 \r\n garbage"}) {
    ClickSwatch(0);
    Load(Palette{});
    ASSERT_EQ(s().PalValue, Palette{});
    const QString path = Path("forms.txt");
    WriteAll(path, QByteArray::fromStdString(text));
    Open(path);
    EXPECT_EQ(s().PalValue, values) << text;
    EXPECT_EQ(Swatches(), values) << text;
    EXPECT_EQ(WarningText(), "");
  }
}

TEST_F(TintsmithOpening, AFileThatIsNotAPaletteChangesNothingAndSaysSo) {
  Type(window->txtG, "200");
  ClickSwatch(5);
  Type(window->txtB, "99");
  const Lines editing = Controls();
  Palette before{};
  before[0] = MakeColorValue(0, 200, 0);
  before[5] = MakeColorValue(0, 0, 99);  // selecting black swatch 5 cleared green
  ASSERT_EQ(s().PalValue, before);

  const std::string good = PaletteFileText(Distinct());
  struct Case {
    const char* name;
    std::string text;  // written to the file; unused for the last cases
    const char* reason;
  } cases[] = {
      {"ten values", FirstLines(good, 10), "10 個目の値の後でファイルが終わっています（16 個必要です）"},
      {"fifteen values", FirstLines(good, 15), "15 個目の値の後でファイルが終わっています（16 個必要です）"},
      {"empty", "", "値がひとつもありません（16 個必要です）"},
      {"garbage", "this is not a palette\r\n", "1 個目の値が整数ではありません"},
      {"a bad eleventh value", Repeat(" 1 \r\n", 10) + " 12x \r\n" + Repeat(" 1 \r\n", 5),
       "11 個目の値が整数ではありません"},
      {"a value beyond 32 bits", Repeat(" 1 \r\n", 3) + " 2147483648 \r\n" + Repeat(" 1 \r\n", 12),
       "4 個目の値が 32 ビットの整数に収まりません"},
      {"a folder", "", "通常のファイルではありません"},
      {"a missing file", "", "ファイルがありません"},
  };
  for (const Case& c : cases) {
    const std::string name = c.name;
    QString path = Path(QString::fromStdString(name));
    if (name == "a folder") {
      ASSERT_TRUE(QDir(folder.path()).mkdir("a folder"));
    } else if (name != "a missing file") {
      WriteAll(path, QByteArray::fromStdString(c.text));
    }
    Open(path);
    EXPECT_EQ(s().PalValue, before) << name;
    EXPECT_EQ(Swatches(), before) << name;
    EXPECT_EQ(Controls(), editing) << name;
    EXPECT_EQ(WarningText(), FileWarningText(FileAction::kOpenPalette, path, c.reason)) << name;
    CloseWarnings();
  }
  // A save after the failed opens works.
  Save(Path("after.txt"));
  EXPECT_EQ(ReadBack(ReadAll(Path("after.txt"))), before);
  EXPECT_EQ(WarningText(), "");
}

// The split of every such value is checked in the core's tests; here the
// window shows what it gives.
TEST_F(TintsmithOpening, ValuesOutsideTheColourRangeAreKeptAndSplitWhenSelected) {
  Palette values{};
  values[1] = MakeColorValue(1, 2, 3);
  values[2] = -1;
  values[3] = 16777216;         // blue 256
  values[6] = -2147483647 - 1;  // blue -32768
  values[7] = -16777216;        // blue -256, green and red 0
  Load(values);
  EXPECT_EQ(s().PalValue, values);
  EXPECT_EQ(Swatches(), values);

  struct Case {
    int from;  // the swatch selected before
    int swatch;
    Lines shown;
    ColorValue rebuilt;
  } cases[] = {
      {1, 2, {"0 0 0", "0 0 0", "0 0 0", "value 0 preview 0", "swatch 2"}, 0},
      {1, 3, {"0 0 0", "0 0 0", "255 255 255", "value 16711680 preview 16711680", "swatch 3"}, 16711680},
      // From black every bar already stands at 0: the box keeps "-256".
      {0, 7, {"0 0 0", "0 0 0", "-256 0 0", "value 0 preview 0", "swatch 7"}, 0},
  };
  for (const Case& c : cases) {
    ClickSwatch(c.from);
    ClickSwatch(c.swatch);
    EXPECT_EQ(Controls(), c.shown) << "swatch " << c.swatch;
    EXPECT_EQ(s().PalValue[static_cast<std::size_t>(c.swatch)], c.rebuilt) << "swatch " << c.swatch;
    EXPECT_EQ(Swatches(), s().PalValue) << "swatch " << c.swatch;
  }
}

TEST_F(TintsmithOpening, CancelReadsNothing) {
  Type(window->txtR, "10");
  const Lines editing = Controls();
  const Palette before = s().PalValue;
  QTest::mouseClick(window->cmdOpen, Qt::LeftButton);  // nothing queued: cancel
  dialog.answers.push_back(QString());
  QTest::mouseClick(window->cmdOpen, Qt::LeftButton);
  ASSERT_EQ(dialog.calls.size(), 2u);
  EXPECT_EQ(Controls(), editing);
  EXPECT_EQ(s().PalValue, before);
  EXPECT_EQ(WarningText(), "");
}

TEST_F(TintsmithSaving, RightAfterStartUpWrites16Zeros) {
  const QString path = Path("palette00.txt");
  Save(path);
  EXPECT_EQ(dialog.calls.back().mode, FileDialogMode::kSave);
  EXPECT_EQ(dialog.calls.back().filter, QString("txtファイル(*.txt)|*.txt|全てのファイル(*.*)|*.*"));
  EXPECT_EQ(ReadAll(path).toStdString(), Repeat(" 0 \r\n", 16));
  EXPECT_EQ(WarningText(), "");
}

TEST_F(TintsmithSaving, WritesTheExactBytesAndReadsBack) {
  QTest::keyClick(window->SCR, Qt::Key_End);
  ClickSwatch(2);
  QTest::keyClick(window->SCG, Qt::Key_End);
  ClickSwatch(3);
  QTest::keyClick(window->SCB, Qt::Key_End);
  for (int i = 4; i < 16; ++i) {
    ClickSwatch(i);
    for (QScrollBar* bar : {window->SCR, window->SCG, window->SCB}) QTest::keyClick(bar, Qt::Key_End);
  }
  ClickSwatch(1);
  Type(window->txtG, "1");
  Type(window->txtB, "2");
  Type(window->txtR, "3");
  // Saved under the name the editor looks for beside itself.
  const QString path = Path("palette00.txt");
  Save(path);
  const QByteArray bytes = ReadAll(path);
  EXPECT_EQ(bytes.toStdString(), " 255 \r\n 131331 \r\n 65280 \r\n 16711680 \r\n" + Repeat(" 16777215 \r\n", 12));
  Palette expected{255, 131331, 65280, 16711680};
  for (int i = 4; i < 16; ++i) expected[static_cast<std::size_t>(i)] = 16777215;
  EXPECT_EQ(ReadBack(bytes), expected);

  EditorState editor;
  std::ostringstream problems;
  LoadStartupPalettes(editor, QFile::encodeName(folder.path()).toStdString(), problems);
  EXPECT_EQ(editor.PaletteCount, 1);
  EXPECT_EQ(editor.PalColor[0], expected);
  EXPECT_EQ(problems.str(), "");
}

TEST_F(TintsmithSaving, ReplacesAnOldFileAndKeepsValuesOutsideTheRange) {
  const QString path = Path("palette01.txt");
  WriteAll(path, QByteArray(4000, 'x'));
  Palette values = Distinct();
  values[3] = -5;
  values[9] = 2147483647;
  values[10] = -2147483647 - 1;
  Load(values);
  Save(path);
  const QByteArray bytes = ReadAll(path);
  Lines lines;
  for (const QByteArray& line : bytes.split('\n')) lines.push_back(line.toStdString());
  ASSERT_EQ(lines.size(), 17u);  // 16 lines and nothing after the last line end
  EXPECT_EQ(lines[0], " 65280 \r");
  EXPECT_EQ(lines[3], "-5 \r");
  EXPECT_EQ(lines[9], " 2147483647 \r");
  EXPECT_EQ(lines[10], "-2147483648 \r");
  EXPECT_EQ(lines[16], "");
  EXPECT_FALSE(bytes.contains('x'));
  EXPECT_EQ(ReadBack(bytes), values);
}

TEST_F(TintsmithSaving, AFailedSaveWritesNothingAndSaysWhy) {
  Load(Distinct());
  WriteAll(Path("plain"), "not a folder");
  ASSERT_TRUE(QDir(folder.path()).mkdir("a folder"));
  const struct {
    QString path;
    int error;
  } cases[] = {
      {Path(QString(256, 'p') + ".txt"), ENAMETOOLONG},  // longer than the file system allows
      {Path("plain/palette.txt"), ENOTDIR},
      {Path("a folder"), EISDIR},
      {Path("missing/palette.txt"), ENOENT},
  };
  for (const auto& c : cases) {
    Save(c.path);
    EXPECT_EQ(WarningText(), FileWarningText(FileAction::kSavePalette, c.path, SystemErrorText(c.error)))
        << c.path.toStdString();
    CloseWarnings();
  }
  EXPECT_EQ(ReadAll(Path("plain")), QByteArray("not a folder"));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 3);
}

TEST_F(TintsmithSaving, CancelWritesNothing) {
  QTest::mouseClick(window->cmdSave, Qt::LeftButton);
  dialog.answers.push_back(QString());
  QTest::mouseClick(window->cmdSave, Qt::LeftButton);
  ASSERT_EQ(dialog.calls.size(), 2u);
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
  EXPECT_EQ(WarningText(), "");
}

}  // namespace
