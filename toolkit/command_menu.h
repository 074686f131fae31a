#pragma once
// The command menus of both programs, built from their command tables: each
// entry an action of the window with its text and keys, the keys active
// anywhere in the window and the first one shown beside the text; and F10,
// which pops the menu up.

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QString>
#include <QWidget>
#include <functional>
#include <span>

// The keys of a table row from their QKeySequence texts (UTF-8), each of them
// nullptr for none.
QList<QKeySequence> KeysOf(const char* key, const char* other_key = nullptr);

// Adds the entry `text` to `menu`, running `run`, with `keys` anywhere in
// `window`. An entry without an action is a fault of its table: the program
// stops with its text rather than show an entry that does nothing.
QAction* AddMenuCommand(QWidget& window, QMenu& menu, const QString& text, const QList<QKeySequence>& keys,
                        std::function<void()> run);

// What a row of a command table runs: its action in the table (`in_table`,
// run by `table_action`) or the window's `handler` for its id. A row with
// both is a fault of its table: the program stops with the row's text.
std::function<void()> RowAction(const char* name, bool in_table, std::function<void()> table_action,
                                std::function<void()> handler);

// Adds the rows of a command table (CommandRow) to `menu`: an entry for each
// row, named by its text of the context "Command" translated,
// running `action(row)`, or a submenu that `fill(row.submenu, submenu)`
// fills; a line after the rows that ask for one.
template <typename Row, typename Action, typename Fill>
void AddTableRows(QWidget& window, QMenu& menu, std::span<const Row> rows, const Action& action, const Fill& fill) {
  for (const Row& row : rows) {
    if (row.submenu == decltype(row.submenu){})
      AddMenuCommand(window, menu, QCoreApplication::translate("Command", row.name), KeysOf(row.key, row.other_key),
                     action(row));
    else
      fill(row.submenu, *menu.addMenu(QCoreApplication::translate("Command", row.name)));
    if (row.separator_after) menu.addSeparator();
  }
}

// F10 anywhere in `window` runs `pop_up`, as the menu bar key of most desktop
// programs does; the action is named `name`.
QAction* AddMenuKey(QWidget& window, const QString& name, std::function<void()> pop_up);
