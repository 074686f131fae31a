#include "editor/window/render.h"

#include <algorithm>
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

// Fills `height` rows of `width` pixels from (x, y).
void FillRows(const Rows& rows, int x, int y, int width, int height, QRgb color) {
  for (int row = y; row < y + height; ++row) std::fill_n(rows[row] + x, width, color);
}

// Copies row `from` (pixels 0..width-1) to the `count` rows below it.
void RepeatRow(const Rows& rows, int from, int count, int width) {
  for (int row = from + 1; row <= from + count; ++row) std::copy_n(rows[from], width, rows[row]);
}

QRgb CellColor(const CellStore& cells, const Palette& colors, int x, int y) {
  return ToRgb(At(colors, Cell(cells, x, y)));
}

QRect CanvasBox(CellAt c) { return {CellBoxStart(c.x), CellBoxStart(c.y), kCellBox, kCellBox}; }
QRect ThumbnailBox(CellAt c) { return {kThumbnailCell * c.x, kThumbnailCell * c.y, kThumbnailCell, kThumbnailCell}; }

// Redraws the `changed` cells (in `blocks`) on one surface, or all of it when `whole`.
void Render(const CellStore& cells, const Palette& colors, PictureSurface& surface, bool whole,
            const std::vector<CellAt>& changed, const std::vector<CellBlock>& blocks,
            void (*draw_whole)(const CellStore&, const Palette&, SurfaceImage&), QRect (*box)(CellAt)) {
  if (whole) {
    draw_whole(cells, colors, surface.surface);
    surface.ShowAll();
    return;
  }
  const Rows rows = RowsOf(surface.surface, surface.surface.image.width());
  for (const CellAt c : changed) {
    const QRect r = box(c);
    FillRows(rows, r.x(), r.y(), r.width(), r.height(), CellColor(cells, colors, c.x, c.y));
  }
  // Neighbouring boxes repaint as one piece, the grid lines between them
  // included; the surface repaints the pieces or the box around them.
  std::vector<QRect> pieces;
  pieces.reserve(blocks.size());
  for (const CellBlock& b : blocks) pieces.push_back(box({b.x1, b.y1}).united(box({b.x2, b.y2})));
  surface.ShowImageRects(pieces);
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
  const std::vector<CellBlock> blocks = whole ? std::vector<CellBlock>() : CellBlocks(changed);
  Render(cells, colors, canvas, whole, changed, blocks, DrawCanvas, CanvasBox);
  Render(cells, colors, thumbnail, whole, changed, blocks, DrawThumbnail, ThumbnailBox);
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
