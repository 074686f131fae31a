#pragma once
// Writing one design cell, and clamping, wrapping or reflecting a coordinate.

#include <cstddef>

#include "editor/model/editor_state.h"

// Sets cell (x, y) to the pen colour when both lie in 0..31; any other cell,
// the spare columns and rows included, is left alone.
inline void Plot(EditorState& s, int x, int y) {
  if (!InDesign(x, y)) return;
  Cell(s, x, y) = s.PenColor;
}

// Coordinate v folded into the design, v mod 32 in 0..31: the cell of a
// design that repeats in both directions.
inline int Wrapped(int v) { return ((v % kDesignSize) + kDesignSize) % kDesignSize; }

// Sets cell (x mod 32, y mod 32) to the pen colour: seamless drawing's Plot.
inline void PlotWrapped(EditorState& s, int x, int y) { Cell(s, Wrapped(x), Wrapped(y)) = s.PenColor; }

// Clamps a cell coordinate into the design, 0..31.
inline int Clamp31(int v) { return v < 0 ? 0 : (v >= kDesignSize ? kDesignSize - 1 : v); }

// Coordinate v reflected about the design's middle when `flip` (31 - v), else v.
inline int Reflected(int v, bool flip) { return flip ? kDesignSize - 1 - v : v; }
