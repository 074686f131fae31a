// The repeat commands through their keys and menu entries on a real editor
// window: whole-design moves as history steps, the tiled view's key, and
// mirror drawing with its marks.
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <cmath>

#include "editor/canvas/mirror.h"
#include "editor/window/mirror_mark.h"
#include "editor/window/tiled_view.h"
#include "tests/editor_window/window_fixture.h"
#include "tests/support/tool_numbers.h"

namespace {

class RepeatCommands : public EditorWindowTest {
 protected:
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(window.get(), key, modifiers); }
  QAction* Entry(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
      if (a->text() == text) return a;
    return nullptr;
  }
  QMenu* MirrorMenu() { return window->findChild<QMenu*>("mnuMirror"); }
  // Cells of colour 3 as (x, y) pairs, column by column.
  std::vector<std::pair<int, int>> Cells() {
    std::vector<std::pair<int, int>> cells;
    for (int x = 0; x < 32; ++x)
      for (int y = 0; y < 32; ++y)
        if (s().CellMap[x][y] == 3) cells.emplace_back(x, y);
    return cells;
  }
  using CellList = std::vector<std::pair<int, int>>;
};

TEST_F(RepeatCommands, MenuEntriesShowTheirKeys) {
  Start();
  // clang-format off
  const std::vector<std::pair<const char*, const char*>> entries = {
      {"タイル表示", "Ctrl+T"},     {"右へずらす", "Ctrl+Right"}, {"左へずらす", "Ctrl+Left"},
      {"上へずらす", "Ctrl+Up"},    {"下へずらす", "Ctrl+Down"},  {"左右反転", "Shift+H"},
      {"上下反転", "Shift+V"},      {"右に90°回転", "Shift+R"},   {"左に90°回転", "Shift+L"},
      {"ミラー描画の切り替え", "Ctrl+M"}};
  // clang-format on
  for (const auto& [text, key] : entries) {
    QAction* a = Entry(mnuCommands(), QString::fromUtf8(text));
    ASSERT_NE(a, nullptr) << text;
    EXPECT_EQ(a->shortcut(), QKeySequence(key)) << text;
  }
  ASSERT_NE(MirrorMenu(), nullptr);
  ASSERT_EQ(MirrorMenu()->actions().size(), 4);
  for (int mode = 0; mode < 4; ++mode)
    EXPECT_EQ(MirrorMenu()->actions()[mode]->shortcut(), QKeySequence(QString("Alt+%1").arg(mode)));
}

TEST_F(RepeatCommands, KeysMoveTheDesignOneHistoryStepEach) {
  StartActive();
  s().CellMap[0][0] = s().CellMap[1][0] = s().CellMap[0][1] = 3;
  window->DrawPic();
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    CellList cells;
  };
  const std::vector<Step> steps = {
      {Qt::Key_Right, Qt::ControlModifier, {{1, 0}, {1, 1}, {2, 0}}},
      {Qt::Key_Up, Qt::ControlModifier, {{1, 0}, {1, 31}, {2, 31}}},
      {Qt::Key_Left, Qt::ControlModifier, {{0, 0}, {0, 31}, {1, 31}}},
      {Qt::Key_Down, Qt::ControlModifier, {{0, 0}, {0, 1}, {1, 0}}},
      {Qt::Key_H, Qt::ShiftModifier, {{30, 0}, {31, 0}, {31, 1}}},
      {Qt::Key_V, Qt::ShiftModifier, {{30, 31}, {31, 30}, {31, 31}}},
      {Qt::Key_R, Qt::ShiftModifier, {{0, 30}, {0, 31}, {1, 31}}},
      {Qt::Key_L, Qt::ShiftModifier, {{30, 31}, {31, 30}, {31, 31}}},
  };
  std::vector<CellList> seen = {Cells()};
  for (const Step& step : steps) {
    Key(step.key, step.modifiers);
    EXPECT_EQ(Cells(), step.cells) << seen.size();
    EXPECT_TRUE(CanvasShowsDesign()) << seen.size();
    seen.push_back(Cells());
  }
  // Each move is one step back.
  for (std::size_t i = seen.size() - 1; i > 0; --i) {
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cells(), seen[i - 1]) << i;
  }
}

