#pragma once
// The 19 tools in the order of their buttons (PenMode): what kind of tool each
// is and the primitive it draws with (names, pictures and keys are in
// tool_buttons.h). The canvas events dispatch on the kind; nothing compares
// tool numbers.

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
using ReflectedStampFunction = void (*)(EditorState&, Int16, Int16, bool columns, bool rows);
using PatternFunction = void (*)(EditorState&);

struct Tool {
  ToolKind kind;
  int pen_size;                            // kPen: side of the square, cut at 31
  ShapeFunction shape;                     // kDragShape: called (anchor, cell)
  ShapeFunction seamless_shape;            // kDragShape: the same shape drawn seamlessly
  StampFunction stamp;                     // kStamp: called (cell)
  ReflectedStampFunction stamp_reflected;  // kStamp: the figure's mirror images, called (cell, axes)
  PatternFunction pattern;                 // kPattern
};

inline constexpr std::array<Tool, kToolCount> kTools = {{
    {ToolKind::kPen, 1, nullptr, nullptr, nullptr, nullptr, nullptr},
    {ToolKind::kPen, 2, nullptr, nullptr, nullptr, nullptr, nullptr},
    {ToolKind::kPen, 3, nullptr, nullptr, nullptr, nullptr, nullptr},
    {ToolKind::kFill, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {ToolKind::kPattern, 0, nullptr, nullptr, nullptr, nullptr, DrawVerticalStripes},
    {ToolKind::kPattern, 0, nullptr, nullptr, nullptr, nullptr, DrawHorizontalStripes},
    {ToolKind::kPattern, 0, nullptr, nullptr, nullptr, nullptr, DrawCheck},
    {ToolKind::kPattern, 0, nullptr, nullptr, nullptr, nullptr, DrawPolkaDots},
    {ToolKind::kPattern, 0, nullptr, nullptr, nullptr, nullptr, DrawFillAll},
    {ToolKind::kDragShape, 0, DrawBox, DrawBoxSeamless, nullptr, nullptr, nullptr},
    {ToolKind::kDragShape, 0, DrawCircle, DrawCircleSeamless, nullptr, nullptr, nullptr},
    {ToolKind::kDragShape, 0, DrawFillBox, DrawFillBoxSeamless, nullptr, nullptr, nullptr},
    {ToolKind::kDragShape, 0, DrawFillCircle, DrawFillCircleSeamless, nullptr, nullptr, nullptr},
    {ToolKind::kDragShape, 0, DrawLine, DrawLineSeamless, nullptr, nullptr, nullptr},
    {ToolKind::kStamp, 0, nullptr, nullptr, DrawHurt, DrawHurtReflected, nullptr},
    {ToolKind::kStamp, 0, nullptr, nullptr, DrawSTAR, DrawSTARReflected, nullptr},
    {ToolKind::kStamp, 0, nullptr, nullptr, DrawCircleStamp, DrawCircleStampReflected, nullptr},
    {ToolKind::kStamp, 0, nullptr, nullptr, DrawBoxStamp, DrawBoxStampReflected, nullptr},
    {ToolKind::kUndo, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
}};

// The tool of tool number `mode` (0..18).
inline const Tool& ToolOf(Int16 mode) { return At(kTools, mode); }
