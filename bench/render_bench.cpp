// Rendering and whole drawing pointer moves on the real editor window.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>

#include "bench/bench_support.h"
#include "editor/canvas/tool_buttons.h"
#include "editor/canvas/tools.h"
#include "editor/document/region_tool.h"
#include "editor/window/editor_window.h"
#include "editor/window/render.h"
#include "tests/support/scripted_file_dialog.h"
#include "tests/support/tool_numbers.h"

namespace {

// The baseline: a plain fill of the pixels one render writes.
void BM_PlainFill(benchmark::State& state) {
  SurfaceImage canvas = MakeSurfaceImage(kCanvasSize, kCanvasSize, 0);
  SurfaceImage thumb = MakeSurfaceImage(kThumbnailSize, kThumbnailSize, 0);
  QRgb color = 0;
  for (auto _ : state) {
    ++color;
    for (QImage* image : {&canvas.image, &thumb.image}) {
      // The pixels taken once per image, as a render takes them.
      uchar* bits = image->bits();
      const int width = image->width();
      for (int y = 0; y < image->height(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(bits + image->bytesPerLine() * y), width, color);
    }
    benchmark::DoNotOptimize(canvas.image.constBits());
    benchmark::DoNotOptimize(thumb.image.constBits());
  }
}
BENCHMARK(BM_PlainFill);

// The same pixels through Qt's own fill, a vectorised memory fill.
void BM_QtFill(benchmark::State& state) {
  SurfaceImage canvas = MakeSurfaceImage(kCanvasSize, kCanvasSize, 0);
  SurfaceImage thumb = MakeSurfaceImage(kThumbnailSize, kThumbnailSize, 0);
  QRgb color = 0;
  for (auto _ : state) {
    ++color;
    canvas.image.fill(color);
    thumb.image.fill(color);
    benchmark::DoNotOptimize(canvas.image.constBits());
    benchmark::DoNotOptimize(thumb.image.constBits());
  }
}
BENCHMARK(BM_QtFill);

void BM_DrawPic(benchmark::State& state) {
  const EditorState s = VariedDesign();
  SurfaceImage canvas = MakeSurfaceImage(kCanvasSize, kCanvasSize, 0);
  SurfaceImage thumb = MakeSurfaceImage(kThumbnailSize, kThumbnailSize, 0);
  for (auto _ : state) {
    DrawCanvas(s, canvas);
    DrawThumbnail(s, thumb);
    benchmark::DoNotOptimize(canvas.image.constBits());
    benchmark::DoNotOptimize(thumb.image.constBits());
  }
}
BENCHMARK(BM_DrawPic);

// One pointer move with the button held (stamps: hovering), alternating
// between two cells (a pen's second visit changes nothing any more).
void BM_PointerMove(benchmark::State& state) {
  ScriptedFileDialog dialog;
  std::ostringstream problems;
  EditorWindow window(dialog, "/nonexistent", problems);
  window.document().s = VariedDesignWithTool(static_cast<Int16>(state.range(0)));
  const double far = 9 * 31 + 5, near = 9 * 25 + 5;
  bool flip = false;
  PictureSurface* canvas = Child<PictureSurface>(window, "picMain");
  for (auto _ : state) {
    flip = !flip;
    canvas->onMouseMove({1, 0, flip ? far : near, flip ? far : near});
    benchmark::DoNotOptimize(canvas->surface.image.constBits());
  }
  state.SetLabel(kToolButtons[static_cast<std::size_t>(window.document().s.PenMode)].name);
}
BENCHMARK(BM_PointerMove)->DenseRange(kToolDotPen, kToolPen3)->DenseRange(kToolBox, kToolBoxStamp);

// One move of the whole design floating as a selection, alternating between
// two places as BM_PointerMove does: to set beside its filled-ellipse figure.
void BM_FloatingSelectionMove(benchmark::State& state) {
  ScriptedFileDialog dialog;
  std::ostringstream problems;
  EditorWindow window(dialog, "/nonexistent", problems);
  window.document().s = VariedDesign();
  window.Show(SelectAll(window.document()));
  PictureSurface* canvas = Child<PictureSurface>(window, "picMain");
  const double at = 9 * 10 + 5;
  canvas->onMouseDown({1, 0, at, at});  // lifts the cells: they float from here on
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    canvas->onMouseMove({1, 0, flip ? at + 9 * 6 : at, flip ? at + 9 * 6 : at});
    benchmark::DoNotOptimize(canvas->surface.image.constBits());
  }
}
BENCHMARK(BM_FloatingSelectionMove);

// The window with tool `tool` on cell (20, 20): the button held for the pen
// and the filled ellipse (anchored at cell (5, 5)), hovering for a stamp.
struct ToolOnCell {
  explicit ToolOnCell(Int16 tool)
      : window(dialog, "/nonexistent", problems), canvas(Child<PictureSurface>(window, "picMain")) {
    window.document().s = VariedDesign();
    window.document().s.PenMode = tool;
    window.document().s.PenColor = window.document().s.CellMap[20][20];
    window.document().s.PenDown = tool < kToolHeart;
    window.document().s.StartX = 5;
    window.document().s.StartY = 5;
    Move(0);
  }
  // A move to pixel `step` (0..7) of the cell's box, along its diagonal.
  void Move(int step) {
    const double at = CellBoxStart(20);
    canvas->onMouseMove({1, 0, at + step, at + 7 - step});
  }
  ScriptedFileDialog dialog;
  std::ostringstream problems;
  EditorWindow window;
  PictureSurface* canvas;
};

// A move within one cell: the pen's cell already has its colour, the
// ellipse's or stamp's preview is the one shown.
void BM_MoveChangingNothing(benchmark::State& state) {
  ToolOnCell on(static_cast<Int16>(state.range(0)));
  int step = 0;
  for (auto _ : state) {
    step = (step + 1) % 8;
    on.Move(step);
  }
  state.SetLabel(kToolButtons[static_cast<std::size_t>(on.window.document().s.PenMode)].name);
}
BENCHMARK(BM_MoveChangingNothing)->Arg(kToolDotPen)->Arg(kToolFillEllipse)->Arg(kToolHeart);

// A pen move that paints one cell: the colour alternates between moves.
void BM_MoveChangingOneCell(benchmark::State& state) {
  ToolOnCell on(kToolDotPen);
  int step = 0;
  for (auto _ : state) {
    step = (step + 1) % 8;
    on.window.document().s.PenColor = static_cast<Int16>(step % 2 == 0 ? 3 : 4);
    on.Move(step);
    benchmark::DoNotOptimize(Child<PictureSurface>(on.window, "picMain")->surface.image.constBits());
  }
}
BENCHMARK(BM_MoveChangingOneCell);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
