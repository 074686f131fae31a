#pragma once
// The editor's document: the editor state, its undo history, the design's
// file and whether the design differs from it. Every change of the design
// enters here (canvas events, whole-design commands, loads, saves, the
// palette step), and here alone is decided what is one step of the history,
// what UndoMap takes and what the saved mark means. Free of Qt.

#include <array>
#include <functional>
#include <string>

#include "editor/document/history.h"
#include "editor/document/selection.h"
#include "editor/model/design_file.h"
#include "editor/model/editor_state.h"

struct Document {
  EditorState s;
  History history;      // the undo history of the design, and what was saved
  std::string path;     // the design's file, where "save" writes; empty: none yet (a save asks)
  Selection selection;  // the region tool's rectangle and floating cells
};

// What the window must bring up to date after a change, as bits.
using Shows = unsigned;
inline constexpr Shows kShowNothing = 0;
inline constexpr Shows kShowDesign = 1;      // render the design (DrawPic)
inline constexpr Shows kShowPalette = 2;     // the palette label and swatch colours
inline constexpr Shows kShowColor = 4;       // the chosen swatch
inline constexpr Shows kShowTool = 8;        // the chosen tool button
inline constexpr Shows kShowMirror = 16;     // the mirror mode's marks
inline constexpr Shows kShowSelection = 32;  // the selection's outline

// A new start: every design cell paper, palette 0, colour 0, the dot pen, no
// button held; the history starts here, counted as unchanged. The palettes
// (PalColor, PaletteCount) stay as loaded.
void StartDocument(Document& d);

// Floating cells are put down before any other change of the design, a save
// or a step through the history: one step of the history, UndoMap the design
// from before they were lifted or pasted.
Shows PutDown(Document& d);
// Before the design is written (a save, an export) or judged unsaved (on
// closing): floating cells are put down, as PutDown does, for they are part
// of the design shown. Every writer calls this first.
Shows PutDownBeforeWrite(Document& d);

// The design as the canvas shows it: the design cells with the floating
// cells laid over them. While nothing floats that is the design's own
// CellMap, no copy; else `laid`, which takes the design with them over it.
// The render, the tiled view, copy-as-picture and the exports all show this.
const CellStore& ShownDesign(const Document& d, CellStore& laid);

// Esc: floating cells go back (lifted ones to where they were, pasted ones
// away), then the selection goes.
Shows DropSelection(Document& d);

// A change of the whole design as one step of the history. A stroke still
// under way counts as a step of its own first; UndoMap takes the design from
// before the change, as a canvas press does; no step when the design (cells
// and palette number) did not change. Returns kShowPalette | kShowDesign.
Shows ChangeDesign(Document& d, const std::function<void(EditorState&)>& change);

// One step back or forward through the history (a stroke under way counts
// as a step first); floating cells are put down and the selection goes
// first. kShowNothing at either end when there was no selection.
Shows StepBack(Document& d);
Shows StepForward(Document& d);

// A design read whole from `path` replaces the one shown: one step of the
// history, so the design before it can come back; the design is then the
// one in its file. Floating cells are put down first and the selection goes.
Shows LoadDesign(Document& d, const Design& design, const std::string& path);
// The design was just written to `path`: it is the one in that file now.
void MarkSavedAs(Document& d, const std::string& path);
// Whether what a save would write, floating cells included, differs from
// the design's file; while there is no file, whether any cell of it differs
// from a new design's paper.
bool IsModified(const Document& d);
// The design's file name without its folder (UTF-8 as the file system has
// it); empty while the design has no file.
std::string FileName(const Document& d);

// The palette step: the next palette of the set (PaletteCount), as the
// palette label and its picture do. The palette number is stored with the
// design, so the step is one step of the history of its own (a stroke under
// way first counts as its own); UndoMap keeps the cells it holds.
Shows SwitchPalette(Document& d);

// The palette set read again (its folder changed): PalColor and PaletteCount
// take `colors` and `count` (0..16), the palettes from `count` on black, as
// at start-up. The palette number, the design, its history and the saved mark
// stay as they are: while the number lies beyond the set the design shows as
// a loaded design with such a number does (in black, the label "N / count"),
// and in its palette again once the set holds it. kShowPalette | kShowDesign
// when anything shown changed, else kShowNothing.
Shows ReloadPalettes(Document& d, const std::array<Palette, kPaletteSlots>& colors, Int16 count);

// A new design, or one imported from a picture: a change of the whole design
// (as ChangeDesign) that leaves the design without a file, so the next save
// asks for one; the selection goes, as at a load.
Shows NewDesign(Document& d);
Shows ImportDesign(Document& d, const DesignCells& cells);
// An import in palette `palette`: the cells and the palette number change
// as one step of the history.
Shows ImportDesign(Document& d, const DesignCells& cells, Int16 palette);
// The colour index every tool writes, 0..15 (other values are taken modulo 16).
Shows ChooseColor(Document& d, int index);
// The tool (PenMode) 0..18; the design renders, so a stamp's preview goes.
Shows ChooseTool(Document& d, Int16 tool);
// The mirror mode, kMirrorOff..kMirrorBoth (other values keep their low two
// bits); renders, so a preview drawn in the old mode goes.
Shows SetMirrorMode(Document& d, int mode);
// Seamless drawing on or off (a way of drawing, not part of the design);
// renders, so a preview drawn the other way goes.
Shows SetSeamless(Document& d, bool on);
