#pragma once
// The 19 tools in the order of their buttons (PenMode): what kind of tool each
// is, the primitive it draws with, its name and its button's picture. The
// canvas events dispatch on the kind; nothing compares tool numbers.

#include <array>

#include "editor/draw/ellipse.h"
#include "editor/draw/lines.h"
#include "editor/draw/patterns.h"
#include "editor/draw/stamps.h"
#include "editor/model/editor_state.h"

enum class ToolKind {
  kPen,        // paints a square at press and on every move
  kFill,       // flood fill from the release cell
  kPattern,    // covers the whole design at release
  kDragShape,  // from the press cell (the anchor) to the release cell, previewed while dragged
  kStamp,      // a figure around the cell, previewed on every move
  kUndo,       // exchanges the design and its undo copy at release
};

using ShapeFunction = void (*)(EditorState&, Int16, Int16, Int16, Int16);
using StampFunction = void (*)(EditorState&, Int16, Int16);
using PatternFunction = void (*)(EditorState&);

struct Tool {
  ToolKind kind;
  int pen_size;             // kPen: side of the square, cut at 31
  ShapeFunction shape;      // kDragShape: called (anchor, cell)
  StampFunction stamp;      // kStamp: called (cell)
  PatternFunction pattern;  // kPattern
  const char* name;         // UTF-8; the button's tooltip and accessible name
  const char* picture;      // the button's picture in the pic folder
  const char* key;          // the key that chooses it (a QKeySequence text)
};

inline constexpr std::array<Tool, kToolCount> kTools = {{
    {ToolKind::kPen, 1, nullptr, nullptr, nullptr, "ドットペン", "00.bmp", "1"},
    {ToolKind::kPen, 2, nullptr, nullptr, nullptr, "2×2ペン", "01.bmp", "2"},
    {ToolKind::kPen, 3, nullptr, nullptr, nullptr, "3×3ペン", "02.bmp", "3"},
    {ToolKind::kFill, 0, nullptr, nullptr, nullptr, "塗りつぶし", "03.bmp", "F"},
    {ToolKind::kPattern, 0, nullptr, nullptr, DrawVerticalStripes, "縦じま", "04.bmp", "4"},
    {ToolKind::kPattern, 0, nullptr, nullptr, DrawHorizontalStripes, "横じま", "05.bmp", "5"},
    {ToolKind::kPattern, 0, nullptr, nullptr, DrawCheck, "チェック", "06.bmp", "6"},
    {ToolKind::kPattern, 0, nullptr, nullptr, DrawPolkaDots, "水玉", "07.bmp", "7"},
    {ToolKind::kPattern, 0, nullptr, nullptr, DrawFillAll, "全面塗り", "08.bmp", "8"},
    {ToolKind::kDragShape, 0, DrawBox, nullptr, nullptr, "四角形", "09.bmp", "B"},
    {ToolKind::kDragShape, 0, DrawCircle, nullptr, nullptr, "楕円", "10.bmp", "E"},
    {ToolKind::kDragShape, 0, DrawFillBox, nullptr, nullptr, "塗りつぶし四角形", "11.bmp", "Shift+B"},
    {ToolKind::kDragShape, 0, DrawFillCircle, nullptr, nullptr, "塗りつぶし楕円", "12.bmp", "Shift+E"},
    {ToolKind::kDragShape, 0, DrawLine, nullptr, nullptr, "直線", "13.bmp", "L"},
    {ToolKind::kStamp, 0, nullptr, DrawHurt, nullptr, "ハートスタンプ", "14.bmp", "H"},
    {ToolKind::kStamp, 0, nullptr, DrawSTAR, nullptr, "星スタンプ", "15.bmp", "S"},
    {ToolKind::kStamp, 0, nullptr, DrawCircleStamp, nullptr, "円スタンプ", "16.bmp", "O"},
    {ToolKind::kStamp, 0, nullptr, DrawBoxStamp, nullptr, "四角スタンプ", "17.bmp", "Q"},
    {ToolKind::kUndo, 0, nullptr, nullptr, nullptr, "元に戻す", "18.bmp", "U"},
}};

// The tool of tool number `mode` (0..18).
inline const Tool& ToolOf(Int16 mode) { return kTools[static_cast<std::size_t>(mode)]; }
