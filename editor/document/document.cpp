#include "editor/document/document.h"

#include <algorithm>
#include <filesystem>

#include "editor/canvas/mirror.h"
#include "editor/model/palette_set.h"

void StartDocument(Document& d) {
  EditorState& s = d.s;
  NewDesign(s.CellMap);
  s.NowPalette = 0;
  s.PenColor = 0;
  s.PenDown = false;
  s.PenMode = 0;
  StartHistory(d.history, s);
  d.path.clear();
}

Shows PutDown(Document& d) {
  Selection& sel = d.selection;
  if (!sel.floating) return kShowNothing;
  PutBlock(d.s.CellMap, sel.block, sel.x, sel.y);
  sel.floating = false;
  sel.pasted = false;
  sel.drag = SelectionDrag::kNone;
  if (RecordStep(d.history, d.s)) d.s.UndoMap = sel.before;
  return kShowDesign | kShowSelection;
}

Shows PutDownBeforeWrite(Document& d) { return PutDown(d); }

const CellStore& ShownDesign(const Document& d, CellStore& laid) {
  const Selection& sel = d.selection;
  if (!sel.floating) return d.s.CellMap;
  laid = d.s.CellMap;
  PutBlock(laid, sel.block, sel.x, sel.y);
  return laid;
}

Shows DropSelection(Document& d) {
  Selection& sel = d.selection;
  if (sel.floating && !sel.pasted) CopyDesign(sel.before, d.s.CellMap);
  const bool shown = sel.selected || sel.floating;
  sel.floating = false;
  sel.selected = false;
  sel.drag = SelectionDrag::kNone;
  return shown ? kShowDesign | kShowSelection : kShowNothing;
}

Shows ChangeDesign(Document& d, const std::function<void(EditorState&)>& change) {
  PutDown(d);
  RecordStep(d.history, d.s);
  DesignCells before;
  CopyDesign(d.s.CellMap, before);
  change(d.s);
  if (RecordStep(d.history, d.s)) d.s.UndoMap = before;
  return kShowPalette | kShowDesign;
}

namespace {

// Floating cells are put down and the selection goes; what that changed
// shows too (the outline included).
Shows EndSelection(Document& d) { return PutDown(d) | DropSelection(d); }

Shows Step(Document& d, bool (*step)(History&, EditorState&)) {
  const Shows ended = EndSelection(d);
  RecordStep(d.history, d.s);
  return ended | (step(d.history, d.s) ? kShowPalette | kShowDesign : kShowNothing);
}

}  // namespace

Shows StepBack(Document& d) { return Step(d, StepBack); }

Shows StepForward(Document& d) { return Step(d, StepForward); }

Shows LoadDesign(Document& d, const Design& design, const std::string& path) {
  const Shows ended = EndSelection(d);
  RecordStep(d.history, d.s);
  ApplyDesign(d.s, design);
  RecordStep(d.history, d.s);
  MarkSavedAs(d, path);
  return ended | kShowPalette | kShowDesign;
}

void MarkSavedAs(Document& d, const std::string& path) {
  PutDown(d);
  RecordStep(d.history, d.s);
  MarkSaved(d.history, d.s);
  d.path = path;
}

bool IsModified(const Document& d) {
  CellStore laid;
  const CellStore& shown = ShownDesign(d, laid);
  if (d.path.empty()) {
    for (int x = 0; x < kDesignSize; ++x)
      for (int y = 0; y < kDesignSize; ++y)
        if (Cell(shown, x, y) != kPaperIndex) return true;
    return false;
  }
  DesignState design;
  CopyDesign(shown, design.cells);
  design.palette = d.s.NowPalette;
  return IsModified(d.history, design);
}

std::string FileName(const Document& d) { return std::filesystem::path(d.path).filename().string(); }

Shows SwitchPalette(Document& d) {
  PutDown(d);
  RecordStep(d.history, d.s);
  d.s.NowPalette = NextPalette(d.s.NowPalette, d.s.PaletteCount);
  RecordStep(d.history, d.s);
  return kShowPalette | kShowDesign;
}

// A new or imported design replaces the whole one: the selection goes, as
// at a load.
Shows NewDesign(Document& d) {
  Shows shows = EndSelection(d);
  shows |= ChangeDesign(d, [](EditorState& s) { NewDesign(s.CellMap); });
  d.path.clear();
  return shows;
}

Shows ImportDesign(Document& d, const DesignCells& cells) {
  Shows shows = EndSelection(d);
  shows |= ChangeDesign(d, [&cells](EditorState& s) { CopyDesign(cells, s.CellMap); });
  d.path.clear();
  return shows;
}

Shows ImportDesign(Document& d, const DesignCells& cells, Int16 palette) {
  Shows shows = EndSelection(d);
  shows |= ChangeDesign(d, [&cells, palette](EditorState& s) {
    CopyDesign(cells, s.CellMap);
    s.NowPalette = palette;
  });
  d.path.clear();
  return shows;
}

Shows ReloadPalettes(Document& d, const std::array<Palette, kPaletteSlots>& colors, Int16 count) {
  EditorState& s = d.s;
  count = std::clamp<Int16>(count, 0, kPaletteSlots);
  // The palettes beyond the set are black, as at start-up; NowPalette is the
  // design's own and stays, so a set that shrinks for a moment loses nothing.
  std::array<Palette, kPaletteSlots> set = colors;
  for (int n = count; n < kPaletteSlots; ++n) At(set, n).fill(0);
  if (set == s.PalColor && count == s.PaletteCount) return kShowNothing;
  s.PalColor = set;
  s.PaletteCount = count;
  return kShowPalette | kShowDesign;
}

Shows ChooseColor(Document& d, int index) {
  d.s.PenColor = static_cast<Int16>(((index % kPaletteSize) + kPaletteSize) % kPaletteSize);
  return kShowColor;
}

Shows ChooseTool(Document& d, Int16 tool) {
  const Shows shows = PutDown(d) | DropSelection(d);
  d.selection.tool = false;
  d.s.PenMode = tool;
  return shows | kShowTool | kShowDesign | kShowSelection;
}

Shows SetMirrorMode(Document& d, int mode) {
  d.s.MirrorMode = static_cast<Int16>(mode & 3);
  return kShowMirror | kShowDesign;
}

Shows SetSeamless(Document& d, bool on) {
  d.s.Seamless = on;
  return kShowMirror | kShowDesign;
}
