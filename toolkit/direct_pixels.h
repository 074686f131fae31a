#pragma once
// Writing a paint's pixels straight into the image a raster painter paints
// on (a window's backing store, or an image a widget renders into), where
// that shows exactly what the painter's own image drawing would: the same
// pixels, without its clip and blend set-up for each rectangle.

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <optional>

class QPainter;

// The image a painter paints on, the device pixel of the painted widget's
// whole-pixel origin in it (DeviceGrid's drawn origin), and the pixels the
// paint may touch (the paint's region in the image's pixels).
struct DirectPixels {
  QImage* image = nullptr;
  QPoint origin;
  QRegion clip;
};

// Where `painter` paints on a 32-bit RGB image (opaque or premultiplied),
// unscaled or scaled alike each way, with no state that changes a plain
// copy (an opacity, a composition other than over, a clip of its own):
// that image; else none, and the caller draws through the painter.
std::optional<DirectPixels> DirectPixelsOf(QPainter& painter);

// Copies `rect` of `source` (opaque 32-bit RGB, or 8-bit indexed with an
// opaque colour table) with its top-left pixel at
// device pixel `at` from the origin, inside the clip only: what drawing that
// rectangle there does.
void CopyPixels(const DirectPixels& to, const QImage& source, const QRect& rect, QPoint at);
