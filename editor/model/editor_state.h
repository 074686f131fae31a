#pragma once
// The editor's whole state: one design, its palettes and the tool state.
// Owned by the editor window; every part of the editor reads and writes the
// fields directly.

#include <array>
#include <cstddef>

#include "common/color_value.h"
#include "common/numeric.h"

inline constexpr int kDesignSize = 32;   // cells 0..31 in each direction
inline constexpr int kCellStorage = 34;  // columns and rows 32, 33 are spare
inline constexpr int kPaletteSlots = 16;
inline constexpr Int16 kPaperIndex = 15;  // the colour index of every cell of a new design

// Cells indexed [x][y]: x the column from the left, y the row from the top.
using CellStore = std::array<std::array<Int16, kCellStorage>, kCellStorage>;
using DesignCells = std::array<std::array<Int16, kDesignSize>, kDesignSize>;

// Cell (x, y) of a cell map or a 32 x 32 design; callers keep x and y in range.
inline Int16& Cell(CellStore& c, int x, int y) { return At(c, x, y); }
inline const Int16& Cell(const CellStore& c, int x, int y) { return At(c, x, y); }
inline Int16& Cell(DesignCells& c, int x, int y) { return At(c, x, y); }
inline const Int16& Cell(const DesignCells& c, int x, int y) { return At(c, x, y); }

// Whether cell (x, y) lies in the design, columns and rows 0..31.
constexpr bool InDesign(int x, int y) { return x >= 0 && x < kDesignSize && y >= 0 && y < kDesignSize; }

// The number of tools (PenMode 0..18, in the order of the tool buttons).
inline constexpr int kToolCount = 19;

// Mirror modes (MirrorMode): bit 1 mirrors columns (x and 31 - x, about the
// vertical axis), bit 2 rows (y and 31 - y, about the horizontal axis).
inline constexpr Int16 kMirrorOff = 0;
inline constexpr Int16 kMirrorVertical = 1;
inline constexpr Int16 kMirrorHorizontal = 2;
inline constexpr Int16 kMirrorBoth = 3;
inline constexpr int kMirrorModeCount = 4;

struct EditorState {
  CellStore CellMap{};                            // the design, colour index 0..15 per cell; spare cells stay 0
  std::array<Palette, kPaletteSlots> PalColor{};  // [palette][index]; unloaded palettes black
  Int16 NowPalette = 0;                           // palette in use, 0..15, shown to the user 1-based
  Int16 PaletteCount = 0;                         // palettes loaded at start-up, 0..16
  Int16 PenColor = 0;                             // colour index every tool writes, 0..15
  bool PenDown = false;                           // primary button pressed on the canvas, not yet released
  Int16 PenMode = 0;                              // current tool, 0..18
  Int16 StartX = 0;                               // anchor cell of a drag shape (tools 9..13)
  Int16 StartY = 0;
  Int16 LastX = 0;  // the pen's cell at the last primary press or pen move: its next stroke starts there
  Int16 LastY = 0;
  DesignCells UndoMap{};          // design as it was at the last primary press on the canvas
  Int16 MirrorMode = kMirrorOff;  // cells the tools write are also written at their mirror images
  bool Seamless = false;          // seamless drawing: the tools act as if the design repeated both ways
  bool OnTiles = false;           // the pointer's events come from the tiled view, which draws seamlessly
};

// Whether the tools wrap at the design's edges: seamless drawing, or the
// pointer over the tiled view.
inline bool DrawsSeamless(const EditorState& s) { return s.Seamless || s.OnTiles; }

// Cell (x, y) of the design: s.CellMap[x][y].
inline Int16& Cell(EditorState& s, int x, int y) { return Cell(s.CellMap, x, y); }
inline const Int16& Cell(const EditorState& s, int x, int y) { return Cell(s.CellMap, x, y); }

// The palette the design shows in: PalColor[NowPalette].
inline const Palette& PaletteInUse(const EditorState& s) { return At(s.PalColor, s.NowPalette); }

// The design of a new start: every design cell kPaperIndex; the spare cells
// keep what they hold (0).
inline void NewDesign(CellStore& cells) {
  for (std::size_t x = 0; x < kDesignSize; ++x)
    for (std::size_t y = 0; y < kDesignSize; ++y) cells[x][y] = kPaperIndex;
}

// Copies between the design cells (0..31) of the cell map and a 32 x 32 array.
inline void CopyDesign(const CellStore& from, DesignCells& to) {
  for (std::size_t x = 0; x < kDesignSize; ++x)
    for (std::size_t y = 0; y < kDesignSize; ++y) to[x][y] = from[x][y];
}
inline void CopyDesign(const DesignCells& from, CellStore& to) {
  for (std::size_t x = 0; x < kDesignSize; ++x)
    for (std::size_t y = 0; y < kDesignSize; ++y) to[x][y] = from[x][y];
}
