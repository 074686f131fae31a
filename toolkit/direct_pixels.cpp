#include "toolkit/direct_pixels.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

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
  if (to_device.type() > QTransform::TxScale || to_device.m11() != to_device.m22() || to_device.m11() <= 0) return {};
  const QPointF exact = to_device.map(QPointF(0, 0));
  const QRegion system = engine->systemClip();
  return DirectPixels{image, QPoint(static_cast<int>(std::round(exact.x())), static_cast<int>(std::round(exact.y()))),
                      system.isEmpty() ? QRegion(image->rect()) : system & image->rect()};
}

void CopyPixels(const DirectPixels& to, const QImage& source, const QRect& rect, QPoint at) {
  const QPoint shift = to.origin + at - rect.topLeft();  // from a source pixel to its image pixel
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
      const uchar* from = source_bits + source_stride * (top - shift.y()) + (left - shift.x());
      for (int y = top; y <= bottom; ++y, row += stride, from += source_stride) {
        auto* to = reinterpret_cast<QRgb*>(row);
        for (int x = 0; x <= right - left; ++x) to[x] = table[from[x]];
      }
      continue;
    }
    const std::size_t bytes = 4 * static_cast<std::size_t>(right - left + 1);
    const uchar* from = source_bits + source_stride * (top - shift.y()) + 4 * (left - shift.x());
    for (int y = top; y <= bottom; ++y, row += stride, from += source_stride) std::memcpy(row, from, bytes);
  }
}
