// Tintsmith on a real X server: typed components, scroll bars and swatches,
// the saved palette file, and that file shown by Tessimo at its next start.
#include <gtest/gtest.h>

#include <QDir>
#include <array>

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
  ASSERT_TRUE(Xdo(x, {"windowfocus", "--sync", tintsmith.window}));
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
  ASSERT_FALSE(WaitForDialog(x, kSaveDialogTitle).isEmpty());
  ASSERT_TRUE(AnswerDialog(x, kSaveDialogTitle, path, "Return"));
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

}  // namespace
