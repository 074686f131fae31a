#include "toolkit/command_menu.h"

#include <QtGlobal>
#include <string_view>

namespace {

// clang-format off
constexpr struct {
  const char* name;
  int code;
} kNamedKeys[] = {
    {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up}, {"Down", Qt::Key_Down},
    {"Del", Qt::Key_Delete}, {"Delete", Qt::Key_Delete}, {"Ins", Qt::Key_Insert}, {"Insert", Qt::Key_Insert},
    {"Home", Qt::Key_Home}, {"End", Qt::Key_End}, {"PgUp", Qt::Key_PageUp}, {"PgDown", Qt::Key_PageDown},
    {"Esc", Qt::Key_Escape}, {"Tab", Qt::Key_Tab}, {"Backspace", Qt::Key_Backspace},
    {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space},
};
constexpr struct {
  const char* name;
  int modifier;
} kModifiers[] = {{"Ctrl", Qt::CTRL}, {"Shift", Qt::SHIFT}, {"Alt", Qt::ALT}, {"Meta", Qt::META}};
// clang-format on

// The key code of a key's name in a key text, 0 for one not known here.
int KeyCode(std::string_view name) {
  // A printable ASCII character is its own code, letters as capitals.
  if (name.size() == 1 && name[0] > ' ' && name[0] < 127) return QChar::toUpper(static_cast<char32_t>(name[0]));
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
    int n = 0;
    for (char c : name.substr(1)) n = c >= '0' && c <= '9' ? n * 10 + (c - '0') : -1000;
    if (n >= 1 && n <= 35 && name[1] != '0') return Qt::Key_F1 + n - 1;
  }
  for (const auto& k : kNamedKeys)
    if (name == k.name) return k.code;
  return 0;
}

// A key text as QKeySequence reads it, from its names alone where they are
// the common ones (modifiers "Ctrl+", "Shift+", "Alt+", "Meta+" before one
// key), which spares the program's start the parser's cost; others it parses.
QKeySequence KeyOf(const char* text) {
  std::string_view rest(text);
  int modifiers = 0;
  for (std::size_t plus; (plus = rest.find('+')) != std::string_view::npos && plus > 0 && plus + 1 < rest.size();) {
    const std::string_view name = rest.substr(0, plus);
    int modifier = 0;
    for (const auto& m : kModifiers)
      if (name == m.name) modifier = m.modifier;
    if (modifier == 0 || (modifiers & modifier) != 0) return QKeySequence(QString::fromUtf8(text));
    modifiers |= modifier;
    rest.remove_prefix(plus + 1);
  }
  const int code = KeyCode(rest);
  if (code == 0) return QKeySequence(QString::fromUtf8(text));
  return QKeySequence(modifiers | code);
}

}  // namespace

QList<QKeySequence> KeysOf(const char* key, const char* other_key) {
  QList<QKeySequence> keys;
  for (const char* k : {key, other_key})
    if (k) keys << KeyOf(k);
  return keys;
}

QAction* AddMenuCommand(QWidget& window, QMenu& menu, const QString& text, const QList<QKeySequence>& keys,
                        std::function<void()> run) {
  if (!run) qFatal("menu entry \"%s\" has no action", qUtf8Printable(text));
  // Made whole before the menu and the window take it: each change after
  // would be announced to both.
  auto* action = new QAction(text, &menu);
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  action->setShortcutVisibleInContextMenu(true);
  menu.addAction(action);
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