TEST_F(RepeatCommands, ControlTOpensAndClosesTheTiledView) {
  StartActive();
  Key(Qt::Key_T, Qt::ControlModifier);
  ASSERT_TRUE(frmTiles()->isVisible());
  EXPECT_EQ(frmTiles()->windowTitle(), QString("タイル表示"));
  Key(Qt::Key_T, Qt::ControlModifier);
  EXPECT_FALSE(frmTiles()->isVisible());
  // From inside the view, Ctrl+T closes it too.
  Key(Qt::Key_T, Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitForWindowActive(frmTiles()));
  QTest::keyClick(frmTiles(), Qt::Key_T, Qt::ControlModifier);
  EXPECT_FALSE(frmTiles()->isVisible());
}

TEST_F(RepeatCommands, ControlMStepsTheMirrorModeAndShowsIt) {
  StartActive();
  EXPECT_EQ(s().MirrorMode, kMirrorOff);
  EXPECT_EQ(picSmall()->toolTip(), kCommandMenuHint + "\nミラー描画: なし");
  const std::vector<std::pair<Int16, const char*>> modes = {{kMirrorVertical, "ミラー描画: 左右対称 (縦の軸)"},
                                                            {kMirrorHorizontal, "ミラー描画: 上下対称 (横の軸)"},
                                                            {kMirrorBoth, "ミラー描画: 上下左右対称 (両方の軸)"},
                                                            {kMirrorOff, "ミラー描画: なし"}};
  for (const auto& [mode, text] : modes) {
    Key(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(s().MirrorMode, mode);
    EXPECT_EQ(picSmall()->toolTip(), kCommandMenuHint + "\n" + QString::fromUtf8(text));
    EXPECT_TRUE(picMirror()->mnuMirror[static_cast<std::size_t>(mode)]->isChecked()) << mode;
    EXPECT_EQ(Entry(MirrorMenu(), QString::fromUtf8(text)), picMirror()->mnuMirror[static_cast<std::size_t>(mode)]);
  }
}

TEST_F(RepeatCommands, ControlWTurnsSeamlessDrawingOnAndOffAndShowsIt) {
  StartActive();
  QAction* entry = Entry(mnuCommands(), "つなぎ目なしで描く");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->shortcut(), QKeySequence("Ctrl+W"));
  EXPECT_TRUE(entry->isCheckable());
  EXPECT_FALSE(entry->isChecked());
  Key(Qt::Key_W, Qt::ControlModifier);
  EXPECT_TRUE(s().Seamless);
  EXPECT_TRUE(entry->isChecked());
  EXPECT_EQ(picSmall()->toolTip(), kCommandMenuHint + "\nミラー描画: なし\nつなぎ目なしで描く");
  Key(Qt::Key_W, Qt::ControlModifier);
  EXPECT_FALSE(s().Seamless);
  EXPECT_FALSE(entry->isChecked());
  EXPECT_EQ(picSmall()->toolTip(), kCommandMenuHint + "\nミラー描画: なし");
}

// A mouse event at a logical position a screen of any scale may report.
void SendMouse(QWidget* to, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent e(type, at, to->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                Qt::NoModifier);
  QApplication::sendEvent(to, &e);
}

// The position a screen of scale `ratio` reports for the device pixel under logical `at`.
QPointF Reported(QPointF at, double ratio) {
  return {std::floor(at.x() * ratio) / ratio, std::floor(at.y() * ratio) / ratio};
}

// At scales 1 and 1.5, a line dragged past the right edge and a pen stroke
// past the bottom come in at the opposite edges.
TEST_F(RepeatCommands, SeamlessDrawingThroughTheCanvasAtScales) {
  Start();
  Run(CommandId::kSeamless);
  for (const double ratio : {1.0, 1.5}) {
    SCOPED_TRACE(ratio);
    Run(CommandId::kNewDesign);
    ChooseColor(3);
    ChooseTool(kToolLine);
    Grab(*picMain(), ratio);  // the canvas maps the pointer as a screen of this scale shows it
    const auto at = [&](double x, double y) { return Reported(QPointF(x, y), ratio); };
    SendMouse(picMain(), QEvent::MouseButtonPress, at(Pixel(28), Pixel(5)));
    SendMouse(picMain(), QEvent::MouseMove, at(289 + Pixel(3), Pixel(5)));
    EXPECT_EQ(Shown(2, 5), ToRgb(TestColor(0, 3)));  // the preview wraps too
    SendMouse(picMain(), QEvent::MouseButtonRelease, at(289 + Pixel(3), Pixel(5)));
    CellList line;
    for (int x : {0, 1, 2, 3, 28, 29, 30, 31}) line.emplace_back(x, 5);
    EXPECT_EQ(Cells(), line);
    ChooseTool(kToolDotPen);
    Grab(*picMain(), ratio);
    SendMouse(picMain(), QEvent::MouseButtonPress, at(Pixel(10), Pixel(30)));
    SendMouse(picMain(), QEvent::MouseMove, at(Pixel(10), 289 + Pixel(1)));
    SendMouse(picMain(), QEvent::MouseButtonRelease, at(Pixel(10), 289 + Pixel(1)));
    for (int y : {30, 31, 0, 1}) EXPECT_EQ(s().CellMap[10][y], 3) << y;
    EXPECT_EQ(Count(3), 12);
    EXPECT_TRUE(CanvasShowsDesign());
  }
}

