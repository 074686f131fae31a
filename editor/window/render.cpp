#include "editor/window/render.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "toolkit/qt_colors.h"

namespace {

// The image's pixels as rows of QRgb, taken once per render (one detach).
struct Rows {
  QRgb* first;
  qsizetype stride;  // in pixels
  QRgb* operator[](int y) const { return first + stride * y; }
};

Rows RowsOf(SurfaceImage& s, int side) {
  if (s.image.size() != QSize(side, side) || s.image.format() != QImage::Format_RGB32)
    s.image = QImage(side, side, QImage::Format_RGB32);
  return {reinterpret_cast<QRgb*>(s.image.bits()), s.image.bytesPerLine() / qsizetype{sizeof(QRgb)}};
}

// Copies row `from` (pixels 0..width-1) to the `count` rows below it.
void RepeatRow(const Rows& rows, int from, int count, int width) {
  for (int row = from + 1; row <= from + count; ++row) std::copy_n(rows[from], width, rows[row]);
}

QRgb CellColor(const CellStore& cells, const Palette& colors, int x, int y) {
  return ToRgb(At(colors, Cell(cells, x, y)));
}

QRect CanvasBox(int x, int y) { return {CellBoxStart(x), CellBoxStart(y), kCellBox, kCellBox}; }
QRect ThumbnailBox(int x, int y) { return {kThumbnailCell * x, kThumbnailCell * y, kThumbnailCell, kThumbnailCell}; }

// Fills the `side` x `side` pixels from (x, y); a fixed side makes it a few stores a row.
template <int side>
void FillBox(const Rows& rows, int x, int y, QRgb color) {
  for (int row = y; row < y + side; ++row) {
    QRgb* p = rows[row] + x;
    for (int i = 0; i < side; ++i) p[i] = color;
  }
}

// Shows the changed `blocks` of cells, `around` the box around them, on one
// surface: neighbouring boxes as one piece, the grid lines between them
// included; the blocks as pieces of their own or the box around them,
// whichever the surface repaints at less cost.
void ShowBlocks(PictureSurface& surface, const std::vector<CellBlock>& blocks, const CellBlock& around,
                QRect (*box)(int x, int y)) {
  const auto piece = [box](const CellBlock& b) { return box(b.x1, b.y1).united(box(b.x2, b.y2)); };
  const QRect whole = piece(around);
  const double as_one = surface.RepaintCost(whole);
  double apart = 0;
  for (const CellBlock& b : blocks) {
    apart += surface.RepaintCost(piece(b));
    if (apart >= as_one) return surface.ShowImageRect(whole);
  }
  for (const CellBlock& b : blocks) surface.ShowImageRect(piece(b));
}

}  // namespace

void DrawCanvas(const EditorState& s, SurfaceImage& canvas) { DrawCanvas(s.CellMap, PaletteInUse(s), canvas); }

void DrawCanvas(const CellStore& cells, const Palette& colors, SurfaceImage& canvas) {
  const Rows rows = RowsOf(canvas, kCanvasSize);
  const QRgb grid = ToRgb(kGridColor);
  // One pixel row per row of cells, copied down the box; then the grid rows.
  for (int y = 0; y < kDesignSize; ++y) {
    const int top = CellBoxStart(y);
    std::fill_n(rows[top], kCanvasSize, grid);
    for (int x = 0; x < kDesignSize; ++x)
      std::fill_n(rows[top] + CellBoxStart(x), kCellBox, CellColor(cells, colors, x, y));
    RepeatRow(rows, top, kCellBox - 1, kCanvasSize);
  }
  for (int base : {0, kCentreLine})
    for (int k = 0; k < kGridLinesPerHalf; ++k) std::fill_n(rows[base + kCellPitch * k], kCanvasSize, grid);
}

void DrawThumbnail(const EditorState& s, SurfaceImage& thumbnail) {
  DrawThumbnail(s.CellMap, PaletteInUse(s), thumbnail);
}

void DrawThumbnail(const CellStore& cells, const Palette& colors, SurfaceImage& thumbnail) {
  const Rows rows = RowsOf(thumbnail, kThumbnailSize);
  for (int y = 0; y < kDesignSize; ++y) {
    QRgb* row = rows[2 * y];
    for (int x = 0; x < kDesignSize; ++x) row[2 * x] = row[2 * x + 1] = CellColor(cells, colors, x, y);
    RepeatRow(rows, 2 * y, 1, kThumbnailSize);
  }
}

void RenderDesign(const CellStore& cells, const Palette& colors, PictureSurface& canvas, PictureSurface& thumbnail,
                  ShownCells& shown) {
  const bool whole = !shown.valid;
  const std::vector<CellAt> changed = TakeChangedCells(shown, cells, colors);
  if (changed.empty()) return;
  if (whole) {
    DrawCanvas(cells, colors, canvas.surface);
    canvas.ShowAll();
    DrawThumbnail(cells, colors, thumbnail.surface);
    thumbnail.ShowAll();
    return;
  }
  // Each colour converted once; each changed cell's box written on both surfaces.
  std::array<QRgb, kPaletteSlots> rgb;
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = ToRgb(colors[i]);
  const Rows on_canvas = RowsOf(canvas.surface, kCanvasSize);
  const Rows on_thumbnail = RowsOf(thumbnail.surface, kThumbnailSize);
  CellBlock around{kDesignSize, kDesignSize, -1, -1};
  for (const CellAt c : changed) {
    const QRgb color = At(rgb, Cell(cells, c.x, c.y));
    FillBox<kCellBox>(on_canvas, CellBoxStart(c.x), CellBoxStart(c.y), color);
    FillBox<kThumbnailCell>(on_thumbnail, kThumbnailCell * c.x, kThumbnailCell * c.y, color);
    around = {std::min(around.x1, c.x), std::min(around.y1, c.y), std::max(around.x2, c.x), std::max(around.y2, c.y)};
  }
  // Cells that fill the box around them (a pen's cell, say) are one block.
  const bool one_block = std::ssize(changed) == (around.x2 - around.x1 + 1) * (around.y2 - around.y1 + 1);
  const std::vector<CellBlock> blocks = one_block ? std::vector<CellBlock>{around} : CellBlocks(changed);
  ShowBlocks(canvas, blocks, around, CanvasBox);
  ShowBlocks(thumbnail, blocks, around, ThumbnailBox);
}

std::vector<int> CanvasPixelSources(int image_size, int logical_size, double ratio, double phase) {
  std::vector<int> from = PlainPixelLayout(image_size, logical_size, ratio, phase);
  const auto first = std::lower_bound(from.begin(), from.end(), kCentreLine - 1);
  const auto end = std::upper_bound(first, from.end(), kCentreLine);
  if (first == from.end() || *first != kCentreLine - 1 || image_size != kCanvasSize) return from;
  // A single line covers ratio device pixels, or one more where the scale is not whole.
  const int widest = static_cast<int>(std::ceil(ratio - 1e-9));
  if (end - first > widest || first == from.begin() || end == from.end()) return from;
  // One device pixel more from the box before or after, the one that has more of them.
  const auto count = [&](int pixel) { return std::count(from.begin(), from.end(), pixel); };
  if (count(kCentreLine - 2) >= count(kCentreLine + 1))
    *(first - 1) = kCentreLine - 1;
  else
    *end = kCentreLine;
  return from;
}
