// The command menu entries both programs build their menus from.
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "tests/support/test_support.h"
#include "toolkit/command_menu.h"

namespace {

TEST(CommandMenu, AnEntrysKeysWorkInTheWholeWindowTheFirstShown) {
  QWidget window;
  auto* box = new QWidget(&window);
  box->setFocusPolicy(Qt::StrongFocus);
  QMenu menu(&window);
  int runs = 0;
  QAction* entry = AddMenuCommand(window, menu, "やり直す", KeysOf("Ctrl+Y", "Ctrl+Shift+Z"), [&runs] { ++runs; });
  EXPECT_EQ(menu.actions(), QList<QAction*>{entry});
  EXPECT_EQ(entry->text(), "やり直す");
  EXPECT_EQ(entry->shortcut(), QKeySequence("Ctrl+Y"));
  EXPECT_EQ(entry->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
  EXPECT_TRUE(entry->isShortcutVisibleInContextMenu());
  EXPECT_TRUE(window.actions().contains(entry));
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(runs, 2);
  entry->trigger();
  EXPECT_EQ(runs, 3);
}

TEST(CommandMenu, KeysOfSkipsTheKeysARowLacks) {
  EXPECT_TRUE(KeysOf(nullptr).isEmpty());
  EXPECT_EQ(KeysOf("]"), QList<QKeySequence>{QKeySequence(Qt::Key_BracketRight)});
  EXPECT_EQ(KeysOf("Return", "Enter"), (QList<QKeySequence>{QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}));
}

TEST(CommandMenu, F10PopsTheMenuUp) {
  QWidget window;
  int pops = 0;
  QAction* key = AddMenuKey(window, "openMenu", [&pops] { ++pops; });
  EXPECT_EQ(key->objectName(), "openMenu");
  EXPECT_EQ(WindowKeys(window), QStringList{"F10"});
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&window, Qt::Key_F10);
  EXPECT_EQ(pops, 1);
}

TEST(CommandMenuDeathTest, AnEntryWithoutAnActionStopsTheProgramWithItsText) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        QWidget window;
        QMenu menu(&window);
        AddMenuCommand(window, menu, "lost entry", KeysOf("Ctrl+K"), {});
      },
      "lost entry");
}

}  // namespace
