// Heap allocations of a pointer move on the real editor window: a counting
// operator new counts those of the move's handler and those of the event
// loop's pass after it (the repaints), per move, for each tool, with the
// mirror mode off and on, and with the tiled view open. The moves step one
// pixel along a staircase, as a hand does, so most stay within a cell.
// Counters: handler_allocs and loop_allocs, per move.
#include <benchmark/benchmark.h>

#include <QAction>
#include <atomic>
#include <cstdlib>
#include <new>
#include <sstream>

#include "bench/bench_support.h"
#include "editor/canvas/canvas_geometry.h"
#include "editor/canvas/tool_buttons.h"
#include "editor/window/editor_window.h"
#include "editor/window/tiled_view.h"
#include "tests/support/scripted_file_dialog.h"
#include "tests/support/tool_numbers.h"

namespace {
std::atomic<long long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Arguments: the tool, the mirror mode, the tiled view's pixels per cell (0: closed).
void BM_MoveAllocations(benchmark::State& state) {
  const Int16 tool = static_cast<Int16>(state.range(0));
  ScriptedFileDialog dialog;
  std::ostringstream problems;
  EditorWindow window(dialog, "/nonexistent", problems);
  window.document().s = VariedDesignWithTool(tool);
  window.document().s.MirrorMode = static_cast<Int16>(state.range(1));
  window.show();
  if (state.range(2) > 0) {
    for (QAction* action : window.actions())
      if (action->shortcut() == QKeySequence("Ctrl+T")) action->trigger();
    TiledView& view = *Child<TiledView>(window, "frmTiles");
    for (QPushButton* size : view.cmdSize) size->setEnabled(true);
    view.SetCellSize(static_cast<int>(state.range(2)));
  }
  window.DrawPic();
  PictureSurface& canvas = *Child<PictureSurface>(window, "picMain");
  QCoreApplication::processEvents();
  long long handler = 0, loop = 0, moves = 0;
  int x = 0, y = 0, direction = 1;
  for (auto _ : state) {
    // A staircase over 280 pixels from (5, 5), as the drag benchmark moves.
    if (moves % 2 == 0)
      x += direction;
    else
      y += direction;
    if (x >= 280 || y >= 280) direction = -1;
    if (x <= 0 && y <= 0) direction = 1;
    const SurfaceMouse m{kPrimaryButton, 0, 5.0 + x, 5.0 + y};
    long long before = allocations.load(std::memory_order_relaxed);
    canvas.onMouseMove(m);
    handler += allocations.load(std::memory_order_relaxed) - before;
    before = allocations.load(std::memory_order_relaxed);
    QCoreApplication::processEvents();
    loop += allocations.load(std::memory_order_relaxed) - before;
    ++moves;
  }
  state.counters["handler_allocs"] = static_cast<double>(handler) / static_cast<double>(moves);
  state.counters["loop_allocs"] = static_cast<double>(loop) / static_cast<double>(moves);
  state.SetLabel(kToolButtons[static_cast<std::size_t>(tool)].name);
}
BENCHMARK(BM_MoveAllocations)
    ->Iterations(2000)
    ->ArgsProduct({{kToolDotPen, kToolPen3, kToolFillEllipse, kToolHeart}, {0, 1}, {0}})
    ->ArgsProduct({{kToolFillEllipse}, {0}, {4, 8}});

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
