// Tintsmith on a real X server: typed components, scroll bars and swatches,
// the saved palette file, and that file shown by Tessimo at its next start.
#include <gtest/gtest.h>

#include <QDir>
#include <array>

#include "common/palette_file.h"
#include "tests/e2e/programs.h"
#include "toolkit/qt_colors.h"

namespace {

class TintsmithE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(x.display.isEmpty()) << x.error.toStdString();
    ASSERT_TRUE(StartTintsmith(tintsmith, x)) << ReadFile(tintsmith.dir.filePath("output.txt")).toStdString();
  }

  void Click(QPoint client) { ASSERT_TRUE(ClickAt(x, tintsmith, client)); }
  // Replaces the text of a component box as typed by the user.
  void TypeInto(int row, const char* text) {
    Click(ComponentBox(row));
    ASSERT_TRUE(Xdo(x, {"key", "ctrl+a", "type", text}));
  }

  XServer x;
  Program tintsmith;
  Program tessimo;
};

TEST_F(TintsmithE2E, ComposesAPaletteThatTessimoShowsAtItsNextStart) {
  ASSERT_TRUE(Xdo(x, {"windowactivate", "--sync", tintsmith.window}));
  // Swatch 0: red typed, green typed above the range, blue's slider dragged
  // past the right end and then one step back with the left arrow.
  TypeInto(0, "200");
  TypeInto(1, "300");
  ASSERT_TRUE(Xdo(x, PointerTo(tintsmith, ScrollSliderAtZero(2)) + QStringList{"mousedown", "1"} +
                         PointerTo(tintsmith, ScrollSliderAtZero(2) + QPoint(60, 0)) +
                         PointerTo(tintsmith, ScrollSliderAtZero(2) + QPoint(170, 0)) + QStringList{"mouseup", "1"}));
  Click(ScrollLeftArrow(2));
  // Swatch 3: blue typed, red one large step by a click in the trough.
  Click(TintsmithSwatch(3));
  TypeInto(2, "128");
  Click(ScrollTroughRight(0));
  // Swatch 15: all three typed.
  Click(TintsmithSwatch(15));
  TypeInto(0, "17");
  TypeInto(1, "34");
  TypeInto(2, "51");
  // Back on swatch 0 the bars stand at its components: one step left on red.
  Click(TintsmithSwatch(0));
  Click(ScrollLeftArrow(0));

  Palette want{};
  want[0] = MakeColorValue(199, 255, 254);
  want[3] = MakeColorValue(10, 0, 128);
  want[15] = MakeColorValue(17, 34, 51);
  std::vector<ScreenArea> areas = SwatchAreas(want, -1, TintsmithSwatchRect);
  areas.push_back({"preview", kPreview.topLeft(), Filled(kPreview.size(), ToRgb(want[0]))});
  EXPECT_EQ(WaitForScreen(x, tintsmith.origin, areas), "");

  const QString path = QDir(tintsmith.work).filePath("made.txt");
  ASSERT_TRUE(PressKeys(x, tintsmith, "alt+s"));
  ASSERT_FALSE(WaitForDialog(x, kPaletteSaveDialogTitle).isEmpty());
  ASSERT_TRUE(AnswerDialog(x, kPaletteSaveDialogTitle, path, "Return"));
  ASSERT_TRUE(WaitForFile(path));
  constexpr std::array<const char*, 16> kLines = {
      " 16711623 \r\n", " 0 \r\n", " 0 \r\n", " 8388618 \r\n", " 0 \r\n", " 0 \r\n", " 0 \r\n", " 0 \r\n",
      " 0 \r\n",        " 0 \r\n", " 0 \r\n", " 0 \r\n",       " 0 \r\n", " 0 \r\n", " 0 \r\n", " 3351057 \r\n"};
  std::string expected;
  for (const char* line : kLines) expected += line;
  const QByteArray saved = ReadFile(path);
  ASSERT_EQ(saved.toStdString(), expected);
  Stop(tintsmith);

  // The saved file as the only palette of a fresh Tessimo: its swatches, and
  // the all-15 start-up design in colour 15.
  ASSERT_TRUE(StartTessimo(tessimo, x, {saved})) << ReadFile(tessimo.dir.filePath("output.txt")).toStdString();
  std::vector<ScreenArea> shown = SwatchAreas(want, 0, TessimoSwatchRect);
  shown.push_back(CanvasArea(StartState({want})));
  EXPECT_EQ(WaitForScreen(x, tessimo.origin, shown), "");
}

