// The command menu entries both programs build their menus from.
#include <gtest/gtest.h>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <functional>
#include <span>
#include <vector>

#include "common/command_row.h"
#include "tests/support/test_support.h"
#include "toolkit/command_menu.h"

namespace {

// The entry is checked first as data on its action, then by key presses in a live window. The keys
// go to a child widget that holds the focus, so the count rises only if the shortcuts reach past
// that widget to the window's entry.
TEST(CommandMenu, AnEntrysKeysWorkInTheWholeWindowTheFirstShown) {
  QWidget window;
  auto* box = new QWidget(&window);
  box->setFocusPolicy(Qt::StrongFocus);
  QMenu menu(&window);
  int runs = 0;
  QAction* entry = AddMenuCommand(window, menu, "やり直す", KeysOf("Ctrl+Y", "Ctrl+Shift+Z"), [&runs] { ++runs; });
  EXPECT_EQ(menu.actions(), QList<QAction*>{entry});
  EXPECT_EQ(entry->text(), "やり直す");
  // shortcut() gives the first key of the list, so the order of the arguments to KeysOf decides
  // which key it is.
  EXPECT_EQ(entry->shortcut(), QKeySequence("Ctrl+Y"));
  EXPECT_EQ(entry->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
  EXPECT_TRUE(entry->isShortcutVisibleInContextMenu());
  EXPECT_TRUE(window.actions().contains(entry));
  window.show();
  window.activateWindow();
  // Qt matches a window shortcut only while its window is active, so the presses below would do
  // nothing if they were sent earlier.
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
  // Return and Enter are two keys to Qt, the main one and the one on the keypad, so a row that
  // wants both has to name both.
  EXPECT_EQ(KeysOf("Return", "Enter"),
            (QList<QKeySequence>{QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}));
}

// The keys come out as Qt's parser reads their texts, the common names and
// the others alike.
TEST(CommandMenu, KeysOfReadsTheTextsAsQtDoes) {
  // The list mixes plain keys with corner cases of the parser: F0 and F36 lie outside Qt's F1 to
  // F35, the second plus in Ctrl++ is the key itself, and the text with a comma is one sequence of
  // two chords.
  for (const char* text : {"Ctrl+Z",
                           "Ctrl+Shift+Z",
                           "Ctrl+Shift+E",
                           "Alt+0",
                           "Shift+H",
                           "Ctrl+1",
                           "Ctrl+Left",
                           "Shift+Down",
                           "Del",
                           "Esc",
                           "F10",
                           "F1",
                           "F35",
                           "F36",
                           "F0",
                           "F01",
                           "M",
                           "m",
                           "[",
                           "]",
                           "+",
                           "-",
                           "=",
                           "Ctrl++",
                           "Ctrl+-",
                           "Meta+X",
                           "Alt+Shift+Home",
                           "PgUp",
                           "PgDown",
                           "Insert",
                           "Space",
                           "Backspace",
                           "Tab",
                           "Return",
                           "Enter",
                           "ctrl+z",
                           "Shift+Shift+A",
                           "Ctrl+",
                           "Ctrl+Ä",
                           "Ctrl+Print",
                           "Ctrl+Z, Ctrl+Y",
                           "緑",
                           ""}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(KeysOf(text), QList<QKeySequence>{QKeySequence(QString::fromUtf8(text))});
  }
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

// A table of two entries and a submenu, as both programs' tables are.
enum class RowId { kTable, kWindow, kMore };
enum class RowSubmenu { kNone, kMore };
struct Core {
  int runs = 0;
};
using Row = CommandRow<RowId, Core, void, RowSubmenu>;
// One row for each way of acting: through the table's function, through the window and through a
// submenu. Only the first row holds true, and the test below finds a separator right behind its
// entry.
constexpr Row kRows[] = {
    {RowId::kTable, "表の動作", "Ctrl+1", nullptr, [](Core& core) { ++core.runs; }, true, RowSubmenu::kNone},
    {RowId::kWindow, "窓の動作", "Ctrl+2", "Ctrl+3", nullptr, false, RowSubmenu::kNone},
    {RowId::kMore, "その他", nullptr, nullptr, nullptr, false, RowSubmenu::kMore},
};

TEST(CommandMenu, TableRowsBecomeEntriesSubmenusAndSeparators) {
  QWidget window;
  QMenu menu(&window);
  Core core;
  int window_runs = 0;
  std::vector<RowSubmenu> filled;
  AddTableRows(
      window, menu, std::span<const Row>(kRows),
      [&](const Row& row) {
        // The flag tells RowAction whether the table has an action. The closure is made even for a
        // row whose run is null, so it must not be called when the flag is false. It holds core by
        // reference, so core must be alive whenever the entry is triggered.
        return RowAction(
            row.name, row.run != nullptr, [&core, run = row.run] { run(core); },
            row.id == RowId::kWindow ? std::function<void()>([&] { ++window_runs; }) : nullptr);
      },
      [&](RowSubmenu kind, QMenu& submenu) {
        filled.push_back(kind);
        submenu.addAction("中身");
      });
  const QList<QAction*> entries = menu.actions();
  // Three rows give four actions, as the separator between the first two entries counts as one.
  ASSERT_EQ(entries.size(), 4);
  EXPECT_EQ(entries[0]->text(), "表の動作");
  EXPECT_TRUE(entries[1]->isSeparator());
  EXPECT_EQ(entries[2]->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+2"), QKeySequence("Ctrl+3")}));
  ASSERT_NE(entries[3]->menu(), nullptr);
  EXPECT_EQ(entries[3]->text(), "その他");
  EXPECT_EQ(filled, std::vector<RowSubmenu>{RowSubmenu::kMore});
  entries[0]->trigger();
  entries[2]->trigger();
  EXPECT_EQ(core.runs, 1);
  EXPECT_EQ(window_runs, 1);
}

TEST(CommandMenuDeathTest, ARowWithAnActionInTheTableAndInTheWindowStopsTheProgram) {
  // The threadsafe style starts the test program again for the death check instead of going on
  // from a bare fork, which matters where threads may already run.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(RowAction(
                   "twice done", true, [] {}, [] {}),
               "twice done");
}

TEST(CommandMenuDeathTest, AnEntryWithoutAnActionStopsTheProgramWithItsText) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The window and the menu are made inside the statement, so they live only in the child process
  // that is meant to die. The parent just matches the child's error output against the entry's
  // text.
  EXPECT_DEATH(
      {
        QWidget window;
        QMenu menu(&window);
        AddMenuCommand(window, menu, "lost entry", KeysOf("Ctrl+K"), {});
      },
      "lost entry");
}

}  // namespace
