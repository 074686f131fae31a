// Timings of the picture import: scaling a photo-sized picture to the design
// (every pixel read once, in linear light) and the colour choice with and
// without diffusion, which the dialog reruns when the check box changes.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "editor/model/picture_import.h"

namespace {

// A picture of `width` x `height` with a smooth colour sweep.
std::vector<std::uint8_t> Sweep(int width, int height) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(3 * width * height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const auto at = static_cast<std::size_t>(3 * (y * width + x));
      bytes[at] = static_cast<std::uint8_t>(x * 255 / width);
      bytes[at + 1] = static_cast<std::uint8_t>(y * 255 / height);
      bytes[at + 2] = static_cast<std::uint8_t>((x + y) % 256);
    }
  return bytes;
}

Palette Sixteen() {
  Palette p{};
  for (std::size_t i = 0; i < p.size(); ++i) {
    const int v = static_cast<int>(i);
    p[i] = MakeColorValue(v * 17, (v * 53) % 256, 255 - v * 17);
  }
  return p;
}

void BM_ScaleToDesign(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const std::vector<std::uint8_t> bytes = Sweep(width, height);
  const RgbPicture picture{width, height, 3 * width, bytes.data()};
  for (auto _ : state) benchmark::DoNotOptimize(ScaleToDesign(picture));
  state.SetItemsProcessed(state.iterations() * width * height);
}
BENCHMARK(BM_ScaleToDesign)->Args({640, 480})->Args({4000, 3000})->Unit(benchmark::kMillisecond);

void BM_ChooseColors(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = Sweep(640, 480);
  const ScaledPicture scaled = ScaleToDesign({640, 480, 3 * 640, bytes.data()});
  const Palette palette = Sixteen();
  for (auto _ : state) benchmark::DoNotOptimize(ChooseColors(scaled, palette, state.range(0) != 0));
}
BENCHMARK(BM_ChooseColors)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
