#pragma once
// Screenshots of the whole X screen and pixel-exact checks on parts of a
// program's window.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/x_session.h"

// The root window as ImageMagick's import reads it; null on failure.
QImage Capture(const XServer& x);

// The part of `shot` at `client` (client coordinates of a window at `origin`).
QImage Crop(const QImage& shot, QPoint origin, QRect client);

// A part of a window and the pixels it must show.
struct ScreenArea {
  std::string name;  // for messages
  QPoint at;         // top-left corner, client coordinates
  QImage want;
};

// An image of `size` in one colour.
QImage Filled(QSize size, QRgb color);

// Empty when every pixel of the area matches, else the count of differing
// pixels and the first of them.
std::string CompareArea(const QImage& shot, QPoint origin, const ScreenArea& area);

// Takes screenshots until two in a row show every area as expected, for at
// most `timeout_ms`. Returns an empty text then, or the differences in the
// last screenshot, which goes to `last` either way.
std::string WaitForScreen(const XServer& x, QPoint origin, const std::vector<ScreenArea>& areas,
                          QImage* last = nullptr, int timeout_ms = 15000);

// The same for any check of a screenshot, which returns what differs (empty
// when it holds).
std::string WaitForScreen(const XServer& x, const std::function<std::string(const QImage&)>& check,
                          QImage* last = nullptr, int timeout_ms = 15000);

// Text drawn dark on a light button face: the inked columns, cut into runs
// of neighbouring inked columns, and the number of different run shapes.
// Identical boxes drawn for missing glyphs collapse into one shape.
int DistinctInkShapes(const QImage& picture);
