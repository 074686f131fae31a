// What the open tiled view adds to a drawing pointer move on the real editor
// window, side by side in one run: each iteration times the move's handler
// with the view open and on a second, shown editor window without it, then
// the pass of the event loop after each (repaints, the count list), and a
// full render of the canvas and thumbnail (DrawCanvas and DrawThumbnail, what
// DrawPic draws when everything changed). Counters: move_vs_DrawPic (the
// handler with the view against the full render), move_vs_no_view (the
// handlers), frame_vs_no_view (handler and event loop). Argument 2 of 0 is
// the control: the view stays closed. Argument 3 is the pointer's rate in
// moves a second (0: as fast as they run): the view repaints once a screen
// frame, so how many moves share a repaint depends on it; 1000 is the
// fastest pointers.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "bench/bench_support.h"
#include "editor/canvas/canvas_geometry.h"
#include "editor/canvas/tool_buttons.h"
#include "editor/canvas/tools.h"
#include "editor/window/editor_window.h"
#include "editor/window/mirror_mark.h"
#include "editor/window/render.h"
#include "editor/window/tiled_view.h"
#include "tests/support/scripted_file_dialog.h"
#include "tests/support/tool_numbers.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// Arguments: the tool, the view's pixels per cell, the pointer's rate. The moves alternate
// between two cells so that every move of a shape or stamp draws anew.
void BM_PointerMoveWithTiledView(benchmark::State& state) {
  const Int16 tool = static_cast<Int16>(state.range(0));
  ScriptedFileDialog dialog;
  std::ostringstream problems;
  EditorWindow open(dialog, "/nonexistent", problems), closed(dialog, "/nonexistent", problems);
  open.document().s = VariedDesignWithTool(tool);
  closed.document().s = VariedDesignWithTool(tool);
  open.show();
  closed.show();
  if (state.range(1) > 0) {
    // Opened as Ctrl+T opens it; the view is made then.
    for (QAction* action : open.actions())
      if (action->shortcut() == QKeySequence("Ctrl+T")) action->trigger();
    TiledView& view = *Child<TiledView>(open, "frmTiles");
    // Every size, even one whose window is bigger than the offscreen screen.
    for (QPushButton* size : view.cmdSize) size->setEnabled(true);
    view.SetCellSize(static_cast<int>(state.range(1)));
  }
  SurfaceImage canvas = MakeSurfaceImage(kCanvasSize, kCanvasSize, 0);
  SurfaceImage thumb = MakeSurfaceImage(kThumbnailSize, kThumbnailSize, 0);
  const double far = CellBoxStart(31) + 3, near = CellBoxStart(25) + 3;
  PictureSurface* open_canvas = Child<PictureSurface>(open, "picMain");
  PictureSurface* closed_canvas = Child<PictureSurface>(closed, "picMain");
  QCoreApplication::processEvents();
  double with_view = 0, without_view = 0, render = 0, with_loop = 0, without_loop = 0;
  // One move on `w` and the event loop pass after it: adds their times.
  auto move_on = [](PictureSurface& canvas, const SurfaceMouse& m, double& handler, double& loop) {
    Clock::time_point t = Clock::now();
    canvas.onMouseMove(m);
    const double move = Seconds(t);
    handler += move;
    t = Clock::now();
    QCoreApplication::processEvents();
    loop += Seconds(t);
    return move;
  };
  const auto spacing = state.range(2) > 0 ? std::chrono::microseconds(1000000 / state.range(2)) : Clock::duration();
  Clock::time_point next = Clock::now();
  std::int64_t n = 0;
  for (auto _ : state) {
    // Between moves the program waits, as for the next event from the pointer.
    std::this_thread::sleep_until(next);
    next = Clock::now() + spacing;
    const double at = n % 2 == 0 ? far : near;
    const SurfaceMouse m{kPrimaryButton, 0, at, at};
    // Which window moves first alternates, so neither always meets cold caches.
    double move = 0;
    if (n % 4 < 2) {
      move = move_on(*open_canvas, m, with_view, with_loop);
      move_on(*closed_canvas, m, without_view, without_loop);
    } else {
      move_on(*closed_canvas, m, without_view, without_loop);
      move = move_on(*open_canvas, m, with_view, with_loop);
    }
    ++n;
    const Clock::time_point t = Clock::now();
    DrawCanvas(open.document().s, canvas);
    DrawThumbnail(open.document().s, thumb);
    render += Seconds(t);
    benchmark::DoNotOptimize(canvas.image.constBits());
    benchmark::DoNotOptimize(thumb.image.constBits());
    state.SetIterationTime(move);
  }
  state.counters["move_vs_DrawPic"] = with_view / render;
  state.counters["move_vs_no_view"] = with_view / without_view;
  state.counters["frame_vs_no_view"] = (with_view + with_loop) / (without_view + without_loop);
  state.SetLabel(kToolButtons[static_cast<std::size_t>(tool)].name);
}
constexpr std::initializer_list<std::int64_t> kBenchTools = {kToolDotPen, kToolPen3,  kToolBox,     kToolFillEllipse,
                                                             kToolLine,   kToolHeart, kToolBoxStamp};
BENCHMARK(BM_PointerMoveWithTiledView)->UseManualTime()->ArgsProduct({kBenchTools, {0, 2, 4, 8}, {0}});
// A second of moves at the fastest pointers' rate.
BENCHMARK(BM_PointerMoveWithTiledView)
    ->UseManualTime()
    ->Iterations(1000)
    ->ArgsProduct({kBenchTools, {0, 2, 4, 8}, {1000}});

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
