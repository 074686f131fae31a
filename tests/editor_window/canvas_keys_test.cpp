// Drawing from the keyboard on the real window: Tab's way through the
// controls, the canvas's cursor with its arrows, Space and Shift+Space, and
// the controls' names, roles and states as a screen reader reads them.
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>

#include "editor/canvas/tool_buttons.h"
#include "tests/editor_window/window_fixture.h"
#include "tests/support/tool_numbers.h"

namespace {

class CanvasKeys : public EditorWindowTest {
 protected:
  // A key pressed and released where the keyboard focus is.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  void KeyDown(Qt::Key key) { QTest::keyPress(QApplication::focusWidget(), key); }
  void KeyUp(Qt::Key key) { QTest::keyRelease(QApplication::focusWidget(), key); }
  // Tab until `w` has the focus; false when Tab never reaches it.
  bool TabTo(QWidget* w) {
    for (int i = 0; i < 60 && QApplication::focusWidget() != w; ++i) Key(Qt::Key_Tab);
    return QApplication::focusWidget() == w;
  }
  static QAccessibleInterface* Accessible(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }
  static QString Name(QWidget* w) { return Accessible(w)->text(QAccessible::Name); }
  // The window's pixels around and over the canvas.
  QImage CanvasArea() { return window->grab(picMain()->geometry().adjusted(-4, -4, 4, 4)).toImage(); }
};

TEST_F(CanvasKeys, TabGoesThroughTheButtonsToolsCanvasAndSwatchesInTurn) {
  StartActive();
  EXPECT_EQ(QApplication::focusWidget(), cmdDataOpen());  // the first focus, as before
  std::vector<QWidget*> order = {cmdDataSave()};
  for (int i = 0; i < kToolCount; ++i) order.push_back(picPen(i));
  order.push_back(picMain());
  order.push_back(picPChange());
  for (int i = 0; i < kPaletteSize; ++i) order.push_back(picPalette(i));
  order.push_back(cmdSave());
  order.push_back(cmdDataOpen());
  for (QWidget* w : order) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w) << w->objectName().toStdString();
  }
}

TEST_F(CanvasKeys, SpaceChoosesTheFocusedToolSwatchAndPaletteAndAClickTakesNoFocus) {
  StartActive();
  ASSERT_TRUE(TabTo(picPen(kToolLine)));
  Key(Qt::Key_Space);
  EXPECT_EQ(s().PenMode, kToolLine);
  EXPECT_EQ(picPen(kToolLine)->border, 1);
  ASSERT_TRUE(TabTo(picPalette(5)));
  Key(Qt::Key_Space);
  EXPECT_EQ(s().PenColor, 5);
  ASSERT_TRUE(TabTo(picPChange()));
  Key(Qt::Key_Space);
  EXPECT_EQ(s().NowPalette, 1);

  // The mouse leaves the focus where it was: no focus mark on a clicked control.
  ChooseTool(kToolFill);
  ChooseColor(9);
  EXPECT_EQ(QApplication::focusWidget(), picPChange());
  const QImage clicked = picPalette(9)->grab().toImage();
  picPalette(9)->setFocus(Qt::TabFocusReason);
  EXPECT_NE(picPalette(9)->grab().toImage(), clicked);  // the focus mark shows on Tab's focus alone
  picPChange()->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(picPalette(9)->grab().toImage(), clicked);
}