// A palette saved by Tintsmith into the user's folder while Tessimo runs:
// the folder is made with the bundled palettes, the dialog offers the next
// free name, and Tessimo, following the folder, has the new palette at once.
TEST(PaletteFlowE2E, ASavedPaletteShowsInTheRunningEditor) {
  XServer x;
  ASSERT_FALSE(x.display.isEmpty()) << x.error.toStdString();
  QTemporaryDir data;  // both programs' XDG_DATA_HOME
  ASSERT_TRUE(data.isValid());
  QProcessEnvironment env;
  env.insert("XDG_DATA_HOME", data.path());
  const QString user = QDir(data.path()).filePath("tessimo");

  Program tessimo;
  const std::vector<QByteArray> bundled = PaletteFiles({TestPalette(0), TestPalette(1)});
  ASSERT_TRUE(StartTessimo(tessimo, x, bundled, env)) << ReadFile(tessimo.dir.filePath("output.txt")).toStdString();
  ASSERT_TRUE(ClickAt(x, tessimo, PaletteLabel()));  // palette 2 of 2
  ASSERT_EQ(WaitForScreen(x, tessimo.origin, SwatchAreas(TestPalette(1), 0, TessimoSwatchRect)), "");
  const QRect label(544, 8, 49, 21);
  const QImage two_of_two = Crop(Capture(x), tessimo.origin, label);

  Program tintsmith;
  ASSERT_TRUE(StartTintsmith(tintsmith, x, env)) << ReadFile(tintsmith.dir.filePath("output.txt")).toStdString();
  // The same palettes are bundled beside this Tintsmith, as in an installed pair.
  const QDir beside(QDir(tintsmith.folder).filePath("../tessimo"));
  ASSERT_TRUE(QDir().mkpath(beside.path()));
  ASSERT_TRUE(WriteFile(beside.filePath("palette00.txt"), bundled[0]));
  ASSERT_TRUE(WriteFile(beside.filePath("palette01.txt"), bundled[1]));

  // The PICO-8 palette from the menu's key, saved under the offered name.
  ASSERT_TRUE(PressKeys(x, tintsmith, "ctrl+1"));
  // Its published colours as colour values (blue the high byte): #000000, #1D2B53, ...
  const Palette pico = {0x000000, 0x532B1D, 0x53257E, 0x518700, 0x3652AB, 0x4F575F, 0xC7C3C2, 0xE8F1FF,
                        0x4D00FF, 0x00A3FF, 0x27ECFF, 0x36E400, 0xFFAD29, 0x9C7683, 0xA877FF, 0xAACCFF};
  ASSERT_EQ(WaitForScreen(x, tintsmith.origin, SwatchAreas(pico, -1, TintsmithSwatchRect)), "");
  ASSERT_TRUE(PressKeys(x, tintsmith, "alt+s"));
  ASSERT_FALSE(WaitForDialog(x, kPaletteSaveDialogTitle).isEmpty());
  ASSERT_TRUE(AnswerDialog(x, kPaletteSaveDialogTitle, "", "Return"));
  const QString saved = QDir(user).filePath("palette02.txt");
  ASSERT_TRUE(WaitForFile(saved));
  EXPECT_EQ(ReadFile(saved).toStdString(), PaletteFileText(pico));
  EXPECT_EQ(ReadFile(QDir(user).filePath("palette00.txt")), bundled[0]);
  EXPECT_EQ(ReadFile(QDir(user).filePath("palette01.txt")), bundled[1]);

  // The running editor's label changes from "2 / 2" to "2 / 3" by itself;
  // one click then shows the new palette.
  ASSERT_TRUE(PollUntil([&] { return Crop(Capture(x), tessimo.origin, label) != two_of_two; }, 15000));
  ASSERT_TRUE(ClickAt(x, tessimo, PaletteLabel() + QPoint(4, 0)));
  std::vector<ScreenArea> shown = SwatchAreas(pico, 0, TessimoSwatchRect);
  shown.push_back(CanvasArea(StartState({pico})));
  EXPECT_EQ(WaitForScreen(x, tessimo.origin, shown), "");
}

// Another program's palette opened with Ctrl+O is an import: Ctrl+S offers
// the user folder's next free palette file through the real dialog, and the
// imported file stays as it was, byte for byte.
TEST(PaletteImportE2E, AGimpPaletteIsSavedAsTheUsersNextPaletteAndLeftAlone) {
  XServer x;
  ASSERT_FALSE(x.display.isEmpty()) << x.error.toStdString();
  QTemporaryDir data;  // XDG_DATA_HOME
  ASSERT_TRUE(data.isValid());
  QProcessEnvironment env;
  env.insert("XDG_DATA_HOME", data.path());
  const QString user = QDir(data.path()).filePath("tessimo");
  Program tintsmith;
  ASSERT_TRUE(StartTintsmith(tintsmith, x, env)) << ReadFile(tintsmith.dir.filePath("output.txt")).toStdString();

  const QByteArray gimp = "GIMP Palette\nName: Three\n#\n255  94  19\tember\n 18  52  86\tsea\n233 222 211\n";
  const QString imported = QDir(tintsmith.work).filePath("three.gpl");
  ASSERT_TRUE(WriteFile(imported, gimp));
  ASSERT_TRUE(PressKeys(x, tintsmith, "ctrl+o"));
  ASSERT_FALSE(WaitForDialog(x, kOpenDialogTitle).isEmpty());
  ASSERT_TRUE(AnswerDialog(x, kOpenDialogTitle, imported, "Return"));
  ASSERT_FALSE(WaitForDialog(x, kTintsmithCaption + " - three.gpl（取り込み）").isEmpty());
  Palette want{};
  want[0] = MakeColorValue(255, 94, 19);
  want[1] = MakeColorValue(18, 52, 86);
  want[2] = MakeColorValue(233, 222, 211);
  ASSERT_EQ(WaitForScreen(x, tintsmith.origin, SwatchAreas(want, 0, TintsmithSwatchRect)), "");

  ASSERT_TRUE(PressKeys(x, tintsmith, "ctrl+s"));
  ASSERT_FALSE(WaitForDialog(x, kPaletteSaveDialogTitle).isEmpty());
  ASSERT_TRUE(AnswerDialog(x, kPaletteSaveDialogTitle, "", "Return"));  // the offered name
  const QString saved = QDir(user).filePath("palette00.txt");
  ASSERT_TRUE(WaitForFile(saved));
  EXPECT_EQ(ReadFile(saved).toStdString(), PaletteFileText(want));
  EXPECT_EQ(ReadFile(imported), gimp);
  EXPECT_EQ(QDir(tintsmith.work).entryList(QDir::Files | QDir::Hidden), QStringList{"three.gpl"});
  EXPECT_FALSE(WaitForDialog(x, kTintsmithCaption + " - palette00.txt").isEmpty());
}

}  // namespace
