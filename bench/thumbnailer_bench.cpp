// The file managers' thumbnailer as they run it: one process per design file,
// from exec to its PNG written, at the sizes they ask for. A file manager
// waits about 50 ms a file; this shows how far under that it stays.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

extern char** environ;

namespace {

// A design in palette 0 with every index in every row and column.
std::filesystem::path WriteDesign(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / "design.tsm";
  std::ofstream out(path, std::ios::binary);
  out << "0\r\n";
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) out << (x ? "," : "") << (x + 3 * y) % 16;
    out << "\r\n";
  }
  return path;
}

void BM_Thumbnail(benchmark::State& state) {
  char pattern[] = "/tmp/thumbnailer-bench-XXXXXX";
  const std::filesystem::path folder = mkdtemp(pattern);
  const std::string input = WriteDesign(folder).string(), output = (folder / "out.png").string();
  const std::string size = std::to_string(state.range(0));
  char* argv[] = {const_cast<char*>(TESSIMO_THUMBNAILER), const_cast<char*>("-s"), const_cast<char*>(size.c_str()),
                  const_cast<char*>(input.c_str()), const_cast<char*>(output.c_str()), nullptr};
  for (auto _ : state) {
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv, environ) != 0 || waitpid(child, &status, 0) != child ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the thumbnailer failed");
      break;
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Thumbnail)->Arg(128)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
