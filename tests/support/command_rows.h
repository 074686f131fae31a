#pragma once
// The rows of the editor's command table by id, for tests that run or name a
// command.

#include <gtest/gtest.h>

#include "editor/document/commands.h"

// The row of `id` in Commands() or SelectionCommands(); the test fails when there is none.
inline const Command& CommandOf(CommandId id) {
  for (const auto table : {Commands(), SelectionCommands()})
    for (const Command& c : table)
      if (c.id == id) return c;
  ADD_FAILURE() << "no row for command " << static_cast<int>(id);
  return Commands().front();
}
