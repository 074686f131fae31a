#include "palettemaker/palette_import.h"

#include <fstream>
#include <sstream>

#include "editor/model/palette_set.h"
#include "tests/palettemaker/palette_fixture.h"

namespace {

// The eight colours of the sunset fixtures, as red, green, blue.
constexpr int kSunset[8][3] = {{255, 94, 19}, {250, 160, 60}, {120, 30, 90}, {40, 20, 70},
                               {18, 52, 86},  {201, 120, 33}, {7, 141, 200}, {233, 222, 211}};

Palette SunsetPalette() {
  Palette p{};
  for (int i = 0; i < 8; ++i) p[static_cast<std::size_t>(i)] = MakeColorValue(kSunset[i][0], kSunset[i][1], kSunset[i][2]);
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

std::optional<ImportedPalette> Import(const std::string& text) {
  std::istringstream in(text);
  return ImportPalette(in);
}

TEST(ImportPalette, EachFormInEitherLineEnd) {
  struct Case {
    const char* file;
    PaletteForm form;
  } cases[] = {{"sunset.gpl", PaletteForm::kGimp}, {"sunset.pal", PaletteForm::kJasc}, {"sunset.hex", PaletteForm::kHex}};
  for (const Case& c : cases) {
    for (const std::string& text : {WithLf(Fixture(c.file)), WithCrLf(Fixture(c.file))}) {
      const auto p = Import(text);
      ASSERT_TRUE(p) << c.file;
      EXPECT_EQ(p->form, c.form) << c.file;
      EXPECT_EQ(p->colors, 8) << c.file;
      EXPECT_EQ(p->values, SunsetPalette()) << c.file;  // entries 8..15 black
    }
  }
}

TEST(ImportPalette, LargerAndSmallerPalettes) {
  const auto twenty = Import(Fixture("twenty.gpl"));
  ASSERT_TRUE(twenty);
  EXPECT_EQ(twenty->colors, 20);
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(twenty->values[static_cast<std::size_t>(i)], MakeColorValue(i * 12, i * 12 + 3, 255 - i * 5)) << i;

  const auto three = Import(Fixture("three.hex"));
  ASSERT_TRUE(three);
  EXPECT_EQ(three->values, (Palette{MakeColorValue(0x10, 0x20, 0x30), MakeColorValue(0x40, 0x50, 0x60),
                                    MakeColorValue(0x70, 0x80, 0x90)}));
}

TEST(ImportPalette, ThePaletteFileFormStillOpens) {
  Palette p = SunsetPalette();
  p[15] = -7;  // kept as read
  const auto written = Import(PaletteFileText(p));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->form, PaletteForm::kPaletteFile);
  EXPECT_EQ(written->values, p);
  // Six digits on the first line without blanks, yet the rest is no hex list.
  const auto plain = Import("100000\r\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\r\n");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->form, PaletteForm::kPaletteFile);
  EXPECT_EQ(plain->values[0], 100000);
}

TEST(ImportPalette, BrokenFilesAreRefusedWhole) {
  const std::string gpl = Fixture("sunset.gpl");
  const std::string pal = Fixture("sunset.pal");
  auto replace = [](std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
  };
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"bad GIMP header", replace(gpl, "GIMP Palette", "GIMP Palete")},
      {"GIMP component 256", replace(gpl, "250 160", "256 160")},
      {"GIMP negative component", replace(gpl, " 40  20", "-40  20")},
      {"GIMP two components", replace(gpl, "120  30  90", "120  30")},
      {"GIMP fraction", replace(gpl, "120  30  90", "120.5  30  90")},
      {"GIMP without colours", "GIMP Palette\nName: nothing\n# only comments\n"},
      {"GIMP line too long", gpl + std::string(5000, '#') + "\n"},
      {"JASC component 256", replace(pal, "255 94 19", "255 94 256")},
      {"JASC wrong version", replace(pal, "0100", "0200")},
      {"JASC fewer lines than its count", replace(pal, "\r\n8\r\n", "\r\n9\r\n")},
      {"JASC count not a number", replace(pal, "\r\n8\r\n", "\r\neight\r\n")},
      {"JASC four components", replace(pal, "40 20 70", "40 20 70 1")},
      {"JASC count 0", "JASC-PAL\r\n0100\r\n0\r\n"},
      {"hex five digits", "ff5e13\nfaa03\n781e5a\n"},
      {"hex seven digits", "ff5e13\nfaa03c0\n"},
      {"hex with a hash", "ff5e13\n#faa03c\n"},
      {"hex with a blank", "ff5e13\nfaa03c \n"},
      {"hex letter beyond f", "ff5e13\nfaa03g\n"},
      {"none of the forms", "<palette>red</palette>\n"},
      {"short palette file", " 1 \r\n 2 \r\n"},
  };
  for (const Case& c : cases) EXPECT_FALSE(Import(c.text)) << c.name;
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
