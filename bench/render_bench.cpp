// Rendering and whole drawing pointer moves on the real editor window.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>

#include "editor/window/editor_window.h"
#include "editor/canvas/tools.h"
#include "editor/window/render.h"

namespace {

EditorState Varied() {
  EditorState s;
  for (int i = 0; i < 16; ++i) s.PalColor[0][static_cast<std::size_t>(i)] = i * 1046527;
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 32; ++y) s.CellMap[x][y] = static_cast<Int16>((x * 7 + y * 3) % 16);
  return s;
}

// The baseline: a plain fill of the pixels one render writes.
void BM_PlainFill(benchmark::State& state) {
  SurfaceImage canvas = MakeSurfaceImage(kCanvasSize, kCanvasSize, 0);
  SurfaceImage thumb = MakeSurfaceImage(kThumbnailSize, kThumbnailSize, 0);
  QRgb color = 0;
  for (auto _ : state) {
    ++color;
    for (QImage* image : {&canvas.image, &thumb.image}) {
      const int width = image->width();
      for (int y = 0; y < image->height(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(image->scanLine(y)), width, color);
    }
    benchmark::DoNotOptimize(canvas.image.constBits());
    benchmark::DoNotOptimize(thumb.image.constBits());
  }
}
BENCHMARK(BM_PlainFill);

void BM_DrawPic(benchmark::State& state) {
  const EditorState s = Varied();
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
// between two cells so that every move draws something new.
void BM_PointerMove(benchmark::State& state) {
  ScriptedFileDialog dialog;
  std::ostringstream problems;
  EditorWindow window(dialog, "/nonexistent", problems);
  window.s = Varied();
  window.s.PenMode = static_cast<Int16>(state.range(0));
  window.s.PenColor = 3;
  window.s.StartX = 15;
  window.s.StartY = 15;
  window.s.PenDown = window.s.PenMode < kToolHeart;
  const double far = 9 * 31 + 5, near = 9 * 25 + 5;
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    window.CanvasMouseMove({1, 0, flip ? far : near, flip ? far : near});
    benchmark::DoNotOptimize(window.picMain->surface.image.constBits());
  }
  state.SetLabel(ToolOf(window.s.PenMode).name);
}
BENCHMARK(BM_PointerMove)->DenseRange(kToolDotPen, kToolPen3)->DenseRange(kToolBox, kToolBoxStamp);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
