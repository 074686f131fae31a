// Any bytes as a palette file, read the way the editor reads its start-up
// palettes and the way the palette maker opens one (in any of its forms, by
// two names: with and without the ".hex" ending). The same bytes are read
// again with a read that fails at a byte chosen by the last two: each reader
// ends as with the whole bytes or with a read error; nothing is thrown.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "common/palette_file.h"
#include "editor/model/palette_set.h"
#include "palettemaker/palette_import.h"
#include "tests/support/memory_file.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

bool IsReadError(const std::string& reason) { return reason.ends_with("で読み取りエラーが起きました"); }

void CheckImport(const PaletteImport& p, const PaletteReadResult& r) {
  Check(p.ok == p.error.empty());
  if (!p.ok) return;
  Check(p.palette.colors >= 1);
  if (p.palette.form == PaletteForm::kPaletteFile) {
    Check(r.Complete() && p.palette.values == r.values);
    return;
  }
  for (int i = 0; i < 16; ++i) {
    const ColorValue v = p.palette.values[static_cast<std::size_t>(i)];
    Check(v >= 0 && v <= kMaxColorValue);
    if (i >= p.palette.colors) Check(v == 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::size_t fail_at = size < 2 ? 0 : (data[size - 2] | std::size_t{data[size - 1]} << 8) % (size + 1);

  std::istringstream in(text);
  const PaletteReadResult r = ReadPalette(in);
  Check(r.count >= 0 && r.count <= 16);
  Check(r.Complete() == (r.count == 16));
  Check(r.Complete() == DescribeStop(r).empty());
  Check(r.offset <= size);
  for (int i = r.count; i < 16; ++i) Check(r.values[static_cast<std::size_t>(i)] == 0);
  if (r.Complete()) {
    std::istringstream again(PaletteFileText(r.values));
    const PaletteReadResult back = ReadPalette(again);
    Check(back.Complete() && back.values == r.values);
  }
  {
    // A failing read stops exactly at the failing byte, which the whole read
    // looked at; short of it, it reads what the whole read did.
    MemoryFile file(text, fail_at);
    std::istream failing(&file);
    const PaletteReadResult f = ReadPalette(failing);
    if (f.stop == PaletteReadStop::kReadError) {
      Check(f.offset == fail_at && fail_at <= r.offset && f.count <= r.count);
      Check(IsReadError(DescribeStop(f)));
    } else {
      Check(f.stop == r.stop && f.count == r.count && f.offset == r.offset && f.values == r.values);
    }
  }

  // The editor keeps only colours, and says what was wrong with the rest.
  for (const std::size_t at : {MemoryFile::kNever, fail_at}) {
    MemoryFile file(text, at);
    std::istream startup(&file);
    Palette entries;
    entries.fill(-5);
    const std::string problem = ReadStartupPalette(startup, entries);
    for (ColorValue v : entries) Check(v >= 0 && v <= kMaxColorValue);
    if (at == MemoryFile::kNever) Check(problem.empty() == (r.Complete() && entries == r.values));
  }

  // The palette maker takes a whole palette or nothing, with its reason.
  for (const char* name : {"palette.txt", "palette.hex"}) {
    std::istringstream opened(text);
    const PaletteImport p = ImportPalette(opened, name);
    CheckImport(p, r);
    MemoryFile file(text, fail_at);
    std::istream failing(&file);
    const PaletteImport f = ImportPalette(failing, name);
    CheckImport(f, r);
    if (f.ok)
      Check(p.ok && f.palette.form == p.palette.form && f.palette.values == p.palette.values &&
            f.palette.colors == p.palette.colors);
    else if (f.error != p.error)
      Check(IsReadError(f.error));
  }
  return 0;
}
