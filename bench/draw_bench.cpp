// Timings of the cell drawing primitives on the full design. Each must stay
// well inside a 120 Hz frame, since the shape tools redraw on every pointer move.

#include <benchmark/benchmark.h>

#include <cstddef>

#include "editor/canvas/canvas_controller.h"
#include "editor/canvas/canvas_geometry.h"
#include "editor/canvas/tool_buttons.h"
#include "editor/canvas/tools.h"
#include "editor/draw/ellipse.h"
#include "editor/draw/lines.h"
#include "editor/draw/paint.h"
#include "editor/draw/patterns.h"
#include "editor/draw/stamps.h"
#include "editor/model/editor_state.h"
#include "tests/support/tool_numbers.h"

namespace {

EditorState StartState() {
  EditorState s;
  NewDesign(s.CellMap);
  s.PenColor = 2;
  return s;
}

// Runs one primitive over and over on the same state; the primitives only set
// cells, so repeating one costs what the first call does.
template <typename Draw>
void Repeat(benchmark::State& state, Draw draw) {
  EditorState s = StartState();
  for (auto _ : state) {
    draw(s);
    benchmark::DoNotOptimize(s.CellMap);
    benchmark::ClobberMemory();
  }
}

void BM_DrawLineLongest(benchmark::State& state) {
  Repeat(state, [](EditorState& s) { DrawLine(s, 0, 0, 31, 31); });
}
void BM_DrawLineAcrossTheCanvasEdges(benchmark::State& state) {
  Repeat(state, [](EditorState& s) { DrawLine(s, -40, 3, 70, 28); });
}
void BM_DrawBoxFull(benchmark::State& state) {
  Repeat(state, [](EditorState& s) { DrawBox(s, 0, 0, 31, 31); });
}
void BM_DrawFillBoxFull(benchmark::State& state) {
  Repeat(state, [](EditorState& s) { DrawFillBox(s, 0, 0, 31, 31); });
}
void BM_DrawCircleLargest(benchmark::State& state) {
  Repeat(state, [](EditorState& s) { DrawCircle(s, 15, 15, 0, 0); });
}
void BM_DrawCircleWideFromCorner(benchmark::State& state) {
  Repeat(state, [](EditorState& s) { DrawCircle(s, 0, 0, 31, 31); });
}
void BM_DrawFillCircleLargest(benchmark::State& state) {
  Repeat(state, [](EditorState& s) { DrawFillCircle(s, 15, 15, 0, 0); });
}
void BM_DrawFillCircleWideFromCorner(benchmark::State& state) {
  Repeat(state, [](EditorState& s) { DrawFillCircle(s, 0, 0, 31, 31); });
}

// Alternates the pen colour so that every call fills the whole uniform design.
void BM_PaintEmptyDesignFromCorner(benchmark::State& state) {
  EditorState s = StartState();
  for (auto _ : state) {
    s.PenColor = s.PenColor == 2 ? 3 : 2;
    Paint(s, 0, 0);
    benchmark::DoNotOptimize(s.CellMap);
    benchmark::ClobberMemory();
  }
}

void BM_Pattern(benchmark::State& state) {
  const Int16 tool = static_cast<Int16>(state.range(0));
  Repeat(state, [tool](EditorState& s) { ToolOf(tool).pattern(s); });
}

void BM_DrawHurt(benchmark::State& state) {
  Repeat(state, [](EditorState& s) { DrawHurt(s, 15, 15); });
}
void BM_DrawSTAR(benchmark::State& state) {
  Repeat(state, [](EditorState& s) { DrawSTAR(s, 15, 15); });
}
void BM_DrawCircleStamp(benchmark::State& state) {
  Repeat(state, [](EditorState& s) { DrawCircleStamp(s, 15, 15); });
}
void BM_DrawBoxStamp(benchmark::State& state) {
  Repeat(state, [](EditorState& s) { DrawBoxStamp(s, 15, 15); });
}

// Runs `step` over and over with tool range(0) in colour 2 and mirror mode
// `mirror`, the drag shapes anchored at (15, 15); the label names the tool.
template <typename Step>
void RepeatWithTool(benchmark::State& state, Int16 mirror, Step step) {
  EditorState s = StartState();
  s.PenMode = static_cast<Int16>(state.range(0));
  s.MirrorMode = mirror;
  s.StartX = 15;
  s.StartY = 15;
  for (auto _ : state) {
    step(s);
    benchmark::DoNotOptimize(s.CellMap);
    benchmark::ClobberMemory();
  }
  state.SetLabel(kToolButtons[static_cast<std::size_t>(s.PenMode)].name);
}

double Middle(int cell) { return CellBoxStart(cell) + 3; }

// A drag shape from (15, 15) or a stamp at the cell, in mirror mode range(1):
// what one preview or release draws. Mode 0 is the plain draw.
void BM_ToolShapeMirrored(benchmark::State& state) {
  RepeatWithTool(state, static_cast<Int16>(state.range(1)), [](EditorState& s) { DrawToolShape(s, 25, 22); });
}

// A pen press in mirror mode range(1), which paints the pen's square at once.
void BM_PenPressMirrored(benchmark::State& state) {
  RepeatWithTool(state, static_cast<Int16>(state.range(1)), [](EditorState& s) {
    CanvasPress(s, {kPrimaryButton, Middle(20), Middle(9)});
  });
}

// Pen moves between a pointer far beyond the left edge and one beyond the
// right: each stroke crosses the design, and its far end costs nothing.
void BM_PenStrokeFromFarOutside(benchmark::State& state) {
  RepeatWithTool(state, kMirrorOff, [flip = false](EditorState& s) mutable {
    if (!s.PenDown) CanvasPress(s, {kPrimaryButton, Middle(3), Middle(3)});
    flip = !flip;
    CanvasMove(s,
               flip ? CanvasPointer{kPrimaryButton, -1e9, Middle(3)} : CanvasPointer{kPrimaryButton, 300, Middle(28)});
  });
}

}  // namespace

BENCHMARK(BM_DrawLineLongest);
BENCHMARK(BM_DrawLineAcrossTheCanvasEdges);
BENCHMARK(BM_DrawBoxFull);
BENCHMARK(BM_DrawFillBoxFull);
BENCHMARK(BM_DrawCircleLargest);
BENCHMARK(BM_DrawCircleWideFromCorner);
BENCHMARK(BM_DrawFillCircleLargest);
BENCHMARK(BM_DrawFillCircleWideFromCorner);
BENCHMARK(BM_PaintEmptyDesignFromCorner);
BENCHMARK(BM_Pattern)->DenseRange(kToolVerticalStripes, kToolFillAll)->ArgName("tool");
BENCHMARK(BM_DrawHurt);
BENCHMARK(BM_DrawSTAR);
BENCHMARK(BM_DrawCircleStamp);
BENCHMARK(BM_DrawBoxStamp);
BENCHMARK(BM_ToolShapeMirrored)
    ->ArgsProduct({benchmark::CreateDenseRange(kToolBox, kToolBoxStamp, 1), {kMirrorOff, kMirrorBoth}})
    ->ArgNames({"tool", "mirror"});
BENCHMARK(BM_PenPressMirrored)
    ->ArgsProduct({{kToolDotPen, kToolPen3}, {kMirrorOff, kMirrorBoth}})
    ->ArgNames({"tool", "mirror"});
BENCHMARK(BM_PenStrokeFromFarOutside)->Arg(kToolDotPen)->Arg(kToolPen3)->ArgName("tool");
