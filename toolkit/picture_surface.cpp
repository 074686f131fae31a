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

void PictureSurface::Prepare(double ratio, QPointF phase) {
  if (ratio == device_.ratio && phase == device_.phase && !device_.from_x.empty()) return;
  const QSize image = surface.image.size();
  // Whole device pixels covering the logical size, from the drawn origin on.
  auto count = [&](int size, double p) { return static_cast<int>(std::ceil(size * ratio - p - 1e-9)); };
  device_.ratio = ratio;
  device_.phase = phase;
  device_.from_x = DevicePixelSources(image.width(), count(image.width(), phase.x()), ratio, phase.x(), layout);
  device_.from_y = DevicePixelSources(image.height(), count(image.height(), phase.y()), ratio, phase.y(), layout);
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
  device_.image_key = 0;
}

void PictureSurface::Sample(const QRect& device_rect) {
  const QRect r = device_rect & device_.pixels.rect();
  if (r.isEmpty()) return;
  const QImage& image = surface.image;
  uchar* bits = device_.pixels.bits();
  const qsizetype stride = device_.pixels.bytesPerLine();
  const int* from_x = device_.from_x.data();
  const QRgb* last_source = nullptr;
  QRgb* last_row = nullptr;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const QRgb* source =
        reinterpret_cast<const QRgb*>(image.constScanLine(device_.from_y[static_cast<std::size_t>(y)]));
    QRgb* row = reinterpret_cast<QRgb*>(bits + stride * y);
    if (source == last_source) {
      // The same image row again: copy the device row just made.
      std::copy_n(last_row + r.left(), r.width(), row + r.left());
      continue;
    }
    for (int x = r.left(); x <= r.right(); ++x) row[x] = source[from_x[x]];
    last_source = source;
    last_row = row;
  }
  device_.image_key = image.cacheKey();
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

void PictureSurface::ShowAll() {
  device_.image_key = 0;  // the next paint samples the whole image again
  update();
}

void PictureSurface::ShowImageRect(const QRect& image_rect) {
  const QRect changed = image_rect & surface.image.rect();
  if (changed.isEmpty()) return;
  if (device_.from_x.empty() || device_.one_to_one) {
    // Shown 1:1, or not shown yet: the image rectangle is the screen's.
    update(changed);
    return;
  }
  const QRect device = DeviceRect(changed);
  // The copy is brought up to date here only if it was current before.
  if (device_.image_key != 0) Sample(device);
  const double r = device_.ratio;
  const QPointF p = device_.phase;
  update(QRectF((device.x() + p.x()) / r, (device.y() + p.y()) / r, device.width() / r, device.height() / r)
             .toAlignedRect());
}

void PictureSurface::paintEvent(QPaintEvent* event) {
  // Every device pixel shows the image pixel at its centre (no blending), so
  // the picture stays crisp and fills the whole surface at any scale.
  QPainter painter(this);
  const QTransform to_device = painter.deviceTransform();
  const QPointF exact = to_device.map(QPointF(0, 0));
  const QPointF drawn(std::round(exact.x()), std::round(exact.y()));
  Prepare(to_device.m11(), drawn - exact);
  if (device_.one_to_one) {
    painter.drawImage(event->rect(), surface.image, event->rect());
    return;
  }
  if (device_.image_key != surface.image.cacheKey()) Sample(device_.pixels.rect());
  const double r = device_.ratio;
  const QRectF area = event->rect();
  const QRect device = QRectF(area.x() * r - device_.phase.x(), area.y() * r - device_.phase.y(),
                              area.width() * r, area.height() * r)
                           .toAlignedRect() &
                       device_.pixels.rect();
  // One image pixel per device pixel from here on.
  painter.resetTransform();
  painter.scale(1 / r, 1 / r);
  painter.drawImage(QPointF(device.x() + device_.phase.x(), device.y() + device_.phase.y()), device_.pixels, device);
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
