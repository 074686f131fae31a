#include "editor/model/palette_set.h"

#include <fstream>
#include <system_error>

#include "common/palette_file.h"

std::string PaletteFileName(int number) {
  std::string name = "palette";
  name += static_cast<char>('0' + number / 10);
  name += static_cast<char>('0' + number % 10);
  return name + ".txt";
}

void LoadStartupPalettes(EditorState& s, const std::filesystem::path& folder, std::ostream& problems) {
  int n = 0;
  for (; n < kPaletteSlots; ++n) {
    const std::filesystem::path path = folder / PaletteFileName(n);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) break;

    Palette& entries = s.PalColor[static_cast<std::size_t>(n)];
    entries.fill(0);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
      problems << path.string() << ": cannot be opened; its colours are black\n";
      continue;
    }
    const PaletteReadResult read = ReadPalette(file);
    int good = read.count;
    for (int i = 0; i < read.count; ++i) {
      const ColorValue v = read.values[static_cast<std::size_t>(i)];
      if (v < 0 || v > kMaxColorValue) {
        good = i;
        break;
      }
    }
    for (int i = 0; i < good; ++i) entries[static_cast<std::size_t>(i)] = read.values[static_cast<std::size_t>(i)];
    if (good < read.count) {
      problems << path.string() << ": value " << read.values[static_cast<std::size_t>(good)]
               << " of entry " << good << " is not a colour; entries " << good << " to 15 are black\n";
    } else if (!read.Complete()) {
      problems << path.string() << ": " << DescribeStop(read) << "; entries " << good << " to 15 are black\n";
    }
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
