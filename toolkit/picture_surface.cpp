#include "toolkit/picture_surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/buttons.h"
#include "toolkit/qt_colors.h"

SurfaceImage MakeSurfaceImage(int width, int height, ColorValue background) {
  SurfaceImage s{QImage(width, height, QImage::Format_RGB32), ToRgb(background)};
  s.image.fill(s.fore);
  return s;
}

void SetForeColor(SurfaceImage& s, ColorValue c) { s.fore = ToRgb(c); }

void FillBox(SurfaceImage& s, int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, s.image.width() - 1);
  y2 = std::min(y2, s.image.height() - 1);
  if (x1 > x2 || y1 > y2) return;
  uchar* bits = s.image.bits();
  const qsizetype stride = s.image.bytesPerLine();
  const int count = x2 - x1 + 1;
  for (int y = y1; y <= y2; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(bits + stride * y) + x1;
    std::fill_n(row, count, s.fore);
  }
}

void DrawSurfaceLine(SurfaceImage& s, int x1, int y1, int x2, int y2) {
  if (x1 == x2 || y1 == y2) {
    FillBox(s, x1, y1, x2, y2);
    return;
  }
  // General lines: a plain integer walk with a per-pixel range test.
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    if (s.image.rect().contains(x1, y1)) reinterpret_cast<QRgb*>(s.image.scanLine(y1))[x1] = s.fore;
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

PictureSurface::PictureSurface(QWidget* parent, int width, int height)
    : QWidget(parent), surface(MakeSurfaceImage(width, height, FromRgb(palette().color(QPalette::Window).rgb()))) {
  setFixedSize(width, height);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

int PlainPixelAt(double at) { return static_cast<int>(std::floor(at)); }

std::vector<int> DevicePixelSources(int image_size, int device_count, double ratio, double phase,
                                    const PixelLayout& layout) {
  std::vector<int> from(static_cast<std::size_t>(std::max(device_count, 0)));
  for (std::size_t d = 0; d < from.size(); ++d) {
    const double at = (static_cast<double>(d) + 0.5 + phase) / ratio;
    from[d] = std::clamp(layout(at), 0, image_size - 1);
  }
  return from;
}

DeviceGrid DeviceGridOf(const QPainter& painter) {
  const QTransform to_device = painter.deviceTransform();
  const QPointF exact = to_device.map(QPointF(0, 0));
  const QPointF drawn(std::round(exact.x()), std::round(exact.y()));
  return {to_device.m11(), drawn - exact};
}

int DevicePixelCount(int logical_size, double ratio, double phase) {
  return static_cast<int>(std::ceil(logical_size * ratio - phase - 1e-9));
}

QRect DeviceRectOf(const QRect& logical, const DeviceGrid& grid) {
  const double r = grid.ratio;
  return QRectF(logical.x() * r - grid.phase.x(), logical.y() * r - grid.phase.y(), logical.width() * r,
                logical.height() * r)
      .toAlignedRect();
}

void SampleDevicePixels(const QImage& image, const std::vector<int>& from_x, const std::vector<int>& from_y,
                        QImage& pixels, const QRect& device_rect) {
  const QRect& r = device_rect;
  if (r.isEmpty()) return;
  uchar* bits = pixels.bits();
  const qsizetype stride = pixels.bytesPerLine();
  const int* columns = from_x.data();
  const QRgb* last_source = nullptr;
  QRgb* last_row = nullptr;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const QRgb* source = reinterpret_cast<const QRgb*>(image.constScanLine(from_y[static_cast<std::size_t>(y)]));
    QRgb* row = reinterpret_cast<QRgb*>(bits + stride * y);
    if (source == last_source) {
      // The same image row again: copy the device row just made.
      std::copy_n(last_row + r.left(), r.width(), row + r.left());
      continue;
    }
    for (int x = r.left(); x <= r.right(); ++x) row[x] = source[columns[x]];
    last_source = source;
    last_row = row;
  }
}

void DrawDevicePixels(QPainter& painter, const DeviceGrid& grid, const QImage& pixels, const QRect& device_rect) {
  DrawDevicePixels(painter, grid, pixels, device_rect, device_rect.topLeft());
}

void DrawDevicePixels(QPainter& painter, const DeviceGrid& grid, const QImage& pixels, const QRect& device_rect,
                      QPoint at) {
  const double r = grid.ratio;
  painter.resetTransform();
  painter.scale(1 / r, 1 / r);
  const QRectF target(at.x() + grid.phase.x(), at.y() + grid.phase.y(), device_rect.width(), device_rect.height());
  // Clipped to this one rectangle, which lies on whole device pixels: Qt
  // copies an image by rows under a clip of one rectangle, but blends it
  // pixel by pixel under a clip of several (a repaint of scattered pieces).
  painter.setClipRect(target, Qt::ReplaceClip);
  painter.drawImage(target.topLeft(), pixels, device_rect);
}

void PictureSurface::Prepare(const DeviceGrid& grid) {
  if (grid == device_.grid && !device_.from_x.empty()) return;
  const QSize image = surface.image.size();
  device_.grid = grid;
  const double ratio = grid.ratio, px = grid.phase.x(), py = grid.phase.y();
  device_.from_x = DevicePixelSources(image.width(), DevicePixelCount(image.width(), ratio, px), ratio, px, layout);
  device_.from_y = DevicePixelSources(image.height(), DevicePixelCount(image.height(), ratio, py), ratio, py, layout);
  auto identity = [](const std::vector<int>& from, int size) {
    if (static_cast<int>(from.size()) != size) return false;
    for (std::size_t d = 0; d < from.size(); ++d)
      if (from[d] != static_cast<int>(d)) return false;
    return true;
  };
  device_.one_to_one = identity(device_.from_x, image.width()) && identity(device_.from_y, image.height());
  device_.pixels = device_.one_to_one ? QImage()
                                      : QImage(static_cast<int>(device_.from_x.size()),
                                               static_cast<int>(device_.from_y.size()), QImage::Format_RGB32);
}

QRect PictureSurface::DeviceRect(const QRect& image_rect) const {
  // The device pixels showing a range of image pixels form one run, since
  // a layout keeps the image's order.
  auto run = [](const std::vector<int>& from, int first, int last) {
    const auto begin = std::lower_bound(from.begin(), from.end(), first);
    const auto end = std::upper_bound(begin, from.end(), last);
    return std::pair{static_cast<int>(begin - from.begin()), static_cast<int>(end - from.begin())};
  };
  const auto [x0, x1] = run(device_.from_x, image_rect.left(), image_rect.right());
  const auto [y0, y1] = run(device_.from_y, image_rect.top(), image_rect.bottom());
  return QRect(x0, y0, x1 - x0, y1 - y0);
}

void PictureSurface::ShowAll() { update(); }

void PictureSurface::ShowImageRect(const QRect& image_rect) {
  const QRect changed = image_rect & surface.image.rect();
  if (changed.isEmpty()) return;
  if (device_.from_x.empty() || device_.one_to_one) {
    // Shown 1:1, or not shown yet: the image rectangle is the screen's.
    update(changed);
    return;
  }
  const QRect device = DeviceRect(changed);
  const double r = device_.grid.ratio;
  const QPointF p = device_.grid.phase;
  update(QRectF((device.x() + p.x()) / r, (device.y() + p.y()) / r, device.width() / r, device.height() / r)
             .toAlignedRect());
}

void PictureSurface::paintEvent(QPaintEvent* event) {
  // Every device pixel shows the image pixel at its centre (no blending), so
  // the picture stays crisp and fills the whole surface at any scale.
  QPainter painter(this);
  const DeviceGrid grid = DeviceGridOf(painter);
  Prepare(grid);
  if (device_.one_to_one) {
    for (const QRect& piece : event->region()) DrawDevicePixels(painter, grid, surface.image, piece);
    return;
  }
  // Only the device pixels this paint shows are sampled, piece by piece.
  for (const QRect& piece : event->region()) {
    const QRect device = DeviceRectOf(piece, grid) & device_.pixels.rect();
    SampleDevicePixels(surface.image, device_.from_x, device_.from_y, device_.pixels, device);
    DrawDevicePixels(painter, grid, device_.pixels, device);
  }
}

int ButtonCode(Qt::MouseButton button) { return button == Qt::RightButton ? kSecondaryButton : kPrimaryButton; }

int ShiftState(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

namespace {
SurfaceMouse Mouse(const QMouseEvent* e, Qt::MouseButton button) {
  return {ButtonCode(button), ShiftState(e->modifiers()), e->position().x(), e->position().y()};
}
}  // namespace

void PictureSurface::mousePressEvent(QMouseEvent* e) {
  e->accept();
  if (onMouseDown) onMouseDown(Mouse(e, e->button()));
}

void PictureSurface::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  const Qt::MouseButton held = e->buttons() & Qt::RightButton ? Qt::RightButton : Qt::LeftButton;
  if (onMouseMove) onMouseMove(Mouse(e, held));
}

void PictureSurface::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  if (onMouseUp) onMouseUp(Mouse(e, e->button()));
}
