#include "editor/document/history.h"

namespace {

void Restore(const History& h, EditorState& s) {
  CopyDesign(s.CellMap, s.UndoMap);
  CopyDesign(h.states[h.at].cells, s.CellMap);
  s.NowPalette = h.states[h.at].palette;
}

}  // namespace

DesignState CurrentDesign(const EditorState& s) {
  DesignState d;
  CopyDesign(s.CellMap, d.cells);
  d.palette = s.NowPalette;
  return d;
}

void StartHistory(History& h, const EditorState& s) {
  h.states.assign(1, CurrentDesign(s));
  h.at = 0;
  h.saved = h.states.front();
}

bool RecordStep(History& h, const EditorState& s) {
  if (h.states.empty()) return false;  // not started yet
  return AddSnapshot(h, CurrentDesign(s));
}

bool StepBack(History& h, EditorState& s) {
  if (!SnapshotBack(h)) return false;
  Restore(h, s);
  return true;
}

bool StepForward(History& h, EditorState& s) {
  if (!SnapshotForward(h)) return false;
  Restore(h, s);
  return true;
}

void MarkSaved(History& h, const EditorState& s) { h.saved = CurrentDesign(s); }

bool IsModified(const History& h, const EditorState& s) { return IsModified(h, CurrentDesign(s)); }

bool IsModified(const History& h, const DesignState& design) { return !h.saved || *h.saved != design; }
