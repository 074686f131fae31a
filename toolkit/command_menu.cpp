#include "toolkit/command_menu.h"

#include <QtGlobal>

QList<QKeySequence> KeysOf(const char* key, const char* other_key) {
  QList<QKeySequence> keys;
  for (const char* k : {key, other_key})
    if (k) keys << QKeySequence(QString::fromUtf8(k));
  return keys;
}

QAction* AddMenuCommand(QWidget& window, QMenu& menu, const QString& text, const QList<QKeySequence>& keys,
                        std::function<void()> run) {
  if (!run) qFatal("menu entry \"%s\" has no action", qUtf8Printable(text));
  QAction* action = menu.addAction(text);
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  action->setShortcutVisibleInContextMenu(true);
  window.addAction(action);
  QObject::connect(action, &QAction::triggered, &window, [run = std::move(run)] { run(); });
  return action;
}

std::function<void()> RowAction(const char* name, bool in_table, std::function<void()> table_action,
                                std::function<void()> handler) {
  if (in_table && handler) qFatal("command \"%s\" has an action in the table and in the window", name);
  return in_table ? std::move(table_action) : std::move(handler);
}

QAction* AddMenuKey(QWidget& window, const QString& name, std::function<void()> pop_up) {
  auto* open_menu = new QAction(&window);
  open_menu->setObjectName(name);
  open_menu->setShortcut(QKeySequence(Qt::Key_F10));
  open_menu->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(open_menu, &QAction::triggered, &window, [pop_up = std::move(pop_up)] { pop_up(); });
  window.addAction(open_menu);
  return open_menu;
}
