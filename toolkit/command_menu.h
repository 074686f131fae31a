#pragma once
// The command menus of both programs: each entry an action of the window with
// its text and keys, the keys active anywhere in the window and the first one
// shown beside the text; and F10, which pops the menu up.

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QString>
#include <QWidget>
#include <functional>

// The keys of a table row from their QKeySequence texts (UTF-8), each of them
// nullptr for none.
QList<QKeySequence> KeysOf(const char* key, const char* other_key = nullptr);

// Adds the entry `text` to `menu`, running `run`, with `keys` anywhere in
// `window`. An entry without an action is a fault of its table: the program
// stops with its text rather than show an entry that does nothing.
QAction* AddMenuCommand(QWidget& window, QMenu& menu, const QString& text, const QList<QKeySequence>& keys,
                        std::function<void()> run);

// F10 anywhere in `window` runs `pop_up`, as the menu bar key of most desktop
// programs does; the action is named `name`.
QAction* AddMenuKey(QWidget& window, const QString& name, std::function<void()> pop_up);
