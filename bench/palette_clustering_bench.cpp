// Timings of deriving a palette from a 4000 x 4000 picture: a photo-like one
// (more colours than the clustering takes, so it runs on boxes of the colour
// cube), flat blocks (long runs of one colour), and a dither of 4096 colours
// with no runs (every pixel looked up in the exact-colour table), and noise
// over the whole cube (every box filled: the most samples the clustering takes).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/palette_clustering.h"

namespace {

enum Kind { kPhoto, kBlocks, kDither, kNoise };

std::vector<std::uint8_t> Picture(int size, Kind kind) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(3 * size * size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const auto at = static_cast<std::size_t>(3 * (y * size + x));
      const unsigned h = (static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(y) * 19349663u);
      int r = 0, g = 0, b = 0;
      if (kind == kPhoto) {
        r = (x * 255 / size + static_cast<int>(h % 9)) % 256;
        g = (y * 255 / size + static_cast<int>(h / 9 % 9)) % 256;
        b = ((x + y) * 191 / (2 * size) + static_cast<int>(h / 81 % 64)) % 256;
      } else if (kind == kBlocks) {
        const int block = x * 4 / size + 4 * (y * 4 / size);
        r = block * 16, g = 255 - block * 16, b = (block * 53) % 256;
      } else if (kind == kNoise) {
        const unsigned n = h * 2654435761u;
        r = static_cast<int>(n >> 24), g = static_cast<int>(n >> 16 & 0xFF), b = static_cast<int>(n >> 8 & 0xFF);
      } else {
        r = static_cast<int>(h % 16) * 17, g = static_cast<int>(h / 16 % 16) * 17,
        b = static_cast<int>(h / 256 % 16) * 17;
      }
      bytes[at] = static_cast<std::uint8_t>(r);
      bytes[at + 1] = static_cast<std::uint8_t>(g);
      bytes[at + 2] = static_cast<std::uint8_t>(b);
    }
  return bytes;
}

void BM_DerivePalette(benchmark::State& state) {
  constexpr int kSize = 4000;
  const auto kind = static_cast<Kind>(state.range(0));
  const std::vector<std::uint8_t> bytes = Picture(kSize, kind);
  const SrgbPicture picture{kSize, kSize, 3 * kSize, bytes.data()};
  DerivedPalette result;
  for (auto _ : state) benchmark::DoNotOptimize(result = DerivePalette(picture));
  state.SetItemsProcessed(state.iterations() * kSize * kSize);
  static const char* const kLabels[] = {"photo", "blocks", "dither", "noise"};
  state.SetLabel(std::string(kLabels[kind]) + ", " + std::to_string(result.samples) + " samples");
}
BENCHMARK(BM_DerivePalette)->Arg(kPhoto)->Arg(kBlocks)->Arg(kDither)->Arg(kNoise)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
