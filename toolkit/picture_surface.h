#pragma once
// A picture surface: a widget that keeps a QImage of its logical size, drawn
// by plain pixel loops and shown nearest-neighbour at any screen scale. Mouse
// presses, moves and releases are reported with a button code, the shift
// state and a real-valued position.

#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

#include "common/color_value.h"

class QPainter;

// An image with the foreground colour that the next lines and boxes use.
struct SurfaceImage {
  QImage image;   // Format_RGB32
  QRgb fore = 0;  // foreground colour
};

SurfaceImage MakeSurfaceImage(int width, int height, ColorValue background);
void SetForeColor(SurfaceImage& s, ColorValue c);
// A 1-pixel line, both end points included, clipped to the image.
void DrawSurfaceLine(SurfaceImage& s, int x1, int y1, int x2, int y2);
// Every pixel between the two corners, both included, clipped to the image.
void FillBox(SurfaceImage& s, int x1, int y1, int x2, int y2);

// What a mouse event on a surface carries. Button 2 is the secondary button;
// every other button reports 1. Shift: 1 shift, 2 control, 4 alt.
struct SurfaceMouse {
  int button = 1;
  int shift = 0;
  double x = 0;
  double y = 0;
};

// Which image pixel (along one axis, the same rule for both) the surface
// shows at a logical position `at`; results outside the image are clamped.
using PixelLayout = std::function<int(double at)>;
// The plain layout: image pixel p covers the logical interval [p, p + 1).
int PlainPixelAt(double at);

// The image pixel each device pixel shows along one axis: `device_count`
// device pixels, each showing the pixel at its centre through `layout`, on
// a screen of scale `ratio`. `phase` is how far (in device pixels) the
// drawn origin lies right of the surface's exact origin.
std::vector<int> DevicePixelSources(int image_size, int device_count, double ratio, double phase,
                                    const PixelLayout& layout);

// Where a painter puts a widget's pixels on the device: the scale, and how
// far (in device pixels) the whole-pixel origin drawn from lies right of and
// below the widget's exact origin.
struct DeviceGrid {
  double ratio = 0;
  QPointF phase;
  bool operator==(const DeviceGrid&) const = default;
};
DeviceGrid DeviceGridOf(const QPainter& painter);
// Whole device pixels covering `logical_size` from the drawn origin on.
int DevicePixelCount(int logical_size, double ratio, double phase);
// The device pixels (from the drawn origin) covering a logical rectangle.
QRect DeviceRectOf(const QRect& logical, const DeviceGrid& grid);
// Sets each pixel (x, y) of `device_rect` in `pixels` to the pixel
// (from_x[x], from_y[y]) of `image`; the rectangle must lie inside both maps.
void SampleDevicePixels(const QImage& image, const std::vector<int>& from_x, const std::vector<int>& from_y,
                        QImage& pixels, const QRect& device_rect);
// Draws `device_rect` of `pixels`, one per device pixel from the drawn
// origin, unscaled, and nothing outside it; leaves the painter in device
// pixels, clipped to that rectangle. Call it for each rectangle of a paint
// event's region.
void DrawDevicePixels(QPainter& painter, const DeviceGrid& grid, const QImage& pixels, const QRect& device_rect);
// The same with the rectangle's top-left pixel drawn at device pixel `at`.
void DrawDevicePixels(QPainter& painter, const DeviceGrid& grid, const QImage& pixels, const QRect& device_rect,
                      QPoint at);

class PictureSurface : public QWidget {
  Q_OBJECT
 public:
  PictureSurface(QWidget* parent, int width, int height);

  // Draw into `surface`, then call ShowAll() to show it all, or ShowImageRect
  // for the part that changed. `layout` is set before the surface shows.
  SurfaceImage surface;
  PixelLayout layout = PlainPixelAt;
  std::function<void(const SurfaceMouse&)> onMouseDown, onMouseMove, onMouseUp;

  // Any pixel may have changed: repaints the whole surface.
  void ShowAll();
  // Only the pixels in `image_rect` changed since the surface was last shown
  // (by ShowAll or ShowImageRect): repaints just the screen area showing them.
  void ShowImageRect(const QRect& image_rect);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The image as the screen shows it, one pixel per device pixel, for the
  // scale and phase it was made for: the image pixel each device column and
  // row shows, and the pixels of the last paint, sampled where a paint needs
  // them; unused while the mapping is 1:1.
  struct DeviceCopy {
    DeviceGrid grid;
    std::vector<int> from_x, from_y;  // image column and row of each device pixel
    bool one_to_one = false;
    QImage pixels;
  };
  void Prepare(const DeviceGrid& grid);
  QRect DeviceRect(const QRect& image_rect) const;

  DeviceCopy device_;
};

// The button code and shift state of a Qt mouse event.
int ButtonCode(Qt::MouseButton button);
int ShiftState(Qt::KeyboardModifiers modifiers);