TEST_F(CanvasKeys, HeldSpaceWithArrowsDrawsAStrokeAndTheLabelFollows) {
  StartActive();
  ChooseColor(3);
  ASSERT_TRUE(TabTo(picMain()));
  for (int i = 0; i < 3; ++i) Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  EXPECT_EQ(lblPos()->text(), "3 , 1");
  EXPECT_EQ(Count(3), 0);  // the arrows alone draw nothing
  KeyDown(Qt::Key_Space);
  Key(Qt::Key_Right);
  // Space's own repeat neither ends the stroke nor starts another.
  QKeyEvent repeat_up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ", true);
  QKeyEvent repeat_down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
  QApplication::sendEvent(picMain(), &repeat_up);
  QApplication::sendEvent(picMain(), &repeat_down);
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  EXPECT_EQ(lblPos()->text(), "5 , 2");
  KeyUp(Qt::Key_Space);
  EXPECT_EQ(Rows(3)[1].substr(0, 7), "...###.");
  EXPECT_EQ(Rows(3)[2].substr(0, 7), ".....#.");
  EXPECT_EQ(Count(3), 4);
  Key(Qt::Key_Right);  // released: the cursor moves without drawing
  EXPECT_EQ(Count(3), 4);
  Key(Qt::Key_Right, Qt::ShiftModifier);  // Shift: 8 cells at a time, stopping at the edge
  EXPECT_EQ(lblPos()->text(), "14 , 2");
  for (int i = 0; i < 3; ++i) Key(Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(lblPos()->text(), "31 , 2");
  EXPECT_TRUE(CanvasShowsDesign());
  Key(Qt::Key_Z, Qt::ControlModifier);  // one step of the history
  EXPECT_EQ(Count(3), 0);
}

TEST_F(CanvasKeys, ABoxIsDraggedWithItsPreviewAndShiftSpacePicks) {
  StartActive();
  ASSERT_TRUE(TabTo(picMain()));
  Key(Qt::Key_B);  // the tool keys still work on the canvas
  ASSERT_EQ(s().PenMode, kToolBox);
  ChooseColor(2);
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  KeyDown(Qt::Key_Space);
  for (int i = 0; i < 3; ++i) Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  EXPECT_EQ(Count(2), 0);                          // the design holds no preview
  EXPECT_EQ(Shown(4, 3), ToRgb(TestColor(0, 2)));  // the screen does
  EXPECT_EQ(Shown(1, 1), ToRgb(TestColor(0, 2)));
  EXPECT_EQ(Shown(2, 2), ToRgb(TestColor(0, 15)));
  KeyUp(Qt::Key_Space);
  EXPECT_EQ(Count(2), 10);  // the outline of 4 x 3 cells
  EXPECT_TRUE(CanvasShowsDesign());

  ChooseColor(7);
  Key(Qt::Key_Space, Qt::ShiftModifier);  // the cursor's cell, (4, 3), holds colour 2
  EXPECT_EQ(s().PenColor, 2);
  EXPECT_EQ(picPalette(2)->border, 1);
  EXPECT_EQ(Count(2), 10);
  EXPECT_EQ(Count(7), 0);
}

TEST_F(CanvasKeys, ASelectionKeepsTheArrowsCtrlArrowsShiftAndTheMenuKeyOpensTheMenu) {
  StartActive();
  ChooseColor(4);
  Click(0, 0);
  ASSERT_TRUE(TabTo(picMain()));
  Key(Qt::Key_Right, Qt::ControlModifier);  // shifts the design
  EXPECT_EQ(s().CellMap[1][0], 4);
  EXPECT_EQ(lblPos()->text(), "0 , 0");  // the cursor stayed
  Key(Qt::Key_M);                        // the region tool
  Press(1, 0);
  Release(1, 0);
  ASSERT_TRUE(window->document().selection.selected);
  Key(Qt::Key_Down);  // moves the selected cell
  EXPECT_EQ(s().CellMap[1][1], 4);
  EXPECT_EQ(s().CellMap[1][0], kPaperIndex);
  Key(Qt::Key_Down, Qt::ShiftModifier);  // by 8
  EXPECT_EQ(s().CellMap[1][9], 4);
  QContextMenuEvent menu_key(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0), Qt::NoModifier);
  QApplication::sendEvent(picMain(), &menu_key);
  EXPECT_TRUE(mnuCommands()->isVisible());
  mnuCommands()->close();
}

TEST_F(CanvasKeys, TheFocusFrameAndCursorLeaveTheCanvasPixelsWithoutTheFocus) {
  StartActive();
  const QImage before = CanvasArea();
  ASSERT_TRUE(TabTo(picMain()));
  const QImage focused = CanvasArea();
  EXPECT_NE(focused, before);
  // The frame lies outside the canvas, white around black; the cursor's
  // outline over the canvas, never in its picture.
  EXPECT_EQ(focused.pixel(2, 150), qRgb(255, 255, 255));
  EXPECT_EQ(focused.pixel(3, 150), qRgb(0, 0, 0));
  EXPECT_EQ(focused.pixel(1, 150), before.pixel(1, 150));
  EXPECT_EQ(focused.pixel(4, 150), before.pixel(4, 150));
  EXPECT_TRUE(CanvasShowsDesign());
  Key(Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), picMain());
  EXPECT_EQ(CanvasArea(), before);
}

