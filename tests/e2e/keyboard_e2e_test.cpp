// Drawing from the keyboard on a real X server at each screen scale: Tab to
// the canvas, a stroke and a box with Space held over the arrows (Space's
// own repeat under a held key included), a pick with Shift+Space, and the
// canvas shown as drawn once the focus has left it.
#include <gtest/gtest.h>

#include "tests/e2e/programs.h"
#include "tests/e2e/scales.h"

namespace {

const std::vector<Palette> kPalettes = {TestPalette(0), TestPalette(1)};

class KeyboardE2E : public ::testing::TestWithParam<double> {
 protected:
  KeyboardE2E() : x(ScaledScreen(QSize(800, 600), GetParam())) {}
  void SetUp() override {
    ASSERT_FALSE(x.display.isEmpty()) << x.error.toStdString();
    ASSERT_TRUE(StartTessimo(tessimo, x, PaletteFiles(kPalettes), ScaleEnvironment(GetParam())))
        << ReadFile(tessimo.dir.filePath("output.txt")).toStdString();
  }
  void Keys(const QString& keys) { ASSERT_TRUE(PressKeys(x, tessimo, keys)); }
  static QString Repeated(const QString& key, int n) {
    QStringList keys;
    for (int i = 0; i < n; ++i) keys << key;
    return keys.join(' ');
  }

  XServer x;
  Program tessimo;
};

TEST_P(KeyboardE2E, DrawsAStrokeAndABoxAndPicksFromTheKeys) {
  EditorState want = StartState(kPalettes);
  // Colour 3, then Tab past the two buttons and the 19 tools to the canvas.
  Keys(Repeated("bracketright", 3) + " " + Repeated("Tab", 21) + " Right Right Down");
  // A stroke from (2, 1): Space held over the arrows, and a while longer,
  // so that the key repeats.
  ASSERT_TRUE(
      Xdo(x, {"keydown", "space", "key", "Right", "key", "Right", "sleep", "0.8", "key", "Down", "keyup", "space"}));
  PutCells(want, 2, 1, 3, {"###", "..#"});
  // A box from (5, 2) to (8, 4) with the box tool's key.
  Keys("b Right");
  ASSERT_TRUE(Xdo(x, {"keydown", "space", "key", "Right", "key", "Right", "key", "Right", "key", "Down", "key", "Down",
                      "keyup", "space"}));
  PutCells(want, 5, 2, 3, {"####", "#..#", "####"});
  // Colour 5, then the pick at (8, 4) gives colour 3 back; Tab leaves the canvas.
  Keys("bracketright bracketright shift+space Tab");
  QImage shot;
  EXPECT_EQ(WaitForDesign(x, tessimo, want, SwatchAreas(kPalettes[0], 3, TessimoSwatchRect), &shot), "");
  EXPECT_TRUE(SwatchBordered(shot, tessimo.origin, TessimoSwatchRect(3), GetParam()));
  EXPECT_FALSE(SwatchBordered(shot, tessimo.origin, TessimoSwatchRect(5), GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Scales, KeyboardE2E, ::testing::Values(1.0, 1.25, 1.5, 2.0), ScaleName);

}  // namespace
