#pragma once
// The palette maker's commands in the order of its menu: each one's name,
// keys and action on the palette maker. The window builds the menu and its
// shortcuts from this table; a command that needs a dialog has no action
// here and is carried out by the window, and a submenu row says what the
// submenu holds.

#include <span>

#include "common/command_row.h"
#include "palettemaker/palette_maker.h"

enum class PaletteCommandId {
  kUndo,
  kRedo,
  kPictureColors,
  kKnownPalettes,  // the submenu of the well-known palettes
  kOpen,
  kRecent,  // the submenu of the palettes last opened or saved
  kSave,
};

// What a submenu row of the table holds; the window fills each kind.
enum class PaletteSubmenu {
  kNone,           // an entry, no submenu
  kKnownPalettes,  // kKnownPalettes, one entry per palette with its key
  kRecent,         // the palettes last opened or saved
};

using PaletteCommand = CommandRow<PaletteCommandId, PaletteMaker, void, PaletteSubmenu>;

// Every command of the menu, in menu order.
std::span<const PaletteCommand> PaletteCommands();

// The well-known palettes' keys, in the order of kKnownPalettes: Ctrl+1 .. Ctrl+5.
const char* KnownPaletteKey(int index);
