#pragma once
// A picture surface: a widget that keeps a QImage of its logical size, drawn
// by plain pixel loops and shown nearest-neighbour at any screen scale. Mouse
// presses, moves and releases are reported with a button code, the shift
// state and a real-valued position. The device copy below is the one way any
// surface puts an image on the screen one device pixel at a time.

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "common/color_value.h"

class DragRoute;
class QPainter;

struct SurfaceImage {
  QImage image;  // Format_RGB32
};

SurfaceImage MakeSurfaceImage(int width, int height, ColorValue background);

// The bits of a surface mouse event's shift state, one per key held.
inline constexpr int kShiftKey = 1;
inline constexpr int kCtrlKey = 2;
inline constexpr int kAltKey = 4;

// What a mouse event on a surface carries. Button 2 is the secondary button;
// every other button reports 1. Shift: kShiftKey | kCtrlKey | kAltKey, as held.
struct SurfaceMouse {
  int button = 1;
  int shift = 0;
  double x = 0;
  double y = 0;
};

// Which image pixel each device pixel shows along one axis (the same rule for
// both): the device pixels covering `logical_size` logical pixels on a
// screen of scale `ratio` (DevicePixelCount), whose drawn origin lies `phase`
// device pixels right of the surface's exact origin. Every result lies in
// 0..image_size - 1 and they never decrease.
using PixelLayout = std::function<std::vector<int>(int image_size, int logical_size, double ratio, double phase)>;
// Each device pixel shows the image pixel that `pixel_at` gives for the
// logical position of its centre, clamped to the image.
std::vector<int> DevicePixelSources(int image_size, int logical_size, double ratio, double phase,
                                    const std::function<int(double at)>& pixel_at);
// The plain layout: image pixel p covers the logical interval [p, p + 1).
std::vector<int> PlainPixelLayout(int image_size, int logical_size, double ratio, double phase);

// How a surface shows its image and reads the pointer: the pixel layout, and
// which image pixels a pointer is rather meant to be on. A whole position
// stands for every device pixel near it (some platforms round the pointer to
// whole logical pixels at scales above 1): of the pixels those show, the one
// under the position if `preferred` takes it (or there is no `preferred`),
// else the first that `preferred` takes, else the one under the position.
struct SurfaceLayout {
  template <class Sources>
  SurfaceLayout(Sources sources, std::function<bool(int pixel)> preferred = {})  // from any layout function
      : sources(std::move(sources)), preferred(std::move(preferred)) {}
  PixelLayout sources;
  std::function<bool(int pixel)> preferred;
};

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
// The logical rectangle covering a rectangle of device pixels.
QRect LogicalRectOf(const QRect& device, const DeviceGrid& grid);

// An image as the screen shows it over `logical` pixels, one pixel per device
// pixel, for the grid it was made for: the image column and row each device
// column and row shows, and the pixels of the last paint, sampled where a
// paint needs them (none while the mapping is 1:1, when the image itself is
// drawn).
struct DeviceCopy {
  DeviceGrid grid;
  QSize logical;
  QSize image_size;
  std::vector<int> from_x, from_y;
  bool one_to_one = false;
  QImage pixels;
};
// Makes `copy` show an image of `image_size` over `logical` pixels on `grid`
// through `layout`; nothing when it already does. A new layout needs `copy`
// cleared (`copy = {}`) first.
void FitDeviceCopy(DeviceCopy& copy, const DeviceGrid& grid, QSize logical, QSize image_size,
                   const PixelLayout& layout);
// The device pixels showing the image pixels of `image_rect`: one run each
// way, since a layout keeps the image's order.
QRect DeviceRectOfImage(const DeviceCopy& copy, const QRect& image_rect);
// The image pixel that `from` (a copy's from_x or from_y) shows under
// logical position `at` along its axis, or nothing off the copy.
std::optional<int> ImagePixelAt(const std::vector<int>& from, double at, double ratio, double phase);
// The position a pointer at `at` along one axis is reported at: the image
// pixel `layout` means there (SurfaceLayout), or `at` itself off the copy.
double PointerPixelAt(const std::vector<int>& from, double at, double ratio, double phase,
                      const SurfaceLayout& layout);
// Sets the device pixels of `device_rect` (clipped to the copy) in
// `copy.pixels` from `image`.
void SampleDevicePixels(DeviceCopy& copy, const QImage& image, QRect device_rect);
// Draws `device_rect` of the copy (of `image` itself when 1:1), one pixel per
// device pixel, with its top-left pixel at device pixel `at` from the drawn
// origin, unscaled, and nothing outside it; leaves the painter in device
// pixels, clipped to that rectangle.
void DrawDevicePixels(QPainter& painter, const DeviceCopy& copy, const QImage& image, const QRect& device_rect,
                      QPoint at);
// Samples and draws what a logical rectangle of the widget shows, in place.
// Call it for each rectangle of a paint event's region.
void PaintDevicePixels(QPainter& painter, DeviceCopy& copy, const QImage& image, const QRect& logical);

class PictureSurface : public QWidget {
  Q_OBJECT
 public:
  PictureSurface(QWidget* parent, int width, int height);

  // Draw into `surface`, then call ShowAll() to show it all, or ShowImageRect
  // for the part that changed. `layout` is set before the surface shows.
  SurfaceImage surface;
  SurfaceLayout layout = PlainPixelLayout;
  // A position over the surface is reported as the image pixel shown under
  // it (whole numbers; SurfaceLayout), so that the pointer meets what the
  // screen shows at any scale; elsewhere (a drag beyond the edges) as it is.
  // While a button pressed on the surface is held, the moves come to it
  // straight from its window (the drag route in the .cpp).
  std::function<void(const SurfaceMouse&)> onMouseDown, onMouseMove, onMouseUp;

  // Any pixel may have changed: repaints the whole surface.
  void ShowAll();
  // Only the pixels in `image_rect` changed since the surface was last shown
  // (by ShowAll or ShowImageRect): repaints just the screen area showing them.
  void ShowImageRect(const QRect& image_rect);
  // Roughly what repainting the screen area showing `image_rect` (inside the
  // image) costs as a piece of its own (a clip and a copy of its own, and its
  // pixels): what a caller weighs to repaint pieces apart or their box.
  double RepaintCost(const QRect& image_rect) const;
  // The position a pointer at logical position `at` is reported at.
  QPointF PointerPosition(QPointF at) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  SurfaceMouse Mouse(QPointF at, Qt::KeyboardModifiers modifiers, Qt::MouseButton button) const;
  // A move of a held drag as the window got it (the drag route).
  void MoveFromWindow(QMouseEvent& e);
  // Makes the pointer tables for the grid the surface is painted on.
  void FitPointerTables();
  // Puts the drag route on the surface's window, if it has one and the route is not there yet.
  void RouteDrags();
  friend class DragRoute;

  DeviceCopy device_;
  // The position reported for each whole logical position along each axis,
  // for the grid it was made for (PointerPixelAt, looked up).
  DeviceGrid pointerGrid_;
  std::vector<double> pointerX_, pointerY_;
  DragRoute* route_ = nullptr;  // made at the first press through the window
};

// The button code and shift state of a Qt mouse event.
int ButtonCode(Qt::MouseButton button);
int ShiftState(Qt::KeyboardModifiers modifiers);
