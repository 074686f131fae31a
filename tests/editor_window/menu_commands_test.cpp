// The editor's keys, its command menu and the question before unsaved work
// is lost, on the real window.
#include <QAction>
#include <QMenu>
#include <functional>

#include "editor/canvas/tool_buttons.h"
#include "editor/canvas/tools.h"
#include "editor/model/design_file.h"
#include "editor/window/file_commands.h"
#include "tests/editor_window/window_fixture.h"
#include "tests/support/tool_numbers.h"

namespace {

class Commands : public EditorWindowTest {
 protected:
  void Key(const QKeySequence& key) {
    const QKeyCombination k = key[0];
    QTest::keyClick(window.get(), k.key(), k.keyboardModifiers());
  }
  void Dot(int x, int y, int color) {
    ChooseTool(kToolDotPen);
    ChooseColor(color);
    Click(x, y);
  }
  // The commands of the menu and its submenus with their keys, "text\tkey";
  // the recent files are files, not commands, and have no keys.
  QStringList MenuEntries(const QMenu& menu) {
    QStringList entries;
    for (QAction* a : menu.actions()) {
      if (a->isSeparator() || (a->menu() && a->menu()->objectName() == "mnuRecent")) continue;
      if (a->menu())
        entries += MenuEntries(*a->menu());
      else
        entries << a->text() + "\t" + a->shortcut().toString();
    }
    return entries;
  }
};

TEST_F(Commands, UndoAndRedoKeysWalkTheHistory) {
  StartActive();
  Dot(1, 1, 3);
  Dot(2, 2, 4);
  Key(QKeySequence("Ctrl+Z"));
  EXPECT_EQ(s().CellMap[2][2], kPaperIndex);
  EXPECT_EQ(s().CellMap[1][1], 3);
  EXPECT_TRUE(CanvasShowsDesign());
  Key(QKeySequence("Ctrl+Z"));
  EXPECT_EQ(s().CellMap[1][1], kPaperIndex);
  Key(QKeySequence("Ctrl+Y"));
  EXPECT_EQ(s().CellMap[1][1], 3);
  Key(QKeySequence("Ctrl+Shift+Z"));
  EXPECT_EQ(s().CellMap[2][2], 4);
  EXPECT_TRUE(CanvasShowsDesign());

  // After a step back the undo tool toggles that step.
  Key(QKeySequence("Ctrl+Z"));
  ChooseTool(kToolUndo);
  Click(0, 0);
  EXPECT_EQ(s().CellMap[2][2], 4);
}

TEST_F(Commands, ACommandKeyWhileAStrokeIsHeldKeepsTheStrokeAStepOfItsOwn) {
  StartActive();
  ChooseTool(kToolDotPen);
  ChooseColor(3);
  Press(1, 1);
  Move(2, 1);
  Key(QKeySequence("Ctrl+Right"));  // the button still held
  EXPECT_EQ(s().CellMap[2][1], 3);
  EXPECT_EQ(s().CellMap[3][1], 3);
  EXPECT_EQ(s().CellMap[1][1], kPaperIndex);
  EXPECT_TRUE(CanvasShowsDesign());
  Release(2, 1);
  Key(QKeySequence("Ctrl+Z"));  // the shift alone goes
  EXPECT_EQ(s().CellMap[1][1], 3);
  EXPECT_EQ(s().CellMap[2][1], 3);
  EXPECT_EQ(s().CellMap[3][1], kPaperIndex);
  Key(QKeySequence("Ctrl+Z"));  // then the stroke
  EXPECT_EQ(Count(kPaperIndex), 32 * 32);
}

TEST_F(Commands, NewDesignAndLoadAreUndoable) {
  StartActive();
  Dot(5, 5, 2);
  Key(QKeySequence("Ctrl+N"));
  EXPECT_EQ(Count(kPaperIndex), 1024);
  EXPECT_TRUE(CanvasShowsDesign());
  Key(QKeySequence("Ctrl+Z"));
  EXPECT_EQ(s().CellMap[5][5], 2);

  EditorState file = s();
  NewDesign(file.CellMap);
  file.CellMap[9][9] = 7;
  file.NowPalette = 2;
  const QString path = folder.filePath("other.tsm");
  ASSERT_TRUE(WriteAll(path, QByteArray::fromStdString(DesignFileText(file))));
  dialog.answers = {path};
  Key(QKeySequence("Ctrl+O"));
  EXPECT_EQ(s().CellMap[9][9], 7);
  EXPECT_EQ(lblPalette()->text(), "3 / 3");
  Key(QKeySequence("Ctrl+Z"));  // the design and palette from before the load
  EXPECT_EQ(s().CellMap[9][9], kPaperIndex);
  EXPECT_EQ(s().CellMap[5][5], 2);
  EXPECT_EQ(s().NowPalette, 0);
  EXPECT_EQ(lblPalette()->text(), "1 / 3");
  EXPECT_TRUE(CanvasShowsDesign());
}

TEST_F(Commands, SaveKeysAskOnlyWhenThereIsNoFileYet) {
  StartActive();
  Dot(3, 3, 1);
  const QString path = folder.filePath("first.tsm");
  dialog.answers = {path};
  Key(QKeySequence("Ctrl+S"));  // no file yet: asks
  ASSERT_EQ(dialog.calls.size(), 1u);
  EXPECT_EQ(ReadAll(path).toStdString(), DesignFileText(s()));
  Dot(4, 4, 2);
  Key(QKeySequence("Ctrl+S"));  // saves there without asking
  EXPECT_EQ(dialog.calls.size(), 1u);
  EXPECT_EQ(ReadAll(path).toStdString(), DesignFileText(s()));

  const QString other = folder.filePath("second.tsm");
  dialog.answers = {other};
  Key(QKeySequence("Ctrl+Shift+S"));  // always asks
  EXPECT_EQ(dialog.calls.size(), 2u);
  EXPECT_EQ(ReadAll(other).toStdString(), DesignFileText(s()));
  dialog.answers = {folder.filePath("third.bmp")};
  Key(QKeySequence("Ctrl+E"));
  EXPECT_EQ(dialog.calls.back().filter, kBmpFilter);
  EXPECT_EQ(QImage(folder.filePath("third.bmp")).size(), QSize(290, 290));
}

TEST_F(Commands, KeysChooseToolsAndStepTheColour) {
  StartActive();
  for (std::size_t i = 0; i < kTools.size(); ++i) {
    Key(QKeySequence(QString::fromUtf8(kToolButtons[i].key)));
    EXPECT_EQ(s().PenMode, static_cast<Int16>(i)) << kToolButtons[i].key;
    EXPECT_EQ(picPen(i)->border, 1);
    EXPECT_TRUE(picPen(i)->toolTip().endsWith(QString("(%1)").arg(kToolButtons[i].key)));
  }
  Key(QKeySequence("["));
  EXPECT_EQ(s().PenColor, 15);
  EXPECT_EQ(picPalette(15)->border, 1);
  Key(QKeySequence("]"));
  Key(QKeySequence("]"));
  EXPECT_EQ(s().PenColor, 1);
}

TEST_F(Commands, TheThumbnailsMenuListsEveryCommandWithItsKey) {
  StartActive();
  QTest::mouseClick(picSmall(), Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
  ASSERT_TRUE(QTest::qWaitFor([&] { return mnuCommands()->isVisible(); }));
  const QStringList entries = MenuEntries(*mnuCommands());
  for (const char* expected : {"取り消し\tCtrl+Z", "やり直し\tCtrl+Shift+Z", "新しいデザイン\tCtrl+N",
                               "データ読込…\tCtrl+O", "データ保存\tCtrl+S", "名前を付けてデータ保存…\tCtrl+Shift+S",
                               "BMP保存…\tCtrl+E", "ドットペン\t1", "塗りつぶし四角形\tShift+B", "元に戻す\tU"})
    EXPECT_TRUE(entries.contains(QString::fromUtf8(expected))) << expected;
  for (const QString& e : entries) EXPECT_FALSE(e.endsWith('\t')) << e.toStdString() << " has no key";
  mnuCommands()->close();
  // A secondary click anywhere else keeps its own meaning: on the canvas it picks a colour.
  Press(0, 0, Qt::RightButton);
  Release(0, 0, Qt::RightButton);
  EXPECT_FALSE(mnuCommands()->isVisible());
  EXPECT_EQ(s().PenColor, kPaperIndex);
}

// Every row of both command tables is in the menu, an entry with its keys
// working in the whole window or a submenu; the window was built, so every
// entry has its action. No key of the window is taken twice.
TEST_F(Commands, EveryRowOfTheTablesIsInTheMenuAndNoKeyIsTakenTwice) {
  Start();
  std::function<QAction*(const QMenu&, const QString&)> entry = [&](const QMenu& menu, const QString& text) {
    for (QAction* a : menu.actions()) {
      if (a->text() == text) return a;
      if (a->menu())
        if (QAction* inner = entry(*a->menu(), text)) return inner;
    }
    return static_cast<QAction*>(nullptr);
  };
  for (const auto table : {::Commands(), SelectionCommands()}) {
    for (const Command& c : table) {
      SCOPED_TRACE(c.name);
      QAction* a = entry(*mnuCommands(), QString::fromUtf8(c.name));
      ASSERT_NE(a, nullptr);
      EXPECT_EQ(a->menu() != nullptr, c.submenu != Submenu::kNone);
      if (a->menu()) continue;
      QList<QKeySequence> keys;
      for (const char* key : {c.key, c.other_key})
        if (key) keys << QKeySequence(QString::fromUtf8(key));
      EXPECT_EQ(a->shortcuts(), keys);
      EXPECT_EQ(a->shortcutContext(), Qt::WindowShortcut);
      EXPECT_TRUE(window->actions().contains(a));
    }
  }
  QStringList keys = WindowKeys(*window);
  EXPECT_EQ(keys.removeDuplicates(), 0) << keys.join(' ').toStdString();
  EXPECT_TRUE(keys.contains("F10"));
  EXPECT_TRUE(keys.contains("Alt+3"));
  EXPECT_TRUE(keys.contains("Shift+E"));
}

TEST_F(Commands, F10OpensTheMenuAndTheThumbnailSaysWhere) {
  StartActive();
  EXPECT_TRUE(picSmall()->toolTip().startsWith("右クリック、F10 またはメニューキーでコマンドメニューを開きます。\n"));
  QTest::keyClick(window.get(), Qt::Key_F10);
  ASSERT_TRUE(QTest::qWaitFor([&] { return mnuCommands()->isVisible(); }));
  mnuCommands()->close();
}

// Each palette step is a step of the history of its own.
TEST_F(Commands, UndoTakesBackAPaletteStepAndNothingElse) {
  StartActive();
  Dot(1, 1, 3);
  Key(QKeySequence("P"));
  Dot(2, 2, 4);
  EXPECT_EQ(lblPalette()->text(), "2 / 3");
  Key(QKeySequence("Ctrl+Z"));
  EXPECT_EQ(s().CellMap[2][2], kPaperIndex);
  EXPECT_EQ(lblPalette()->text(), "2 / 3");
  Key(QKeySequence("Ctrl+Z"));  // the palette step alone
  EXPECT_EQ(lblPalette()->text(), "1 / 3");
  EXPECT_EQ(s().CellMap[1][1], 3);
  EXPECT_EQ(picPalette(3)->backColor, TestColor(0, 3));
  EXPECT_TRUE(CanvasShowsDesign());
  Key(QKeySequence("Ctrl+Y"));
  EXPECT_EQ(lblPalette()->text(), "2 / 3");
  EXPECT_EQ(s().CellMap[1][1], 3);
  EXPECT_EQ(s().CellMap[2][2], kPaperIndex);

  // A fill, then P: one Ctrl+Z takes the palette back and leaves the fill.
  ChooseTool(kToolFill);
  ChooseColor(6);
  Click(20, 20);
  Key(QKeySequence("P"));
  Key(QKeySequence("Ctrl+Z"));
  EXPECT_EQ(lblPalette()->text(), "2 / 3");
  EXPECT_EQ(s().CellMap[20][20], 6);
}

TEST_F(Commands, APaletteStepMakesTheDesignModified) {
  StartActive();
  const QString path = folder.filePath("p.tsm");
  dialog.answers = {path};
  Key(QKeySequence("Ctrl+S"));
  ASSERT_FALSE(window->isWindowModified());
  Key(QKeySequence("P"));
  EXPECT_TRUE(window->isWindowModified());
  Key(QKeySequence("Ctrl+Z"));
  EXPECT_FALSE(window->isWindowModified());
}

TEST_F(Commands, ClosingWithUnsavedWorkAsks) {
  StartActive();
  EXPECT_TRUE(window->close());  // nothing changed: no question
  StartActive();
  Dot(6, 6, 5);
  Key(QKeySequence("Ctrl+Z"));  // back at the start: unchanged again
  EXPECT_TRUE(window->close());

  StartActive();
  Dot(6, 6, 5);
  auto answered = AnswerSaveQuestion("cancel");
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(*answered);
  EXPECT_TRUE(window->isVisible());

  answered = AnswerSaveQuestion("save");  // save, but the dialog is cancelled: stays open
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(*answered);

  const QString path = folder.filePath("kept.tsm");
  dialog.answers = {path};
  answered = AnswerSaveQuestion("save");
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(*answered);
  EXPECT_EQ(ReadAll(path).toStdString(), DesignFileText(s()));

  StartActive();
  Dot(7, 7, 5);
  answered = AnswerSaveQuestion("discard");
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(*answered);
}

}  // namespace
