// Any bytes as the clipboard's own cells form, read as a paste reads it, and
// as the pixels of a small picture pasted one pixel a cell: a form read is
// written back exactly as it came, every cell of either holds an index of the
// palette, and nothing outside the patch is shown.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "editor/document/clipboard_cells.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckPatch(const CellPatch& patch, int width, int height) {
  Check(patch.width == width && patch.height == height);
  for (int x = 0; x < kDesignSize; ++x)
    for (int y = 0; y < kDesignSize; ++y) {
      const bool inside = x < width && y < height;
      if (!inside) Check(!At(patch.shown, x, y));
      if (At(patch.shown, x, y)) Check(Cell(patch.cells, x, y) >= 0 && Cell(patch.cells, x, y) < 16);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<ClipboardCells> cells = ReadCellsClipboard(text);
  if (CellsClipboardTooLarge(size)) Check(!cells);
  Palette palette{};
  if (cells) {
    CheckPatch(cells->patch, cells->patch.width, cells->patch.height);
    for (ColorValue v : cells->palette) Check(v >= 0 && v <= kMaxColorValue);
    const std::string again = CellsClipboardText(*cells);
    Check(!CellsClipboardTooLarge(again.size()));
    const std::optional<ClipboardCells> back = ReadCellsClipboard(again);
    Check(back && back->patch == cells->patch && back->palette == cells->palette);
    palette = cells->palette;
  } else {
    for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = MakeColorValue(int(i) * 17, 255 - int(i) * 17, 128);
  }

  // The same bytes as a picture: its width and height from the first two
  // (up to 40, so that some are too large), its pixels from the rest.
  if (size < 2) return 0;
  const int width = data[0] % 41, height = data[1] % 41;
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(width * height));
  for (std::size_t i = 0; i < argb.size(); ++i)
    for (std::size_t b = 0; b < 4; ++b) {
      const std::size_t at = 2 + 4 * i + b;
      argb[i] = argb[i] << 8 | (at < size ? data[at] : 0u);
    }
  const std::optional<CellPatch> patch = PatchFromPixels(width, height, argb, palette);
  const bool fits = width >= 1 && height >= 1 && width <= kDesignSize && height <= kDesignSize;
  Check(patch.has_value() == fits);
  if (!patch) return 0;
  CheckPatch(*patch, width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      Check(At(patch->shown, x, y) == (argb[static_cast<std::size_t>(y * width + x)] >> 24 >= 128));
  return 0;
}
