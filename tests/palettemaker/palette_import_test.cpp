#include "palettemaker/palette_import.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "editor/model/palette_set.h"
#include "tests/palettemaker/palette_fixture.h"
#include "tests/support/memory_file.h"

namespace {

// The eight colours of the sunset fixtures, as red, green, blue.
constexpr int kSunset[8][3] = {{255, 94, 19}, {250, 160, 60}, {120, 30, 90}, {40, 20, 70},
                               {18, 52, 86},  {201, 120, 33}, {7, 141, 200}, {233, 222, 211}};

Palette SunsetPalette() {
  Palette p{};
  for (int i = 0; i < 8; ++i)
    p[static_cast<std::size_t>(i)] = MakeColorValue(kSunset[i][0], kSunset[i][1], kSunset[i][2]);
  return p;
}

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(TESSIMO_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string WithCrLf(std::string text) {
  std::string out;
  for (char c : text) {
    if (c == '\n' && (out.empty() || out.back() != '\r')) out += '\r';
    out += c;
  }
  return out;
}
std::string WithLf(std::string text) {
  std::string out;
  for (char c : text)
    if (c != '\r') out += c;
  return out;
}

PaletteImport Import(const std::string& text, std::string_view name = "palette.txt") {
  std::istringstream in(text);
  return ImportPalette(in, name);
}

TEST(ImportPalette, EachFormInEitherLineEnd) {
  struct Case {
    const char* file;
    PaletteForm form;
  } cases[] = {
      {"sunset.gpl", PaletteForm::kGimp}, {"sunset.pal", PaletteForm::kJasc}, {"sunset.hex", PaletteForm::kHex}};
  for (const Case& c : cases) {
    for (const std::string& text : {WithLf(Fixture(c.file)), WithCrLf(Fixture(c.file))}) {
      const PaletteImport p = Import(text);
      ASSERT_TRUE(p.ok) << c.file << ": " << p.error;
      EXPECT_EQ(p.palette.form, c.form) << c.file;
      EXPECT_EQ(p.palette.colors, 8) << c.file;
      EXPECT_EQ(p.palette.values, SunsetPalette()) << c.file;  // entries 8..15 black
    }
  }
}

TEST(ImportPalette, LargerAndSmallerPalettes) {
  const PaletteImport twenty = Import(Fixture("twenty.gpl"));
  ASSERT_TRUE(twenty.ok) << twenty.error;
  EXPECT_EQ(twenty.palette.colors, 20);
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(twenty.palette.values[static_cast<std::size_t>(i)], MakeColorValue(i * 12, i * 12 + 3, 255 - i * 5))
        << i;

  const PaletteImport three = Import(Fixture("three.hex"), "three.hex");
  ASSERT_TRUE(three.ok) << three.error;
  EXPECT_EQ(three.palette.values, (Palette{MakeColorValue(0x10, 0x20, 0x30), MakeColorValue(0x40, 0x50, 0x60),
                                           MakeColorValue(0x70, 0x80, 0x90)}));
}

// Sixteen lines "100000" .. "100015", with `line` in place of line `at`.
std::string SixDigitLines(int at = -1, const std::string& line = "") {
  std::string text;
  for (int i = 0; i < 16; ++i) text += (i == at ? line : std::to_string(100000 + i)) + "\r\n";
  return text;
}

// What a file of decimal digits only is taken for: the palette file when it
// reads whole and the name does not say hex list; the palette file form has
// no line limit.
TEST(ImportPalette, WhichFormADigitsOnlyFileIs) {
  Palette decimal{};
  for (int i = 0; i < 16; ++i) decimal[static_cast<std::size_t>(i)] = 100000 + i;
  Palette hex{};
  for (int i = 0; i < 16; ++i) hex[static_cast<std::size_t>(i)] = MakeColorValue(0x10, 0x00, i < 10 ? i : 6 + i);
  Palette lettered = hex;
  lettered[8] = MakeColorValue(0xAB, 0xCD, 0xEF);
  // The sunset list after a first colour 100000 read as hex.
  Palette shifted{MakeColorValue(0x10, 0x00, 0x00)};
  std::copy_n(SunsetPalette().begin(), 8, shifted.begin() + 1);
  const std::string long_first_line = std::string(5000, ' ') + PaletteFileText(decimal);
  struct Case {
    const char* name;
    std::string text;
    const char* file_name;
    PaletteForm form;
    Palette values;
  } cases[] = {
      {"six-digit decimal lines", SixDigitLines(), "palette.txt", PaletteForm::kPaletteFile, decimal},
      {"the same with LF alone", WithLf(SixDigitLines()), "palette.txt", PaletteForm::kPaletteFile, decimal},
      {"the same named .hex", SixDigitLines(), "colours.hex", PaletteForm::kHex, hex},
      {"a hex letter on line 9", SixDigitLines(8, "abcdef"), "palette.txt", PaletteForm::kHex, lettered},
      {"the first line over 4096 characters", long_first_line, "palette.txt", PaletteForm::kPaletteFile, decimal},
      {"a decimal first line, then hex lines", "100000\n" + Fixture("sunset.hex"), "palette.txt", PaletteForm::kHex,
       shifted},
  };
  for (const Case& c : cases) {
    const PaletteImport p = Import(c.text, c.file_name);
    ASSERT_TRUE(p.ok) << c.name << ": " << p.error;
    EXPECT_EQ(p.palette.form, c.form) << c.name;
    EXPECT_EQ(p.palette.values, c.values) << c.name;
  }
}

TEST(ImportPalette, ThePaletteFileFormStillOpens) {
  Palette p = SunsetPalette();
  p[15] = -7;  // kept as read
  const PaletteImport written = Import(PaletteFileText(p));
  ASSERT_TRUE(written.ok) << written.error;
  EXPECT_EQ(written.palette.form, PaletteForm::kPaletteFile);
  EXPECT_EQ(written.palette.values, p);
  // Six digits on the first line without blanks, yet the rest is no hex list.
  const PaletteImport plain = Import("100000\r\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\r\n");
  ASSERT_TRUE(plain.ok) << plain.error;
  EXPECT_EQ(plain.palette.form, PaletteForm::kPaletteFile);
  EXPECT_EQ(plain.palette.values[0], 100000);
}

TEST(ImportPalette, BrokenFilesAreRefusedWithTheReason) {
  const std::string gpl = Fixture("sunset.gpl");
  const std::string pal = Fixture("sunset.pal");
  auto replace = [](std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
  };
  const char* const kNotATriple = "が 0〜255 の 3 つの整数（赤 緑 青）ではありません";
  struct Case {
    const char* name;
    std::string text;
    std::string reason;
  } cases[] = {
      {"empty", "", "値がひとつもありません（16 個必要です）"},
      {"bad GIMP header", replace(gpl, "GIMP Palette", "GIMP Palete"), "1 個目の値が整数ではありません"},
      {"GIMP component 256", replace(gpl, "250 160", "256 160"), std::string("8 行目") + kNotATriple},
      {"GIMP negative component", replace(gpl, " 40  20", "-40  20"), std::string("10 行目") + kNotATriple},
      {"GIMP two components", replace(gpl, "120  30  90", "120  30"), std::string("9 行目") + kNotATriple},
      {"GIMP fraction", replace(gpl, "120  30  90", "120.5  30  90"), std::string("9 行目") + kNotATriple},
      {"GIMP without colours", "GIMP Palette\nName: nothing\n# only comments\n", "色の行がありません"},
      {"GIMP line too long", gpl + std::string(5000, '#') + "\n", "15 行目が 4096 文字を超えています"},
      {"JASC component 256", replace(pal, "255 94 19", "255 94 256"), std::string("4 行目") + kNotATriple},
      {"JASC wrong version", replace(pal, "0100", "0200"), "2 行目が 0100 ではありません"},
      {"JASC fewer lines than its count", replace(pal, "\r\n8\r\n", "\r\n9\r\n"),
       "8 個目の色の後でファイルが終わっています（9 個必要です）"},
      {"JASC count not a number", replace(pal, "\r\n8\r\n", "\r\neight\r\n"),
       "3 行目の色の数が 1 以上の整数ではありません"},
      {"JASC four components", replace(pal, "40 20 70", "40 20 70 1"), std::string("7 行目") + kNotATriple},
      {"JASC count 0", "JASC-PAL\r\n0100\r\n0\r\n", "3 行目の色の数が 1 以上の整数ではありません"},
      {"hex five digits", "ff5e13\nfaa03\n781e5a\n", "2 行目が 6 桁の 16 進数ではありません"},
      {"hex seven digits", "ff5e13\nfaa03c0\n", "2 行目が 6 桁の 16 進数ではありません"},
      {"hex with a hash", "ff5e13\n#faa03c\n", "2 行目が 6 桁の 16 進数ではありません"},
      {"hex with a blank", "ff5e13\nfaa03c \n", "2 行目が 6 桁の 16 進数ではありません"},
      {"hex letter beyond f", "ff5e13\nfaa03g\n", "2 行目が 6 桁の 16 進数ではありません"},
      {"hex letter only on a line after a bad one", "100000\n10000\nabcdef\n", "3 個目の値が整数ではありません"},
      {"none of the forms", "<palette>red</palette>\n", "1 個目の値が整数ではありません"},
      {"short palette file", " 1 \r\n 2 \r\n", "2 個目の値の後でファイルが終わっています（16 個必要です）"},
  };
  for (const Case& c : cases) {
    const PaletteImport p = Import(c.text);
    EXPECT_FALSE(p.ok) << c.name;
    EXPECT_EQ(p.error, c.reason) << c.name;
  }
}

// A GIMP, JASC or hex file over 1 MiB is refused; a palette file whose 16
// values lie in its first MiB opens, whatever follows.
TEST(ImportPalette, FilesOverOneMiB) {
  constexpr std::size_t kMiB = kPaletteByteLimit;
  // `head`, then lines up to `size` bytes: empty ones for '\n', else lines
  // of spaces after `line_start`.
  auto padded = [](std::string head, std::size_t size, char line_start) {
    if (line_start == '\n') return head + std::string(size - head.size(), '\n');
    while (head.size() + 200 <= size) head += line_start + std::string(98, ' ') + "\n";
    return head + line_start + std::string(size - head.size() - 2, ' ') + "\n";
  };
  const std::string gpl = WithLf(Fixture("sunset.gpl"));
  const std::string pal = WithLf(Fixture("sunset.pal"));
  const std::string hex = WithLf(Fixture("sunset.hex"));
  struct Case {
    const char* name;
    std::string text;
    const char* file_name;
    bool opens;
    const char* reason;
  } cases[] = {
      {"GIMP of 1 MiB", padded(gpl, kMiB, '#'), "x.gpl", true, ""},
      {"GIMP of 1 MiB and a byte", padded(gpl, kMiB + 1, '#'), "x.gpl", false, "ファイルが 1 MiB を超えています"},
      {"GIMP of 3 MiB", padded(gpl, 3 * kMiB, '#'), "x.gpl", false, "ファイルが 1 MiB を超えています"},
      {"JASC of 1 MiB", padded(pal, kMiB, ' '), "x.pal", true, ""},
      {"JASC of 1 MiB and a byte", padded(pal, kMiB + 1, ' '), "x.pal", false, "ファイルが 1 MiB を超えています"},
      {"hex of 1 MiB", padded(hex, kMiB, '\n'), "x.txt", true, ""},
      {"hex of 1 MiB and a byte", padded(hex, kMiB + 1, '\n'), "x.txt", false, "ファイルが 1 MiB を超えています"},
      {"palette file of 3 MiB", padded(PaletteFileText(SunsetPalette()), 3 * kMiB, ' '), "x.txt", true, ""},
      {"decimal hex-shaped lines over 1 MiB", padded(SixDigitLines(), 3 * kMiB, '\n'), "x.txt", true, ""},
      {"the same named .hex", padded(SixDigitLines(), 3 * kMiB, '\n'), "x.hex", false,
       "ファイルが 1 MiB を超えています"},
  };
  for (const Case& c : cases) {
    const PaletteImport p = Import(c.text, c.file_name);
    EXPECT_EQ(p.ok, c.opens) << c.name << ": " << p.error;
    EXPECT_EQ(p.error, c.reason) << c.name;
  }
}

// A read that fails at byte n refuses the file, naming the line (or for the
// palette file form the value) it was on, unless that byte was never needed.
TEST(ImportPalette, AFailingReadRefusesTheFileAtEveryByte) {
  for (const char* name : {"sunset.gpl", "sunset.pal", "sunset.hex", "palette"}) {
    const std::string text = name == std::string("palette") ? PaletteFileText(SunsetPalette()) : Fixture(name);
    const PaletteImport whole = Import(text, name);
    ASSERT_TRUE(whole.ok) << name;
    for (std::size_t n = 0; n <= text.size(); ++n) {
      MemoryFile file(text, n);
      std::istream in(&file);
      const PaletteImport p = ImportPalette(in, name);
      if (p.ok) {  // only the palette file form is read short of its end
        EXPECT_EQ(p.palette.form, PaletteForm::kPaletteFile) << name << " " << n;
        EXPECT_EQ(p.palette.values, whole.palette.values) << name << " " << n;
        continue;
      }
      const int line =
          1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), '\n'));
      const std::string at_line = std::to_string(line) + " 行目で読み取りエラーが起きました";
      if (whole.palette.form == PaletteForm::kPaletteFile && line > 1)
        EXPECT_TRUE(p.error.ends_with(" 個目の値で読み取りエラーが起きました")) << name << " " << n << ": " << p.error;
      else
        EXPECT_EQ(p.error, at_line) << name << " " << n;
    }
  }
}

