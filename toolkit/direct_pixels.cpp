/*
 * Copies pixels straight into the image behind a raster painter instead of going through its
 * drawing calls. DirectPixelsOf tests the painter's state and gives the image, origin and clip, or
 * nothing; CopyPixels then cuts the wanted rectangle by each clip rectangle and writes the rows,
 * with memcpy for 32-bit sources and through a colour table for indexed ones. The result holds a
 * bare image pointer and a snapshot of the state, so it must not outlive the image or a change to
 * the painter.
 */
#include "toolkit/direct_pixels.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// A row of `count` indices through a 256-colour `table`.
void PutIndexedRow(const uchar* from, QRgb* to, int count, const QRgb* table) {
  for (int x = 0; x < count; ++x) to[x] = table[from[x]];
}

#if defined(__x86_64__)
// The same, eight pixels a step by the processor's gather; the rest as above.
__attribute__((target("avx2"))) void PutIndexedRowAvx2(const uchar* from, QRgb* to, int count, const QRgb* table) {
  int x = 0;
  // The bound keeps the eight-byte read and the eight-pixel write inside the row: with 19 pixels,
  // two steps do 0 to 15 and the plain loop does the last three.
  for (; x + 8 <= count; x += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, from + x, sizeof eight);
    const __m256i indices = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(eight)));
    // The scale of 4 is the size of a table entry. Indices reach 255, so the table must hold 256
    // entries.
    const __m256i pixels = _mm256_i32gather_epi32(reinterpret_cast<const int*>(table), indices, 4);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + x), pixels);
  }
  PutIndexedRow(from + x, to + x, count - x, table);
}
#endif

// PutIndexedRow, by the processor's gather where it has one.
void PutIndexedPixels(const uchar* from, QRgb* to, int count, const QRgb* table) {
#if defined(__x86_64__)
  // Asked once and kept. The AVX2 function must not run on a processor without it, where its
  // instructions would fault.
  static const bool gather = __builtin_cpu_supports("avx2");
  if (gather) return PutIndexedRowAvx2(from, to, count, table);
#endif
  PutIndexedRow(from, to, count, table);
}

}  // namespace

std::optional<DirectPixels> DirectPixelsOf(QPainter& painter) {
  QPaintEngine* engine = painter.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster || painter.hasClipping() || painter.opacity() != 1.0)
    return {};
  const QPainter::CompositionMode mode = painter.compositionMode();
  if (mode != QPainter::CompositionMode_SourceOver && mode != QPainter::CompositionMode_Source) return {};
  QPaintDevice* device = engine->paintDevice();
  if (!device || device->devType() != QInternal::Image) return {};
  auto* image = static_cast<QImage*>(device);
  if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied) return {};
  const QTransform to_device = painter.deviceTransform();
  // Transform types are ordered, so this refuses rotation, shear and projection; a factor of 1.5
  // both ways passes, 1.5 by 2 or a mirrored one does not.
  if (to_device.type() > QTransform::TxScale || to_device.m11() != to_device.m22() || to_device.m11() <= 0) return {};
  const QPointF exact = to_device.map(QPointF(0, 0));
  const QRegion system = engine->systemClip();
  // An empty system clip is taken as no clip. Cutting to the image's rectangle matters because
  // CopyPixels makes no bounds check of its own on the target.
  return DirectPixels{image, QPoint(static_cast<int>(std::round(exact.x())), static_cast<int>(std::round(exact.y()))),
                      system.isEmpty() ? QRegion(image->rect()) : system & image->rect()};
}

void CopyPixels(const DirectPixels& to, const QImage& source, const QRect& rect, QPoint at) {
  const QPoint shift = to.origin + at - rect.topLeft();  // from a source pixel to its image pixel
  // Cut to the source before moving, so no pixel outside it is read; the shift comes from the
  // uncut rectangle, so what remains keeps its place.
  const QRect target = (rect & source.rect()).translated(shift);
  if (target.isEmpty()) return;
  uchar* const bits = to.image->bits();
  const qsizetype stride = to.image->bytesPerLine(), source_stride = source.bytesPerLine();
  const uchar* const source_bits = source.constBits();
  // A full table, so that no index reads past it.
  QList<QRgb> colours;
  if (source.format() == QImage::Format_Indexed8) {
    colours = source.colorTable();
    if (colours.size() < 256) colours.resize(256, qRgb(0, 0, 0));
  }
  for (const QRect& piece : to.clip) {
    // The piece's part of the target, met cheaply: most pieces miss it.
    const int left = std::max(piece.left(), target.left()), right = std::min(piece.right(), target.right());
    const int top = std::max(piece.top(), target.top()), bottom = std::min(piece.bottom(), target.bottom());
    if (left > right || top > bottom) continue;
    uchar* row = bits + stride * top + 4 * left;
    if (source.format() == QImage::Format_Indexed8) {
      // Each index through the colour table.
      const QRgb* const table = colours.data();
      // Taking the shift off again leads back to the source pixel; an index is one byte, so the
      // column is not multiplied by 4 as below.
      const uchar* from = source_bits + source_stride * (top - shift.y()) + (left - shift.x());
      for (int y = top; y <= bottom; ++y, row += stride, from += source_stride)
        PutIndexedPixels(from, reinterpret_cast<QRgb*>(row), right - left + 1, table);
      continue;
    }
    // QRect's right edge is inclusive: left 10 and right 12 make 3 pixels, 12 bytes.
    const std::size_t bytes = 4 * static_cast<std::size_t>(right - left + 1);
    const uchar* from = source_bits + source_stride * (top - shift.y()) + 4 * (left - shift.x());
    for (int y = top; y <= bottom; ++y, row += stride, from += source_stride) std::memcpy(row, from, bytes);
  }
}
