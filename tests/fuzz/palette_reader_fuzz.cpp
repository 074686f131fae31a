// Any bytes as a palette file, read the way the editor reads its start-up
// palettes and the way the palette maker opens one (in any of its forms).
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "common/palette_file.h"
#include "editor/model/palette_set.h"
#include "palettemaker/palette_import.h"

namespace {
void Check(bool ok) {
  if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  std::istringstream in(text);
  const PaletteReadResult r = ReadPalette(in);
  Check(r.count >= 0 && r.count <= 16);
  Check(r.Complete() == (r.count == 16));
  Check(r.offset <= size);
  for (int i = r.count; i < 16; ++i) Check(r.values[static_cast<std::size_t>(i)] == 0);
  if (r.Complete()) {
    std::istringstream again(PaletteFileText(r.values));
    const PaletteReadResult back = ReadPalette(again);
    Check(back.Complete() && back.values == r.values);
  }

  // The editor keeps only colours, and says what was wrong with the rest.
  std::istringstream startup(text);
  Palette entries;
  entries.fill(-5);
  const std::string problem = ReadStartupPalette(startup, entries);
  for (ColorValue v : entries) Check(v >= 0 && v <= kMaxColorValue);
  Check(problem.empty() == (r.Complete() && entries == r.values));

  // The palette maker takes a whole palette or nothing.
  std::istringstream opened(text);
  if (const auto p = ImportPalette(opened)) {
    Check(p->colors >= 1);
    if (p->form == PaletteForm::kPaletteFile) {
      Check(r.Complete() && p->values == r.values);
    } else {
      for (int i = 0; i < 16; ++i) {
        const ColorValue v = p->values[static_cast<std::size_t>(i)];
        Check(v >= 0 && v <= kMaxColorValue);
        if (i >= p->colors) Check(v == 0);
      }
    }
  }
  return 0;
}