// A file that the editor's start-up reads without a fault opens as the same
// palette file here, unless its name ends in ".hex"; only the other files
// are tried as a hex list. Real files, read as both programs read them.
TEST(ImportPalette, AFileTheEditorReadsOpensAsTheEditorReadsIt) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  Palette decimal{};  // 100000 .. 100015
  for (int i = 0; i < 16; ++i) decimal[static_cast<std::size_t>(i)] = 100000 + i;
  Palette hex{};  // the same lines read as RRGGBB: 10 00 00 .. 10 00 09, 10 00 10 .. 10 00 15
  for (int i = 0; i < 16; ++i) hex[static_cast<std::size_t>(i)] = MakeColorValue(0x10, 0x00, i < 10 ? i : 6 + i);
  Palette fifteen_then_coffee = hex;
  fifteen_then_coffee[15] = MakeColorValue(0xC0, 0xFF, 0xEE);
  const Palette three{MakeColorValue(0x10, 0x00, 0x00), MakeColorValue(0x20, 0x00, 0x00),
                      MakeColorValue(0x30, 0x00, 0x00)};
  Palette out_of_range{100000, -5};
  for (int i = 2; i < 16; ++i) out_of_range[static_cast<std::size_t>(i)] = i;
  std::string out_of_range_text = "100000\n-5\n";
  for (int i = 2; i < 16; ++i) out_of_range_text += std::to_string(i) + "\n";
  const std::string over_a_mib(kPaletteByteLimit, '\n');
  const std::string too_big = "ファイルが 1 MiB を超えています";

  struct Case {
    const char* name;
    std::string bytes;
    bool editor_reads;  // the start-up reading takes it without a fault
    bool opens;
    PaletteForm form;
    int colors;
    Palette values;
    std::string reason;  // when it does not open
  } cases[] = {
      {"palette00.txt", SixDigitLines() + "c0ffee\n", true, true, PaletteForm::kPaletteFile, 16, decimal, ""},
      {"coffee", SixDigitLines() + "c0ffee\n", true, true, PaletteForm::kPaletteFile, 16, decimal, ""},
      {"coffee.hex", SixDigitLines() + "c0ffee\n", true, true, PaletteForm::kHex, 17, hex, ""},
      {"fifteen.txt", SixDigitLines(15, "c0ffee"), false, true, PaletteForm::kHex, 16, fifteen_then_coffee, ""},
      {"three.txt", "100000\n200000\n300000\n", false, true, PaletteForm::kHex, 3, three, ""},
      {"negative.txt", out_of_range_text, false, true, PaletteForm::kPaletteFile, 16, out_of_range, ""},
      {"three-and-a-mib.txt", "100000\n200000\n300000\n" + over_a_mib, false, false, {}, 0, {}, too_big},
      {"letters-and-a-mib.txt", "ab12cd\n" + over_a_mib, false, false, {}, 0, {}, too_big},
      {"letters-and-a-mib.hex", "ab12cd\n" + over_a_mib, false, false, {}, 0, {}, too_big},
      {"decimal-and-a-mib.txt", SixDigitLines() + over_a_mib, true, true, PaletteForm::kPaletteFile, 16, decimal, ""},
  };
  for (const Case& c : cases) {
    const std::string path = QFile::encodeName(QDir(folder.path()).filePath(c.name)).toStdString();
    {
      std::ofstream out(path, std::ios::binary);
      out << c.bytes;
      ASSERT_TRUE(out.flush()) << c.name;
    }
    std::ifstream in(path, std::ios::binary);
    Palette entries{};
    EXPECT_EQ(ReadStartupPalette(in, entries).empty(), c.editor_reads) << c.name;

    const PaletteImport p = ImportPaletteFile(path);
    ASSERT_EQ(p.ok, c.opens) << c.name << ": " << p.error;
    EXPECT_EQ(p.error, c.reason) << c.name;
    if (!p.ok) continue;
    EXPECT_EQ(p.palette.form, c.form) << c.name;
    EXPECT_EQ(p.palette.colors, c.colors) << c.name;
    EXPECT_EQ(p.palette.values, c.values) << c.name;
    if (c.editor_reads && c.form == PaletteForm::kPaletteFile) {
      EXPECT_EQ(p.palette.values, entries) << c.name;
    }
  }
}

