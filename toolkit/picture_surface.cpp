#include "toolkit/picture_surface.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "common/buttons.h"
#include "common/numeric.h"
#include "toolkit/qt_colors.h"

SurfaceImage MakeSurfaceImage(int width, int height, ColorValue background) {
  SurfaceImage s{QImage(width, height, QImage::Format_RGB32)};
  s.image.fill(ToRgb(background));
  return s;
}

std::vector<int> DevicePixelSources(int image_size, int logical_size, double ratio, double phase,
                                    const std::function<int(double at)>& pixel_at) {
  std::vector<int> from(static_cast<std::size_t>(std::max(DevicePixelCount(logical_size, ratio, phase), 0)));
  for (std::size_t d = 0; d < from.size(); ++d) {
    const double at = (static_cast<double>(d) + 0.5 + phase) / ratio;
    from[d] = std::clamp(pixel_at(at), 0, image_size - 1);
  }
  return from;
}

std::vector<int> PlainPixelLayout(int image_size, int logical_size, double ratio, double phase) {
  return DevicePixelSources(image_size, logical_size, ratio, phase,
                            [](double at) { return static_cast<int>(std::floor(at)); });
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

QRect LogicalRectOf(const QRect& device, const DeviceGrid& grid) {
  const double r = grid.ratio;
  const QPointF p = grid.phase;
  return QRectF((device.x() + p.x()) / r, (device.y() + p.y()) / r, device.width() / r, device.height() / r)
      .toAlignedRect();
}

void FitDeviceCopy(DeviceCopy& copy, const DeviceGrid& grid, QSize logical, QSize image_size,
                   const PixelLayout& layout) {
  if (grid == copy.grid && logical == copy.logical && image_size == copy.image_size && !copy.from_x.empty()) return;
  const double ratio = grid.ratio, px = grid.phase.x(), py = grid.phase.y();
  copy.grid = grid;
  copy.logical = logical;
  copy.image_size = image_size;
  copy.from_x = layout(image_size.width(), logical.width(), ratio, px);
  copy.from_y = layout(image_size.height(), logical.height(), ratio, py);
  auto identity = [](const std::vector<int>& from, int size) {
    if (static_cast<int>(from.size()) != size) return false;
    for (std::size_t d = 0; d < from.size(); ++d)
      if (from[d] != static_cast<int>(d)) return false;
    return true;
  };
  copy.one_to_one = identity(copy.from_x, image_size.width()) && identity(copy.from_y, image_size.height());
  copy.pixels = copy.one_to_one ? QImage()
                                : QImage(static_cast<int>(copy.from_x.size()), static_cast<int>(copy.from_y.size()),
                                         QImage::Format_RGB32);
}

QRect DeviceRectOfImage(const DeviceCopy& copy, const QRect& image_rect) {
  auto run = [](const std::vector<int>& from, int first, int last) {
    const auto begin = std::lower_bound(from.begin(), from.end(), first);
    const auto end = std::upper_bound(begin, from.end(), last);
    return std::pair{static_cast<int>(begin - from.begin()), static_cast<int>(end - from.begin())};
  };
  const auto [x0, x1] = run(copy.from_x, image_rect.left(), image_rect.right());
  const auto [y0, y1] = run(copy.from_y, image_rect.top(), image_rect.bottom());
  return QRect(x0, y0, x1 - x0, y1 - y0);
}

std::optional<int> ImagePixelAt(const std::vector<int>& from, double at, double ratio, double phase) {
  const double d = std::floor(at * ratio - phase);
  if (!(d >= 0 && d < static_cast<double>(from.size()))) return std::nullopt;
  return At(from, d);
}

double PointerPixelAt(const std::vector<int>& from, double at, double ratio, double phase,
                      const SurfaceLayout& layout) {
  const std::optional<int> under = ImagePixelAt(from, at, ratio, phase);
  if (!under) return at;
  if (!layout.preferred || at != std::floor(at) || layout.preferred(*under)) return *under;
  // The device pixels whose position rounds to `at`.
  const double first = std::max(0.0, std::ceil((at - 0.5) * ratio - phase - 1e-9));
  const double end = std::min(static_cast<double>(from.size()), std::ceil((at + 0.5) * ratio - phase - 1e-9));
  for (double d = first; d < end; ++d)
    if (const int pixel = At(from, d); layout.preferred(pixel)) return pixel;
  return *under;
}

void SampleDevicePixels(DeviceCopy& copy, const QImage& image, QRect device_rect) {
  const QRect r = device_rect & copy.pixels.rect();
  if (r.isEmpty()) return;
  uchar* bits = copy.pixels.bits();
  const qsizetype stride = copy.pixels.bytesPerLine();
  const int* columns = copy.from_x.data();
  const QRgb* last_source = nullptr;
  QRgb* last_row = nullptr;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const QRgb* source = reinterpret_cast<const QRgb*>(image.constScanLine(At(copy.from_y, y)));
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

namespace {

void ToDevicePixels(QPainter& painter, const DeviceGrid& grid) {
  painter.resetTransform();
  painter.scale(1 / grid.ratio, 1 / grid.ratio);
}

// DrawDevicePixels with the painter already in device pixels; `clip` false
// where the painter's clip is one rectangle already (a repaint of one piece).
void DrawInDevicePixels(QPainter& painter, const DeviceCopy& copy, const QImage& image, const QRect& device_rect,
                        QPoint at, bool clip) {
  const DeviceGrid& grid = copy.grid;
  const QRectF target(at.x() + grid.phase.x(), at.y() + grid.phase.y(), device_rect.width(), device_rect.height());
  // Clipped to this one rectangle, which lies on whole device pixels: Qt
  // copies an image by rows under a clip of one rectangle, but blends it
  // pixel by pixel under a clip of several (a repaint of scattered pieces).
  if (clip) painter.setClipRect(target, Qt::ReplaceClip);
  painter.drawImage(target.topLeft(), copy.one_to_one ? image : copy.pixels, device_rect);
}

// PaintDevicePixels with the painter already in device pixels.
void PaintInDevicePixels(QPainter& painter, DeviceCopy& copy, const QImage& image, const QRect& logical, bool clip) {
  const QRect bounds(0, 0, static_cast<int>(copy.from_x.size()), static_cast<int>(copy.from_y.size()));
  const QRect device = DeviceRectOf(logical, copy.grid) & bounds;
  if (device.isEmpty()) return;
  if (!copy.one_to_one) SampleDevicePixels(copy, image, device);
  DrawInDevicePixels(painter, copy, image, device, device.topLeft(), clip);
}

}  // namespace

void DrawDevicePixels(QPainter& painter, const DeviceCopy& copy, const QImage& image, const QRect& device_rect,
                      QPoint at) {
  ToDevicePixels(painter, copy.grid);
  DrawInDevicePixels(painter, copy, image, device_rect, at, true);
}

void PaintDevicePixels(QPainter& painter, DeviceCopy& copy, const QImage& image, const QRect& logical) {
  ToDevicePixels(painter, copy.grid);
  PaintInDevicePixels(painter, copy, image, logical, true);
}

PictureSurface::PictureSurface(QWidget* parent, int width, int height)
    : QWidget(parent), surface(MakeSurfaceImage(width, height, FromRgb(palette().color(QPalette::Window).rgb()))) {
  setFixedSize(width, height);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureSurface::ShowAll() { update(); }

namespace {

// Roughly what painting a piece of `device` pixels costs, in instructions:
// its clip and image call, its rows, and its pixels (sampled first unless
// the copy is 1:1).
double PieceCost(const QRect& device, bool one_to_one) {
  constexpr double kPiece = 5000, kRow = 40, kPixel = 0.25, kSampledPixel = 2;
  const double pixels = static_cast<double>(device.width()) * device.height();
  return kPiece + kRow * device.height() + (one_to_one ? kPixel : kPixel + kSampledPixel) * pixels;
}

}  // namespace

void PictureSurface::ShowImageRect(const QRect& image_rect) {
  const QRect changed = image_rect & surface.image.rect();
  if (changed.isEmpty()) return;
  if (device_.from_x.empty() || device_.one_to_one) {
    // Shown 1:1, or not shown yet: the image rectangle is the screen's.
    update(changed);
    return;
  }
  update(LogicalRectOf(DeviceRectOfImage(device_, changed), device_.grid));
}

double PictureSurface::RepaintCost(const QRect& image_rect) const {
  // Not shown yet, the first paint draws it all anyway.
  const bool one_to_one = device_.from_x.empty() || device_.one_to_one;
  return PieceCost(one_to_one ? image_rect : DeviceRectOfImage(device_, image_rect), one_to_one);
}

QPointF PictureSurface::PointerPosition(QPointF at) const {
  const DeviceGrid& g = device_.grid;
  // A whole position over the surface (as the dispatch gives) is looked up.
  const bool fresh = pointerGrid_ == g;
  const auto listed = [fresh](const std::vector<double>& table, double v) {
    return fresh && v >= 0 && v < static_cast<double>(table.size()) && v == std::floor(v);
  };
  return {listed(pointerX_, at.x()) ? At(pointerX_, static_cast<std::ptrdiff_t>(at.x()))
                                    : PointerPixelAt(device_.from_x, at.x(), g.ratio, g.phase.x(), layout),
          listed(pointerY_, at.y()) ? At(pointerY_, static_cast<std::ptrdiff_t>(at.y()))
                                    : PointerPixelAt(device_.from_y, at.y(), g.ratio, g.phase.y(), layout)};
}

void PictureSurface::FitPointerTables() {
  const DeviceGrid& g = device_.grid;
  if (pointerGrid_ == g && std::ssize(pointerX_) == width() && std::ssize(pointerY_) == height()) return;
  const auto table = [&](const std::vector<int>& from, int size, double phase) {
    std::vector<double> t(static_cast<std::size_t>(size));
    for (int v = 0; v < size; ++v) At(t, v) = PointerPixelAt(from, v, g.ratio, phase, layout);
    return t;
  };
  pointerX_ = table(device_.from_x, width(), g.phase.x());
  pointerY_ = table(device_.from_y, height(), g.phase.y());
  pointerGrid_ = g;
}

void PictureSurface::paintEvent(QPaintEvent* event) {
  // Every device pixel shows the image pixel its layout gives (no blending),
  // so the picture stays crisp and fills the whole surface at any scale.
  QPainter painter(this);
  FitDeviceCopy(device_, DeviceGridOf(painter), size(), surface.image.size(), layout.sources);
  FitPointerTables();
  // One transform for the whole paint (none at scale 1, where a fresh
  // painter is in device pixels already); a clip per piece only where the
  // paint's own clip (its region) is more than one rectangle.
  if (device_.grid.ratio != 1) ToDevicePixels(painter, device_.grid);
  const QRegion& region = event->region();
  const bool clip = region.rectCount() > 1;
  for (const QRect& piece : region) PaintInDevicePixels(painter, device_, surface.image, piece, clip);
}

int ButtonCode(Qt::MouseButton button) { return button == Qt::RightButton ? kSecondaryButton : kPrimaryButton; }

int ShiftState(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? kShiftKey : 0) | (modifiers & Qt::ControlModifier ? kCtrlKey : 0) |
         (modifiers & Qt::AltModifier ? kAltKey : 0);
}

// Qt sends every move of a drag to the widget its first button was pressed
// on, wherever the pointer goes, until the last button is released. So while
// a press on a surface is held, the route, a filter on the surface's window
// (QWindow), hands each move with a button held straight to the surface, at
// the position the widget dispatch gives, and spares that dispatch (its
// search for the widget under the pointer, the event's copies). Moves
// without a button, and any move while a popup, a modal window or a mouse
// grab is about, go the usual way.
class DragRoute : public QObject {
 public:
  explicit DragRoute(PictureSurface& surface) : QObject(&surface), surface_(surface) {}

  // The press being dispatched, while the surface may get it: the first button
  // (the drag starts), or another while the first is held.
  enum class Press { kNone, kFirst, kMore };
  Press pressing = Press::kNone;
  bool held = false;  // a drag started on the surface through the window goes on
  QPointer<QWindow> window;

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
      return QObject::eventFilter(watched, event);
    auto& e = static_cast<QMouseEvent&>(*event);
    pressing = Press::kNone;
    switch (type) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        pressing = e.buttons() == e.button() ? Press::kFirst : Press::kMore;
        // A first press elsewhere ends what this surface held; one here starts it again.
        if (pressing == Press::kFirst && type == QEvent::MouseButtonPress) held = false;
        return false;
      case QEvent::MouseButtonRelease:
        if (e.buttons() == Qt::NoButton) held = false;
        return false;
      default: break;
    }
    if (!held || e.buttons() == Qt::NoButton || QApplication::activePopupWidget() ||
        QApplication::activeModalWidget() || QWidget::mouseGrabber() || !surface_.isVisible() || !surface_.isEnabled())
      return false;
    surface_.MoveFromWindow(e);
    return true;
  }

 private:
  PictureSurface& surface_;
};

