#include "toolkit/picture_surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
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

QSize WholePixelSize(QSize image, qreal ratio) {
  const int whole = ratio < 1 ? 1 : static_cast<int>(ratio);
  return image * whole;
}

void PictureSurface::paintEvent(QPaintEvent*) {
  // Each image pixel becomes a square of whole device pixels, sampled
  // nearest-neighbour, so the cells stay crisp at any screen scale.
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const qreal ratio = devicePixelRatioF();
  const QSize device = WholePixelSize(surface.image.size(), ratio);
  if (device.width() != surface.image.width() * ratio) painter.fillRect(rect(), palette().color(QPalette::Window));
  painter.scale(1 / ratio, 1 / ratio);
  painter.drawImage(QRect(QPoint(0, 0), device), surface.image);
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
