// What the open tiled view adds to a drawing pointer move on the real editor
// window, side by side in one run: each iteration times the move's handler
// with the view open and on a second, shown editor window without it, then
// the pass of the event loop after each (repaints, the count list), and a
// full render of the canvas and thumbnail (DrawCanvas and DrawThumbnail, what
// DrawPic draws when everything changed). Counters: move_vs_DrawPic (the
// handler with the view against the full render), move_vs_no_view (the
// handlers), frame_vs_no_view (handler and event loop). Argument 2 of 0 is
// the control: the view stays closed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

#include "bench/bench_support.h"
#include "editor/canvas/canvas_geometry.h"
#include "editor/canvas/tools.h"
#include "editor/window/editor_window.h"
#include "editor/window/render.h"
#include "editor/window/repeat_commands.h"
#include "editor/window/tiled_view.h"

namespace {

using Clock = std::chrono::steady_clock;

void Prepare(EditorWindow& w, Int16 tool) { w.s = VariedDesignWithTool(tool); }

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// Arguments: the tool, the view's pixels per cell. The moves alternate
// between two cells so that every move of a shape or stamp draws anew.
void BM_PointerMoveWithTiledView(benchmark::State& state) {
  const Int16 tool = static_cast<Int16>(state.range(0));
  ScriptedFileDialog dialog;
  std::ostringstream problems;
  EditorWindow open(dialog, "/nonexistent", problems), closed(dialog, "/nonexistent", problems);
  Prepare(open, tool);
  Prepare(closed, tool);
  open.show();
  closed.show();
  if (state.range(1) > 0) ToggleTiledView(open);
  open.frmTiles->SetCellSize(static_cast<int>(state.range(1)));
  SurfaceImage canvas = MakeSurfaceImage(kCanvasSize, kCanvasSize, 0);
  SurfaceImage thumb = MakeSurfaceImage(kThumbnailSize, kThumbnailSize, 0);
  const double far = CellBoxStart(31) + 3, near = CellBoxStart(25) + 3;
  QCoreApplication::processEvents();
  double with_view = 0, without_view = 0, render = 0, with_loop = 0, without_loop = 0;
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    const SurfaceMouse m{kPrimaryButton, 0, flip ? far : near, flip ? far : near};
    Clock::time_point t = Clock::now();
    open.CanvasMouseMove(m);
    const double move = Seconds(t);
    t = Clock::now();
    QCoreApplication::processEvents();
    with_loop += Seconds(t);
    t = Clock::now();
    closed.CanvasMouseMove(m);
    without_view += Seconds(t);
    t = Clock::now();
    QCoreApplication::processEvents();
    without_loop += Seconds(t);
    t = Clock::now();
    DrawCanvas(open.s, canvas);
    DrawThumbnail(open.s, thumb);
    render += Seconds(t);
    benchmark::DoNotOptimize(canvas.image.constBits());
    benchmark::DoNotOptimize(thumb.image.constBits());
    with_view += move;
    state.SetIterationTime(move);
  }
  state.counters["move_vs_DrawPic"] = with_view / render;
  state.counters["move_vs_no_view"] = with_view / without_view;
  state.counters["frame_vs_no_view"] = (with_view + with_loop) / (without_view + without_loop);
  state.SetLabel(ToolOf(tool).name);
}
BENCHMARK(BM_PointerMoveWithTiledView)
    ->UseManualTime()
    ->ArgsProduct({{kToolDotPen, kToolPen3, kToolBox, kToolFillEllipse, kToolLine, kToolHeart, kToolBoxStamp}, {0, 2, 4, 8}});

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