TEST_F(RepeatCommands, AltDigitsSetTheMirrorModeDirectly) {
  StartActive();
  for (auto [key, mode] : {std::pair{Qt::Key_3, kMirrorBoth},
                           {Qt::Key_1, kMirrorVertical},
                           {Qt::Key_2, kMirrorHorizontal},
                           {Qt::Key_2, kMirrorHorizontal},
                           {Qt::Key_0, kMirrorOff}}) {
    Key(key, Qt::AltModifier);
    EXPECT_EQ(s().MirrorMode, mode);
    EXPECT_TRUE(picMirror()->mnuMirror[static_cast<std::size_t>(mode)]->isChecked()) << mode;
  }
}

TEST_F(RepeatCommands, TheAxisLineShowsOverTheCanvasOnly) {
  Start();
  const QPoint vertical(144, 40), horizontal(40, 145), neither(40, 40);
  auto shown = [&](QPoint p) { return picMain()->grab().toImage().pixel(p); };
  EXPECT_EQ(shown(vertical), ToRgb(kGridColor));
  MirrorMenu()->actions()[1]->trigger();  // vertical axis
  EXPECT_EQ(s().MirrorMode, kMirrorVertical);
  EXPECT_EQ(shown(vertical), kMirrorAxisColor);
  EXPECT_EQ(shown(horizontal), ToRgb(kGridColor));
  MirrorMenu()->actions()[3]->trigger();  // both
  EXPECT_EQ(shown(vertical), kMirrorAxisColor);
  EXPECT_EQ(shown(horizontal), kMirrorAxisColor);
  EXPECT_EQ(shown(neither), Shown(4, 4));
  // The canvas picture, which an export renders afresh, never holds the line.
  EXPECT_TRUE(CanvasShowsDesign());
  EXPECT_EQ(picMain()->surface.image.pixel(vertical), ToRgb(kGridColor));
  MirrorMenu()->actions()[0]->trigger();
  EXPECT_EQ(shown(vertical), ToRgb(kGridColor));
}

TEST_F(RepeatCommands, MirrorDrawingThroughTheCanvas) {
  Start();
  MirrorMenu()->actions()[1]->trigger();
  ChooseColor(3);
  Click(2, 5);
  EXPECT_EQ(Cells(), (CellList{{2, 5}, {29, 5}}));
  // A dragged line previews mirrored, then stays mirrored.
  ChooseTool(kToolLine);
  Press(4, 10);
  Move(8, 10);
  EXPECT_EQ(picMain()->surface.image.pixel(Pixel(25), Pixel(10)), ToRgb(TestColor(0, 3)));
  EXPECT_EQ(s().CellMap[25][10], kPaperIndex);
  Release(8, 10);
  for (int x = 4; x <= 8; ++x) {
    EXPECT_EQ(s().CellMap[x][10], 3) << x;
    EXPECT_EQ(s().CellMap[31 - x][10], 3) << x;
  }
  EXPECT_TRUE(CanvasShowsDesign());
}

TEST_F(RepeatCommands, AStampHoveringWhenTheModeChangesPreviewsMirrored) {
  StartActive();
  ChooseTool(kToolBoxStamp);
  ChooseColor(3);
  // Cells of colour 3 the canvas shows in its right half.
  auto shown_right = [&] {
    int n = 0;
    for (int x = 16; x < 32; ++x)
      for (int y = 0; y < 32; ++y) n += Shown(x, y) == ToRgb(TestColor(0, 3));
    return n;
  };
  Move(6, 6);  // the stamp lies in the left half
  EXPECT_EQ(shown_right(), 0);
  Key(Qt::Key_M, Qt::ControlModifier);
  MovePixel(Pixel(6) + 1, Pixel(6));  // the same cell
  EXPECT_GT(shown_right(), 0);
  EXPECT_EQ(Count(3), 0);  // the design never held the preview
}

}  // namespace