using TintsmithImport = PaletteMakerTest;

TEST_F(TintsmithImport, AGimpPaletteOpensAndSavedShowsInTheEditor) {
  Commit(window->txtG, "77");  // the colour being edited gives way to the loaded one
  Open(QString(TESSIMO_FIXTURES) + "/sunset.gpl");
  EXPECT_EQ(s().PalValue, SunsetPalette());
  EXPECT_EQ(Swatches(), SunsetPalette());
  EXPECT_EQ(Controls(), (std::vector<std::string>{"255 255 255", "94 94 94", "19 19 19",
                                                  "value 1269503 preview 1269503", "swatch 0"}));
  EXPECT_EQ(WarningText(), "");

  Save(Path("palette00.txt"));
  EXPECT_EQ(ReadAll(Path("palette00.txt")).toStdString(), PaletteFileText(SunsetPalette()));
  EditorState editor;
  std::ostringstream problems;
  LoadStartupPalettes(editor, QFile::encodeName(folder.path()).toStdString(), problems);
  EXPECT_EQ(editor.PaletteCount, 1);
  EXPECT_EQ(editor.PalColor[0], SunsetPalette());
}

TEST_F(TintsmithImport, ABrokenPaletteChangesNothingAndSaysSo) {
  Open(QString(TESSIMO_FIXTURES) + "/three.hex");
  const Palette before = s().PalValue;
  const QString path = Path("broken.hex");
  WriteAll(path, "ff5e13\nfaa03\n");
  Open(path);
  EXPECT_EQ(s().PalValue, before);
  EXPECT_EQ(Swatches(), before);
  EXPECT_TRUE(WarningText().contains(path));
}

}  // namespace
