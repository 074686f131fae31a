#pragma once
// An undo history of whole snapshots, one state per step, oldest first,
// keeping at most kSteps steps back. Free of Qt; shared by both programs.

#include <cstddef>
#include <deque>
#include <utility>

template <typename State, std::size_t kSteps>
struct SnapshotHistory {
  std::deque<State> states;  // oldest first; states[at] is the one shown now
  std::size_t at = 0;
};

// Adds `state` as the step after the one shown when it differs from it: the
// steps ahead are dropped and, past kSteps steps back, the oldest. Returns
// whether a step was added. The history holds at least one state.
template <typename State, std::size_t kSteps>
bool AddSnapshot(SnapshotHistory<State, kSteps>& h, State state) {
  if (state == h.states[h.at]) return false;
  h.states.erase(h.states.begin() + static_cast<std::ptrdiff_t>(h.at + 1), h.states.end());
  h.states.push_back(std::move(state));
  if (h.states.size() > kSteps + 1) h.states.pop_front();
  h.at = h.states.size() - 1;
  return true;
}

// One step back or forward; false, and `at` stays, at either end.
template <typename State, std::size_t kSteps>
bool SnapshotBack(SnapshotHistory<State, kSteps>& h) {
  if (h.at == 0) return false;
  --h.at;
  return true;
}

template <typename State, std::size_t kSteps>
bool SnapshotForward(SnapshotHistory<State, kSteps>& h) {
  if (h.at + 1 >= h.states.size()) return false;
  ++h.at;
  return true;
}
