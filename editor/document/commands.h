#pragma once
// The editor's commands in the order of its menu: each one's name, keys and
// action on the document. The window builds the menu and its shortcuts from
// this table, as it builds the tool buttons from the tool table; a command
// that needs a dialog or a window of its own has no action here and is
// carried out by the window, and a submenu row says what the submenu holds.

#include <span>

#include "common/command_row.h"
#include "editor/document/document.h"

enum class CommandId {
  kUndo,
  kRedo,
  kNewDesign,
  kOpenDesign,
  kRecentMenu,  // the submenu of the designs last loaded or saved
  kSaveDesign,
  kSaveDesignAs,
  kExportBmp,
  kNextColor,
  kPreviousColor,
  kSwitchPalette,
  kToolMenu,  // the submenu of the tools, one entry per tool with its key
  kTiledView,
  kShiftRight,
  kShiftLeft,
  kShiftUp,
  kShiftDown,
  kFlipHorizontal,
  kFlipVertical,
  kTurnRight,
  kTurnLeft,
  kMirrorStep,
  kMirrorMenu,  // the submenu of the mirror modes, one checkable entry per mode
  kSeamless,    // seamless drawing on or off, a checkable entry
  kImportPicture,
  kExportPng,
  kSelectionMenu,  // the submenu of the region tool's commands (SelectionCommands)
  // The region tool and the clipboard.
  kRegionTool,
  kSelectAll,
  kDropSelection,
  kPutDown,
  kDeleteSelection,
  kCopy,
  kCut,
  kPaste,
  kCopyPicture,
  kMoveRight,
  kMoveLeft,
  kMoveUp,
  kMoveDown,
  kMoveRight8,
  kMoveLeft8,
  kMoveUp8,
  kMoveDown8,
};

// What a submenu row of the table holds; the window fills each kind from a
// table of its own.
enum class Submenu {
  kNone,       // an entry, no submenu
  kRecent,     // the designs last loaded or saved
  kTools,      // the tool table, one entry per tool with its key
  kMirror,     // the mirror modes, one checkable entry per mode
  kSelection,  // the rows of SelectionCommands
};

using Command = CommandRow<CommandId, Document, Shows, Submenu>;

// Every command of the menu, in menu order, and those of its selection submenu.
std::span<const Command> Commands();
std::span<const Command> SelectionCommands();

// The mirror mode entries' keys: Alt+0 (off) .. Alt+3 (both axes).
const char* MirrorModeKey(Int16 mode);