TEST_F(CanvasKeys, ControlsAreNamedForAScreenReaderAndFollowTheState) {
  StartActive();
  for (int i = 0; i < kToolCount; ++i) {
    QAccessibleInterface* a = Accessible(picPen(i));
    EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(kToolButtons[i].name));
    EXPECT_EQ(a->role(), QAccessible::RadioButton);
    EXPECT_TRUE(a->state().focusable);
    EXPECT_EQ(a->state().checked, i == 0) << i;
  }
  // TestColor(0, 2) is 2001: red 0xD1, green 0x07, blue 0.
  EXPECT_EQ(Name(picPalette(2)), "色 3: #D10700");
  EXPECT_EQ(Name(picPalette(0)), "色 1: #010000 選択中");
  EXPECT_EQ(Accessible(picPalette(2))->role(), QAccessible::RadioButton);
  ChooseColor(2);
  EXPECT_EQ(Name(picPalette(2)), "色 3: #D10700 選択中");
  EXPECT_EQ(Name(picPalette(0)), "色 1: #010000");
  EXPECT_TRUE(Accessible(picPalette(2))->state().checked);
  EXPECT_FALSE(Accessible(picPalette(0))->state().checked);
  ChooseTool(kToolFill);
  EXPECT_TRUE(Accessible(picPen(kToolFill))->state().checked);
  EXPECT_FALSE(Accessible(picPen(0))->state().checked);

  EXPECT_EQ(Name(lblPalette()), "パレット 1 / 3");
  EXPECT_EQ(Name(picPChange()), "パレット切り替え");
  EXPECT_EQ(Accessible(picPChange())->role(), QAccessible::Button);
  Key(Qt::Key_P);  // the names follow the palette: TestColor(1, 2) is 18001, 0x004651: red 0x51, green 0x46
  EXPECT_EQ(Name(lblPalette()), "パレット 2 / 3");
  EXPECT_EQ(Name(picPalette(2)), "色 3: #514600 選択中");

  Run(CommandId::kTiledView);  // the tiled view's swatches are named as the editor's are
  ASSERT_NE(frmTiles(), nullptr);
  QWidget* tile_swatch = Child<QWidget>(*frmTiles(), "picSwatch2");
  EXPECT_TRUE(QTest::qWaitFor([&] { return Name(tile_swatch) == "色 3: #514600"; }))  // the list shows at a frame
      << Name(tile_swatch).toStdString();
  EXPECT_EQ(Name(Child<QWidget>(*frmTiles(), "cmdCopy")), "色数をコピー");
  EXPECT_EQ(Name(Child<QWidget>(*frmTiles(), "cmdSize4")), "1マス 4 ピクセル");
  EXPECT_EQ(Accessible(Child<QWidget>(*frmTiles(), "cmdSize4"))->role(), QAccessible::RadioButton);
  frmTiles()->close();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

  EXPECT_EQ(Name(picSmall()), "縮小表示");
  EXPECT_EQ(Accessible(picSmall())->role(), QAccessible::Graphic);
  QAccessibleInterface* canvas = Accessible(picMain());
  EXPECT_EQ(canvas->text(QAccessible::Name), "キャンバス");
  EXPECT_EQ(canvas->role(), QAccessible::Canvas);
  EXPECT_EQ(canvas->text(QAccessible::Description), "0 , 0: 色 16 #197900");  // TestColor(1, 15) is 31001, 0x007919
  ASSERT_TRUE(TabTo(picMain()));
  EXPECT_TRUE(canvas->state().focused);
  ChooseTool(kToolDotPen);
  Key(Qt::Key_Right);
  Key(Qt::Key_Space);
  EXPECT_EQ(canvas->text(QAccessible::Description), "1 , 0: 色 3 #514600");
}

}  // namespace
