// One drawing pointer move through the tool logic alone, and the same move
// with the render it asks for (the canvas and thumbnail pictures, no widget).
#include <benchmark/benchmark.h>

#include "editor/canvas/canvas_controller.h"
#include "editor/canvas/canvas_geometry.h"
#include "editor/canvas/tools.h"
#include "editor/window/render.h"

namespace {

EditorState Varied(Int16 tool) {
  EditorState s;
  for (std::size_t i = 0; i < 16; ++i) s.PalColor[0][i] = static_cast<ColorValue>(i) * 1046527;
  for (std::size_t x = 0; x < 32; ++x)
    for (std::size_t y = 0; y < 32; ++y) s.CellMap[x][y] = static_cast<Int16>((x * 7 + y * 3) % 16);
  s.PenMode = tool;
  s.PenColor = 3;
  s.StartX = 15;
  s.StartY = 15;
  s.PenDown = ToolOf(tool).kind != ToolKind::kStamp;
  return s;
}

// Alternates between two cells so that every move draws something new.
void Moves(benchmark::State& state, bool render) {
  EditorState s = Varied(static_cast<Int16>(state.range(0)));
  SurfaceImage canvas = MakeSurfaceImage(kCanvasSize, kCanvasSize, 0);
  SurfaceImage thumb = MakeSurfaceImage(kThumbnailSize, kThumbnailSize, 0);
  const double far = CellBoxStart(31) + 3, near = CellBoxStart(25) + 3;
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    const CanvasAnswer a = CanvasMove(s, {kPrimaryButton, flip ? far : near, flip ? far : near});
    if (a.action == CanvasAction::kPreview) {
      const PreviewFrame frame(s, a.x, a.y);
      if (render) DrawCanvas(s, canvas), DrawThumbnail(s, thumb);
      benchmark::DoNotOptimize(s.CellMap);
    } else if (render && a.action == CanvasAction::kRender) {
      DrawCanvas(s, canvas);
      DrawThumbnail(s, thumb);
    }
    benchmark::DoNotOptimize(canvas.image.constBits());
    benchmark::ClobberMemory();
  }
  state.SetLabel(ToolOf(s.PenMode).name);
}

void BM_ControllerMove(benchmark::State& state) { Moves(state, false); }
void BM_ControllerMoveAndRender(benchmark::State& state) { Moves(state, true); }

BENCHMARK(BM_ControllerMove)->DenseRange(kToolDotPen, kToolPen3)->DenseRange(kToolBox, kToolBoxStamp);
BENCHMARK(BM_ControllerMoveAndRender)->DenseRange(kToolDotPen, kToolPen3)->DenseRange(kToolBox, kToolBoxStamp);

}  // namespace

BENCHMARK_MAIN();
