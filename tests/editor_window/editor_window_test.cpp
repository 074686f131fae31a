#include <QFile>

#include "tests/editor_window/window_fixture.h"
#include "tests/support/tool_numbers.h"

namespace {

using Window = EditorWindowTest;

TEST_F(Window, StartUpState) {
  Start(3);
  EXPECT_EQ(window->windowTitle(), QString("テッシモBMP作成支援。[*]"));
  EXPECT_FALSE(window->isWindowModified());
  EXPECT_EQ(window->size(), QSize(677, 379));
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(lblPalette()->text(), "1 / 3");
  EXPECT_EQ(lblPos()->text(), "0 , 0");
  for (int i = 0; i < kToolCount; ++i) EXPECT_EQ(picPen(static_cast<std::size_t>(i))->border, i == 0) << i;
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(picPalette(static_cast<std::size_t>(i))->border, i == 0) << i;
    EXPECT_EQ(picPalette(static_cast<std::size_t>(i))->backColor, TestColor(0, i)) << i;
  }
  EXPECT_EQ(Count(15), 1024);
  EXPECT_EQ(s().CellMap[32][32], 0);
  EXPECT_EQ(Shown(0, 0), ToRgb(TestColor(0, 15)));
  EXPECT_TRUE(CanvasShowsDesign());
  for (int px = 0; px < 64; px += 7) EXPECT_EQ(picSmall()->surface.image.pixel(px, 63 - px), ToRgb(TestColor(0, 15)));
  // No pictures in this folder: each missing one is reported and start-up completes.
  EXPECT_NE(problems.str().find("00.bmp"), std::string::npos);
  EXPECT_NE(problems.str().find("bg.bmp: 見つからないか、BMP 画像として読めません。\n"), std::string::npos);
}

TEST_F(Window, WithoutPalettesEverythingIsBlack) {
  Start(0);
  EXPECT_EQ(lblPalette()->text(), "1 / 0");
  EXPECT_EQ(Shown(5, 5), qRgb(0, 0, 0));
  EXPECT_EQ(picMain()->surface.image.pixel(0, 0), ToRgb(kGridColor));
  QTest::mouseClick(lblPalette(), Qt::LeftButton);  // nothing to switch to
  EXPECT_EQ(lblPalette()->text(), "1 / 0");
  EXPECT_EQ(s().NowPalette, 0);
}

TEST_F(Window, PaletteSwitchCyclesAndRecolours) {
  Start(3);
  const char* labels[] = {"2 / 3", "3 / 3", "1 / 3"};
  for (int step = 0; step < 3; ++step) {
    QTest::mouseClick(step == 1 ? static_cast<QWidget*>(picPChange()) : lblPalette(),
                      step == 2 ? Qt::RightButton : Qt::LeftButton);
    const int p = (step + 1) % 3;
    EXPECT_EQ(lblPalette()->text(), labels[step]);
    EXPECT_EQ(picPalette(4)->backColor, TestColor(p, 4));
    EXPECT_EQ(Shown(31, 31), ToRgb(TestColor(p, 15)));
    EXPECT_EQ(Count(15), 1024);  // the design itself never changes
  }
  s().NowPalette = 7;  // as a design file may set it
  QTest::mouseClick(lblPalette(), Qt::LeftButton);
  EXPECT_EQ(s().NowPalette, 2);
  EXPECT_EQ(lblPalette()->text(), "3 / 3");
}

TEST_F(Window, SwatchesAndToolButtonsMoveTheirBorder) {
  Start();
  ChooseColor(5);
  ChooseColor(5);
  EXPECT_EQ(s().PenColor, 5);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(picPalette(static_cast<std::size_t>(i))->border, i == 5);
  for (Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {  // only the primary button chooses a colour
    QTest::mouseClick(picPalette(9), other);
    EXPECT_EQ(s().PenColor, 5);
    EXPECT_EQ(picPalette(9)->border, 0);
  }

  QTest::mouseClick(picPen(12), Qt::RightButton);  // any button chooses a tool
  EXPECT_EQ(s().PenMode, 12);
  QTest::mousePress(picPen(7), Qt::LeftButton);
  QTest::mouseRelease(picPen(7), Qt::LeftButton, Qt::NoModifier, QPoint(-100, 40));  // released elsewhere
  EXPECT_EQ(s().PenMode, 7);
  for (int i = 0; i < kToolCount; ++i) EXPECT_EQ(picPen(static_cast<std::size_t>(i))->border, i == 7);
  ChooseTool(kToolUndo);  // choosing undo changes nothing in the design
  EXPECT_EQ(Count(15), 1024);
}

TEST_F(Window, ToolChoiceAndBackgroundReleaseClearAStampPreview) {
  Start();
  ChooseTool(kToolHeart);
  Move(15, 15);  // hover preview, no button held
  EXPECT_EQ(Shown(15, 15), ToRgb(TestColor(0, 0)));
  EXPECT_EQ(Count(15), 1024);
  QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(650, 200));
  EXPECT_TRUE(CanvasShowsDesign());
  Move(15, 15);
  ChooseTool(kToolHeart);
  EXPECT_TRUE(CanvasShowsDesign());
}

}  // namespace