SurfaceMouse PictureSurface::Mouse(QPointF at, Qt::KeyboardModifiers modifiers, Qt::MouseButton button) const {
  const QPointF p = PointerPosition(at);
  return {ButtonCode(button), ShiftState(modifiers), p.x(), p.y()};
}

namespace {

// The button a move reports: the secondary one while it is held, else the primary.
Qt::MouseButton HeldButton(Qt::MouseButtons buttons) {
  return buttons & Qt::RightButton ? Qt::RightButton : Qt::LeftButton;
}

}  // namespace

void PictureSurface::mousePressEvent(QMouseEvent* e) {
  e->accept();
  // A first press that came through the window (not one sent to the widget
  // alone) starts a drag the route follows.
  RouteDrags();
  if (route_) {
    if (route_->pressing == DragRoute::Press::kFirst) route_->held = true;
    route_->pressing = DragRoute::Press::kNone;
  }
  if (onMouseDown) onMouseDown(Mouse(e->position(), e->modifiers(), e->button()));
}

void PictureSurface::RouteDrags() {
  QWindow* window = this->window()->windowHandle();
  if (!window) return;
  if (!route_) route_ = new DragRoute(*this);
  if (route_->window == window) return;
  if (route_->window) route_->window->removeEventFilter(route_);
  route_->window = window;
  route_->held = false;
  window->installEventFilter(route_);
}

void PictureSurface::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  RouteDrags();
}

void PictureSurface::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  if (onMouseMove) onMouseMove(Mouse(e->position(), e->modifiers(), HeldButton(e->buttons())));
}

void PictureSurface::MoveFromWindow(QMouseEvent& e) {
  e.accept();
  // As the dispatch maps it: from the window's whole position through the
  // screen and back. With one screen that comes to the plain offset in the
  // window; across screens of other scales it need not.
  const QPoint in_window = e.scenePosition().toPoint();
  const QPoint at = QGuiApplication::screens().size() == 1 ? in_window - mapTo(window(), QPoint(0, 0))
                                                           : mapFromGlobal(window()->mapToGlobal(in_window));
  if (onMouseMove) onMouseMove(Mouse(at, e.modifiers(), HeldButton(e.buttons())));
}

void PictureSurface::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  if (onMouseUp) onMouseUp(Mouse(e->position(), e->modifiers(), e->button()));
}
