#pragma once
// The clipboard's forms of copied cells, free of Qt: the program's own text
// form (the exact indices with their palette, so a paste into any running
// editor keeps them), and cells chosen from another program's picture.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/document/selection.h"
#include "editor/model/picture_import.h"

// The clipboard format of the own form.
inline constexpr const char* kCellsMimeType = "application/x-tessimo-cells";

struct ClipboardCells {
  CellPatch patch;
  Palette palette{};  // the palette the cells were copied in
};

// The own form: a first line "tessimo-cells 1", then "W H", then the 16
// palette values, then H rows of W comma-separated indices ("-" for a cell
// left out), every line ending in LF.
std::string CellsClipboardText(const ClipboardCells& cells);
// The longest own form there is: 32 x 32 cells of two-digit indices and 16
// eight-digit colour values. Any other program can put data of any size under
// the form's name, so a paste reads at most this much of it and refuses more.
inline constexpr std::size_t kMaxCellsClipboardBytes = 16 + 6 + (16 * 8 + 16) + 32 * (32 * 2 + 32);
// Whether `bytes` of data are more than any own form holds.
constexpr bool CellsClipboardTooLarge(std::size_t bytes) { return bytes > kMaxCellsClipboardBytes; }
// Reads the own form; nothing for any text that is not one exactly (a size
// outside 1..32, an index outside 0..15, a value outside the colour range,
// a missing or extra item) and, before anything of it is looked at, for a
// text longer than kMaxCellsClipboardBytes.
std::optional<ClipboardCells> ReadCellsClipboard(std::string_view text);

// A picture of at most 32 x 32 pixels (0xAARRGGBB, rows from the top) as
// cells, one pixel a cell: each the nearest colour of `palette` (as the
// picture import chooses it, without diffusion); pixels with alpha below
// half are left out. Larger pictures give nothing.
std::optional<CellPatch> PatchFromPixels(int width, int height, const std::vector<std::uint32_t>& argb,
                                         const Palette& palette);

// The fitted picture of an import's design `cells` (chosen from `scaled`)
// alone, every cell shown and the margin left out: what a paste of a picture
// larger than the design floats.
CellPatch FittedPatch(const ScaledPicture& scaled, const DesignCells& cells);
