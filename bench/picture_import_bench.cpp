// Timings of the picture import: scaling a photo-sized picture to the design
// (every pixel read once, in linear light) and the colour choice with and
// without diffusion, which the dialog reruns when the check box changes; the
// time and peak memory of decoding the deepest pictures the import takes (16
// bits per channel, up to the pixel limit); and a whole import up to its
// dialog at the pixel limit, its decode's time alone beside it and their
// ratio, with its peak memory per pixel above the idle program's.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "bench/bench_support.h"
#include "editor/model/picture_import.h"
#include "editor/window/picture_dialogs.h"
#include "toolkit/pictures.h"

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
  const SrgbPicture picture{width, height, 3 * width, bytes.data()};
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

// The peak resident memory of this process so far, in MiB.
double PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Runs `work` in a child process (so that what it holds never counts in this
// process's peak memory); whether it returned true.
bool InChild(const std::function<bool()>& work) {
  const pid_t child = fork();
  if (child == 0) _exit(work() ? 0 : 1);
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

// Reads a 16-bit RGB PNG of `width` x `height` as the import does, under the
// start-up allocation limit. The file is written by a child process, so the
// peak memory reported is the reading's alone (run this benchmark by itself:
// --benchmark_filter=BM_ReadDeepPicture/<width>).
void BM_ReadDeepPicture(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  QTemporaryDir dir;
  const QString path = dir.filePath("deep.png");
  const bool written = InChild([&] {
    QImage deep(width, height, QImage::Format_RGBX64);
    deep.fill(QColor::fromRgba64(qRgba64(0x1234, 0x8000, 0xFFFF, 0xFFFF)));
    return QImageWriter(path, "png").write(deep);
  });
  if (!written) {
    state.SkipWithError("could not write the picture");
    return;
  }
  SetPictureAllocationLimit();
  for (auto _ : state) {
    const PictureRead read = ReadPicture(path, 0);
    if (read.image.isNull()) state.SkipWithError(read.error.toStdString().c_str());
    benchmark::DoNotOptimize(read.image.constBits());
  }
  state.counters["peak_MiB"] = PeakMiB();
  state.counters["pixels"] = static_cast<double>(width) * height;
}
BENCHMARK(BM_ReadDeepPicture)->Args({8000, 8000})->Args({10000, 10000})->Iterations(1)->Unit(benchmark::kMillisecond);

// A number from this process's /proc status ("VmRSS", "VmHWM"), in bytes.
double StatusBytes(const char* field) {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(QByteArray(field) + ':'))
      return line.mid(qsizetype(std::strlen(field)) + 1).trimmed().split(' ').front().toDouble() * 1024;
  return 0;
}

// The pictures of the whole import: a colour sweep in each form a camera or a
// drawing program writes. Written by a child process, so the measuring one never held them.
struct ImportCase {
  const char* name;
  const char* format;
  QImage::Format pixels;
};
// clang-format off
constexpr ImportCase kImportCases[] = {
    {"png_rgb", "png", QImage::Format_RGB32},
    {"png_alpha", "png", QImage::Format_ARGB32},
    {"png_16bit", "png", QImage::Format_RGBX64},
    {"jpeg", "jpeg", QImage::Format_RGB32},
    {"bmp", "bmp", QImage::Format_RGB32},  // through Qt's reader
};
// clang-format on

bool WritePicture(const ImportCase& c, int width, int height, const QString& path) {
  return InChild([&] {
    const std::vector<std::uint8_t> bytes = Sweep(width, height);
    const QImage sweep(bytes.data(), width, height, 3 * width, QImage::Format_RGB888);
    QImageWriter writer(path, c.format);
    writer.setQuality(c.format == QByteArray("png") ? 100 : 90);  // PNG: the fastest compression
    return writer.write(sweep.convertToFormat(c.pixels));
  });
}

// The import up to its dialog, as the editor runs it, in a child process that
// starts from a cleared peak: the seconds it took, the seconds of its decode
// alone, and the peak memory above the child's memory before the read.
struct ImportRun {
  double seconds = -1;
  double decode_seconds = -1;
  double peak_bytes = 0;
};

ImportRun ImportInChild(const QString& path) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    if (FILE* clear = std::fopen("/proc/self/clear_refs", "w")) {
      std::fputs("5", clear);  // resets the peak to today's resident size
      std::fclose(clear);
    }
    const double idle = StatusBytes("VmRSS");
    const auto start = std::chrono::steady_clock::now();
    ImportRun run;
    {
      const PictureRead read = ReadPicture(path, 0);
      run.decode_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (!read.image.isNull()) {
        const ImportDialog dialog(nullptr, read.image, Palette{});
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      }
    }
    run.peak_bytes = StatusBytes("VmHWM") - idle;
    const bool written = write(pipe_ends[1], &run, sizeof run) == sizeof run;
    _exit(written ? 0 : 1);
  }
  close(pipe_ends[1]);
  ImportRun run;
  const bool got = child > 0 && read(pipe_ends[0], &run, sizeof run) == sizeof run;
  close(pipe_ends[0]);
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
  return got ? run : ImportRun{};
}

void BM_ImportToDialog(benchmark::State& state) {
  const ImportCase& c = kImportCases[state.range(0)];
  const int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
  state.SetLabel(c.name);
  QTemporaryDir dir;
  const QString path = dir.filePath(QString("picture.") + c.format);
  if (!WritePicture(c, width, height, path)) {
    state.SkipWithError("could not write the picture");
    return;
  }
  SetPictureAllocationLimit();
  ImportRun last;
  double decode = 0, whole = 0;
  for (auto _ : state) {
    last = ImportInChild(path);
    if (last.seconds < 0) {
      state.SkipWithError("the import failed");
      return;
    }
    state.SetIterationTime(last.seconds);
    decode += last.decode_seconds;
    whole += last.seconds;
  }
  // The decode alone beside the whole import, from the same runs.
  state.counters["decode_ms"] = 1000 * decode / static_cast<double>(state.iterations());
  state.counters["import_per_decode"] = whole / decode;
  state.counters["peak_MiB"] = last.peak_bytes / (1 << 20);
  state.counters["bytes_per_pixel"] = last.peak_bytes / (static_cast<double>(width) * height);
}
BENCHMARK(BM_ImportToDialog)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {10000}, {10000}})
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
