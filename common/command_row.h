#pragma once
// A row of a program's command table, in the order of its menu: the entry's
// text, its keys and its action on the program's core, or the submenu it
// opens. Both programs build their menus and shortcuts from such tables.
// Free of Qt.

template <typename Id, typename Core, typename Result, typename SubmenuKind>
struct CommandRow {
  Id id;
  const char* name;       // UTF-8, the menu's text
  const char* key;        // a QKeySequence text; nullptr for a submenu
  const char* other_key;  // a second key, or nullptr
  Result (*run)(Core&);   // the action; nullptr: the window carries it out or fills the submenu
  bool separator_after;   // the menu draws a line after this entry
  SubmenuKind submenu;    // what the row holds when it is a submenu; SubmenuKind{} (kNone): an entry
};
