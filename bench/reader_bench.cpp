// The readers of outside input on the largest input each accepts, beside the
// same reader on an endless input of the kind that once kept it reading: the
// pairs show that the work is bounded (an endless input costs about what the
// largest accepted one does).
#include <benchmark/benchmark.h>

#include <istream>
#include <string>

#include "common/palette_file.h"
#include "editor/model/design_file.h"
#include "palettemaker/palette_import.h"
#include "tests/support/memory_file.h"

namespace {

constexpr std::size_t kMiB = kPaletteByteLimit;

// A stream of `head`, then `pattern` repeated without end, seekable back to
// its start.
class EndlessFile : public std::streambuf {
 public:
  explicit EndlessFile(const std::string& pattern, const std::string& head = "") : head_(head) {
    while (chunk_.size() < 65536) chunk_ += pattern;
    chunk_.resize(65536 / pattern.size() * pattern.size());
    seekpos(0, std::ios_base::in);
  }

 protected:
  int_type underflow() override {
    setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
    return traits_type::to_int_type(chunk_[0]);
  }
  pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override {
    if (off != 0 || dir != std::ios_base::cur) return seekpos(pos_type(off), which);
    return pos_type(off_type(gptr() - eback()));  // only the start is ever sought back to
  }
  pos_type seekpos(pos_type pos, std::ios_base::openmode) override {
    if (pos != pos_type(0)) return pos_type(off_type(-1));
    if (head_.empty())
      setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
    else
      setg(head_.data(), head_.data(), head_.data() + head_.size());
    return pos;
  }

 private:
  std::string head_;
  std::string chunk_;
};

// `head`, then lines "<fill>   ...\n" of 100 bytes up to exactly `size`.
std::string Padded(std::string head, std::size_t size, const std::string& fill) {
  const std::string line = fill + std::string(99 - fill.size(), ' ') + "\n";
  while (head.size() + 2 * line.size() <= size) head += line;
  return head + fill + std::string(size - head.size() - fill.size() - 1, ' ') + "\n";
}

std::string SixteenValues() { return PaletteFileText({1, 22, 333, 4444, 55555, 666666, 7777777, 16777215}); }

// Every input the benchmarks read, made once.
struct Inputs {
  std::string design;   // 1025 values of 32 characters each
  std::string palette;  // 16 values, the last ending on the last byte of the first MiB
  std::string gimp;     // a GIMP palette of 1 MiB: 16 colours, then comments
  std::string jasc;     // a JASC palette of 16 colours, then text up to 1 MiB
  std::string hex;      // a hex list of 1 MiB: 149796 colours
  std::string digits;   // 1 MiB of six-digit decimal lines: scanned for a hex letter, then read as a palette file
};

const Inputs& Made() {
  static const Inputs inputs = [] {
    Inputs in;
    for (int i = 0; i < 1025; ++i) in.design += std::string(i == 0 ? 0 : 1, ',') + std::string(30, '0') + "15";
    const std::string values = SixteenValues();
    in.palette = std::string(kMiB - values.size() + 3, ' ') + values.substr(0, values.size() - 3);
    std::string colours;
    for (int i = 0; i < 16; ++i) colours += std::to_string(i * 16) + " 0 255 colour\n";
    in.gimp = Padded("GIMP Palette\nName: big\n" + colours, kMiB, "#");
    std::string jasc = "JASC-PAL\n0100\n16\n";
    for (int i = 0; i < 16; ++i) jasc += std::to_string(i * 16) + " 0 255\n";
    in.jasc = Padded(jasc, kMiB, "");
    while (in.hex.size() + 7 <= kMiB) in.hex += "ab12cd\n";
    while (in.digits.size() + 7 <= kMiB) in.digits += "100000\n";
    return in;
  }();
  return inputs;
}

// Reads `file` from its start over and over; `read` says whether it was
// accepted, which must be `accepted`.
template <typename Read>
void ReadEach(benchmark::State& state, std::streambuf& file, std::size_t bytes, bool accepted, Read read) {
  for (auto _ : state) {
    file.pubseekpos(0, std::ios_base::in);
    std::istream in(&file);
    if (read(in) != accepted) {
      state.SkipWithError(accepted ? "the input was refused" : "the input was accepted");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_ReadDesignLargest(benchmark::State& state) {
  MemoryFile file(Made().design);
  ReadEach(state, file, Made().design.size(), true, [](std::istream& in) { return ReadDesign(in).ok; });
}
void BM_ReadDesignEndlessZeros(benchmark::State& state) {
  EndlessFile file("0");
  ReadEach(state, file, 33, false, [](std::istream& in) { return ReadDesign(in).ok; });
}
BENCHMARK(BM_ReadDesignLargest);
BENCHMARK(BM_ReadDesignEndlessZeros);

void BM_ReadPaletteLargest(benchmark::State& state) {
  MemoryFile file(Made().palette);
  ReadEach(state, file, kMiB, true, [](std::istream& in) { return ReadPalette(in).Complete(); });
}
void BM_ReadPaletteEndlessSpaces(benchmark::State& state) {
  EndlessFile file(" ");
  ReadEach(state, file, kMiB, false, [](std::istream& in) { return ReadPalette(in).Complete(); });
}
BENCHMARK(BM_ReadPaletteLargest);
BENCHMARK(BM_ReadPaletteEndlessSpaces);

void BM_Import(benchmark::State& state, const std::string Inputs::*text) {
  MemoryFile file(Made().*text);
  ReadEach(state, file, (Made().*text).size(), true,
           [](std::istream& in) { return ImportPalette(in, "palette.txt").ok; });
}
BENCHMARK_CAPTURE(BM_Import, PaletteFileLargest, &Inputs::palette);
BENCHMARK_CAPTURE(BM_Import, GimpLargest, &Inputs::gimp);
BENCHMARK_CAPTURE(BM_Import, JascLargest, &Inputs::jasc);
BENCHMARK_CAPTURE(BM_Import, HexLargest, &Inputs::hex);
BENCHMARK_CAPTURE(BM_Import, DecimalLinesLargest, &Inputs::digits);

void BM_ImportEndless(benchmark::State& state, const char* head, const char* pattern, bool accepted) {
  EndlessFile file(pattern, head);
  ReadEach(state, file, kMiB, accepted, [](std::istream& in) { return ImportPalette(in, "palette.txt").ok; });
}
BENCHMARK_CAPTURE(BM_ImportEndless, Spaces, "", " ", false);
BENCHMARK_CAPTURE(BM_ImportEndless, GimpComments, "GIMP Palette\n", "#\n", false);
BENCHMARK_CAPTURE(BM_ImportEndless, JascText, "JASC-PAL\n0100\n1\n0 0 0\n", "text\n", false);
BENCHMARK_CAPTURE(BM_ImportEndless, HexLines, "", "ab12cd\n", false);
// No hex letter within the first MiB: a palette file of 16 values and text after them.
BENCHMARK_CAPTURE(BM_ImportEndless, DecimalLines, "", "100000\n", true);

}  // namespace

BENCHMARK_MAIN();
