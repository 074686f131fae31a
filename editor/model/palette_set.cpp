#include "editor/model/palette_set.h"

#include <fstream>
#include <system_error>

#include "common/input_file.h"
#include "common/palette_file.h"
#include "common/texts.h"

namespace {

// What becomes of the entries from `good` on, as a sentence after the reason.
std::string BlackFrom(int good) {
  const std::string all = std::to_string(kPaletteSize);
  if (good == 0) return Arg(Tr("PaletteSet", "。%1 色すべてが黒になります"), {all});
  return Arg(Tr("PaletteSet", "。%1 個目から %2 個目までの色は黒になります"), {std::to_string(good + 1), all});
}

}  // namespace

std::string ReadStartupPalette(std::istream& in, Palette& entries) {
  entries.fill(0);
  const PaletteReadResult read = ReadPalette(in);
  int good = 0;
  while (good < read.count && At(read.values, good) >= kMinColorValue && At(read.values, good) <= kMaxColorValue) {
    At(entries, good) = At(read.values, good);
    ++good;
  }
  if (good < read.count)
    return Arg(Tr("PaletteSet", "%1 %2 は色の値 %3〜%4 の範囲外です"),
               {ValueOrdinal(good + 1), std::to_string(At(read.values, good)), std::to_string(kMinColorValue),
                std::to_string(kMaxColorValue)}) +
           BlackFrom(good);
  if (!read.Complete()) return DescribeStop(read) + BlackFrom(good);
  return {};
}

void LoadStartupPalettes(EditorState& s, const std::filesystem::path& folder, std::ostream& problems) {
  int n = 0;
  for (; n < kPaletteSlots; ++n) {
    const std::filesystem::path path = folder / PaletteFileName(n);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) break;

    Palette& entries = At(s.PalColor, n);
    InputFile file;
    std::string problem = OpenInputFile(path, file);
    if (problem.empty()) {
      problem = ReadStartupPalette(file, entries);
    } else {
      entries.fill(0);
      problem += BlackFrom(0);
    }
    if (!problem.empty()) problems << path.string() << ": " << problem << "\n";
  }
  s.PaletteCount = static_cast<Int16>(n);
}

std::string PaletteLabel(Int16 now_palette, Int16 palette_count) {
  return std::to_string(now_palette + 1) + " / " + std::to_string(palette_count);
}

Int16 NextPalette(Int16 now_palette, Int16 palette_count) {
  if (palette_count <= 0) return now_palette;
  return static_cast<Int16>((now_palette + 1) % palette_count);
}
