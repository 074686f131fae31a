#pragma once
// The undo history: the designs (cells and palette number) the editor has
// held, one step per change, and which of them was last saved or loaded.

#include <cstddef>
#include <optional>

#include "common/snapshot_history.h"
#include "editor/model/editor_state.h"

inline constexpr std::size_t kHistorySteps = 1000;  // steps back; each state is about 2 KB

struct DesignState {
  DesignCells cells{};
  Int16 palette = 0;
  bool operator==(const DesignState&) const = default;
};

// states[at] is the design shown now; empty until the history starts.
struct History : SnapshotHistory<DesignState, kHistorySteps> {
  std::optional<DesignState> saved;  // the design last saved or loaded; none before the first
};

DesignState CurrentDesign(const EditorState& s);

// Starts the history at the state's design, which counts as unchanged.
void StartHistory(History& h, const EditorState& s);

// Records the state's design as a new step when it differs from the
// history's current one: the steps ahead are dropped and, past
// kHistorySteps, the oldest. Returns whether a step was added.
bool RecordStep(History& h, const EditorState& s);

// One step back or forward: the state takes that step's cells and palette,
// and UndoMap the cells from before, so the undo tool then toggles this
// step. Return false (and change nothing) at either end of the history.
bool StepBack(History& h, EditorState& s);
bool StepForward(History& h, EditorState& s);

// The design is now the one in its file.
void MarkSaved(History& h, const EditorState& s);
// Whether the design differs from the one last saved or loaded.
bool IsModified(const History& h, const EditorState& s);
// Whether `design` differs from the one last saved or loaded.
bool IsModified(const History& h, const DesignState& design);
