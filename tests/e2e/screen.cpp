#include "tests/e2e/screen.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <set>
#include <sstream>

QImage Capture(const XServer& x) {
  const ToolRun run = RunTool(x, "import", {"-window", "root", "ppm:-"});
  QImage shot;
  if (!run.ok || !shot.loadFromData(run.out, "PPM")) return {};
  return shot.convertToFormat(QImage::Format_RGB32);
}

QImage Crop(const QImage& shot, QPoint origin, QRect client) { return shot.copy(client.translated(origin)); }

QImage Filled(QSize size, QRgb color) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

namespace {

std::string Rgb(QRgb c) {
  std::ostringstream out;
  out << "(" << qRed(c) << "," << qGreen(c) << "," << qBlue(c) << ")";
  return out.str();
}

}  // namespace

std::string CompareArea(const QImage& shot, QPoint origin, const ScreenArea& area) {
  const QPoint at = origin + area.at;
  if (!shot.rect().contains(QRect(at, area.want.size()))) return area.name + ": outside the screen\n";
  int differing = 0;
  std::string first;
  for (int y = 0; y < area.want.height(); ++y) {
    for (int x = 0; x < area.want.width(); ++x) {
      const QRgb got = shot.pixel(at.x() + x, at.y() + y) & 0xFFFFFF;
      const QRgb want = area.want.pixel(x, y) & 0xFFFFFF;
      if (got == want) continue;
      if (differing++ == 0)
        first = " first at (" + std::to_string(x) + "," + std::to_string(y) + "): " + Rgb(got) + " instead of " +
                Rgb(want);
    }
  }
  if (differing == 0) return {};
  return area.name + ": " + std::to_string(differing) + " pixels differ;" + first + "\n";
}

std::string WaitForScreen(const XServer& x, QPoint origin, const std::vector<ScreenArea>& areas, QImage* last,
                          int timeout_ms) {
  return WaitForScreen(
      x,
      [&](const QImage& shot) {
        std::string differences;
        for (const ScreenArea& area : areas) differences += CompareArea(shot, origin, area);
        return differences;
      },
      last, timeout_ms);
}

std::string WaitForScreen(const XServer& x, const std::function<std::string(const QImage&)>& check, QImage* last,
                          int timeout_ms) {
  QElapsedTimer clock;
  clock.start();
  bool matched_before = false;
  std::string differences = "no screenshot\n";
  for (;;) {
    const QImage shot = Capture(x);
    if (last != nullptr) *last = shot;
    differences = shot.isNull() ? "no screenshot\n" : check(shot);
    const bool matched = differences.empty();
    if (matched && matched_before) return {};
    matched_before = matched;
    if (clock.elapsed() > timeout_ms) return differences.empty() ? "the screen kept changing\n" : differences;
    if (!matched) QThread::msleep(30);
  }
}

int DistinctInkShapes(const QImage& picture) {
  auto inked = [&](int x, int y) { return qGray(picture.pixel(x, y)) < 128; };
  std::set<std::string> shapes;
  int x = 0;
  while (x < picture.width()) {
    auto column_inked = [&](int cx) {
      for (int y = 0; y < picture.height(); ++y)
        if (inked(cx, y)) return true;
      return false;
    };
    if (!column_inked(x)) {
      ++x;
      continue;
    }
    const int left = x;
    while (x < picture.width() && column_inked(x)) ++x;
    // The run's rows from its first to its last inked one, as "#" and ".".
    int top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); ++y)
      for (int cx = left; cx < x; ++cx)
        if (inked(cx, y)) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    std::string shape;
    for (int y = top; y <= bottom; ++y) {
      for (int cx = left; cx < x; ++cx) shape += inked(cx, y) ? '#' : '.';
      shape += '\n';
    }
    shapes.insert(shape);
  }
  return static_cast<int>(shapes.size());
}
