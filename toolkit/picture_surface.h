#pragma once
// A picture surface: a widget that keeps a QImage of its exact size, drawn by
// plain pixel loops and shown as it is. Mouse presses, moves and releases are
// reported with a button code, the shift state and a real-valued position.

#include <QImage>
#include <QWidget>
#include <functional>

#include "common/color_value.h"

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

class PictureSurface : public QWidget {
  Q_OBJECT
 public:
  PictureSurface(QWidget* parent, int width, int height);

  // Draw into `surface`, then call update() to show it.
  SurfaceImage surface;
  std::function<void(const SurfaceMouse&)> onMouseDown, onMouseMove, onMouseUp;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// The device pixels an image of `image` pixels covers on a screen of scale
// `ratio`: each pixel a square of whole device pixels (a fractional scale
// rounds down, never blurs).
QSize WholePixelSize(QSize image, qreal ratio);

// The button code and shift state of a Qt mouse event.
int ButtonCode(Qt::MouseButton button);
int ShiftState(Qt::KeyboardModifiers modifiers);
