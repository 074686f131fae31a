#include "editor/document/clipboard_cells.h"

#include <charconv>
#include <sstream>

#include "editor/model/picture_import.h"

namespace {

constexpr std::string_view kHeader = "tessimo-cells 1";

std::size_t Unsigned(int v) { return static_cast<std::size_t>(v); }

// Splits `text` at `separator`; the last piece is what follows the last separator.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t from = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
    pieces.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  pieces.push_back(text.substr(from));
  return pieces;
}

// A whole decimal number within lo..hi, nothing else.
std::optional<long> Number(std::string_view text, long lo, long hi) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || value < lo || value > hi)
    return std::nullopt;
  return value;
}

}  // namespace

std::string CellsClipboardText(const ClipboardCells& c) {
  std::ostringstream out;
  out << kHeader << '\n' << c.patch.width << ' ' << c.patch.height << '\n';
  for (std::size_t i = 0; i < kPaletteSize; ++i) out << (i ? " " : "") << c.palette[i];
  out << '\n';
  for (int y = 0; y < c.patch.height; ++y) {
    for (int x = 0; x < c.patch.width; ++x) {
      if (x) out << ',';
      if (At(c.patch.shown, x, y))
        out << Cell(c.patch.cells, x, y);
      else
        out << '-';
    }
    out << '\n';
  }
  return out.str();
}

std::optional<ClipboardCells> ReadCellsClipboard(std::string_view text) {
  if (CellsClipboardTooLarge(text.size())) return std::nullopt;
  std::vector<std::string_view> lines = Split(text, '\n');
  if (lines.size() < 4 || lines.back() != "" || lines[0] != kHeader) return std::nullopt;
  lines.pop_back();
  const std::vector<std::string_view> size = Split(lines[1], ' ');
  if (size.size() != 2) return std::nullopt;
  const auto width = Number(size[0], 1, kDesignSize), height = Number(size[1], 1, kDesignSize);
  if (!width || !height || lines.size() != 3 + static_cast<std::size_t>(*height)) return std::nullopt;
  ClipboardCells c;
  c.patch.width = static_cast<int>(*width);
  c.patch.height = static_cast<int>(*height);
  const std::vector<std::string_view> values = Split(lines[2], ' ');
  if (values.size() != kPaletteSize) return std::nullopt;
  for (std::size_t i = 0; i < kPaletteSize; ++i) {
    const auto v = Number(values[i], 0, kMaxColorValue);
    if (!v) return std::nullopt;
    c.palette[i] = static_cast<ColorValue>(*v);
  }
  for (int y = 0; y < c.patch.height; ++y) {
    const std::vector<std::string_view> row = Split(At(lines, 3 + y), ',');
    if (row.size() != Unsigned(c.patch.width)) return std::nullopt;
    for (int x = 0; x < c.patch.width; ++x) {
      if (At(row, x) == "-") continue;
      const auto index = Number(At(row, x), 0, kPaletteSize - 1);
      if (!index) return std::nullopt;
      Cell(c.patch.cells, x, y) = static_cast<Int16>(*index);
      At(c.patch.shown, x, y) = true;
    }
  }
  return c;
}

std::optional<CellPatch> PatchFromPixels(int width, int height, const std::vector<std::uint32_t>& argb,
                                         const Palette& palette) {
  if (width < 1 || height < 1 || width > kDesignSize || height > kDesignSize ||
      argb.size() != Unsigned(width) * Unsigned(height))
    return std::nullopt;
  // The pixels as a picture already at one pixel per cell.
  ScaledPicture scaled;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = At(argb, y * width + x);
      const auto component = [p](int shift) { return static_cast<int>((p >> shift) & 0xFFu); };
      At(scaled.cells, x, y) = LinearOf(MakeColorValue(component(16), component(8), component(0)));
      At(scaled.inside, x, y) = true;
    }
  const DesignCells chosen = ChooseColors(scaled, palette, false);
  CellPatch patch;
  patch.width = width;
  patch.height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Cell(patch.cells, x, y) = Cell(chosen, x, y);
      At(patch.shown, x, y) = (At(argb, y * width + x) >> 24) >= 128;
    }
  return patch;
}

CellPatch FittedPatch(const ScaledPicture& scaled, const DesignCells& cells) {
  CellPatch patch;
  patch.width = scaled.columns;
  patch.height = scaled.rows;
  for (int y = 0; y < patch.height; ++y)
    for (int x = 0; x < patch.width; ++x) {
      Cell(patch.cells, x, y) = Cell(cells, scaled.left + x, scaled.top + y);
      At(patch.shown, x, y) = true;
    }
  return patch;
}
