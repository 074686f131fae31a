#include "editor/window/selection_mark.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "editor/canvas/canvas_geometry.h"
#include "editor/window/render.h"

SelectionMark::SelectionMark(QWidget* canvas, const Selection& selection)
    : SelectionMark(
          canvas, [&selection] { return selection.selected ? std::optional(selection.rect) : std::nullopt; },
          "picSelection") {
  lines_only_ = [&selection] { return !selection.floating; };
}

SelectionMark::SelectionMark(QWidget* canvas, std::function<std::optional<CellRect>()> outline, const QString& name)
    : QWidget(canvas), outline_(std::move(outline)) {
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(canvas->rect());
  hide();
}

QRect SelectionMark::Outline(const CellRect& r) {
  // From the grid line before the first box to the one after the last.
  return QRect(QPoint(CellBoxStart(r.x1) - 1, CellBoxStart(r.y1) - 1),
               QPoint(CellBoxStart(r.x2) + kCellBox, CellBoxStart(r.y2) + kCellBox));
}

QRect SelectionMark::Repainted(const QRect& lines) const {
  // A logical pixel around them covers any rounding to device pixels; the
  // device pixels the canvas shows them on, once known, are covered too.
  QRect repainted = lines.adjusted(-1, -1, 1, 1);
  if (!device_.from_x.empty())
    repainted |= LogicalRectOf(DeviceRectOfImage(device_, lines), device_.grid).adjusted(-1, -1, 1, 1);
  return repainted;
}

QRegion SelectionMark::RepaintedLines(const CellRect& rect) const {
  const QRect o = Outline(rect);
  QRegion lines;
  lines += Repainted(QRect(o.left(), o.top(), o.width(), 1));
  lines += Repainted(QRect(o.left(), o.bottom(), o.width(), 1));
  lines += Repainted(QRect(o.left(), o.top(), 1, o.height()));
  lines += Repainted(QRect(o.right(), o.top(), 1, o.height()));
  return lines;
}

void SelectionMark::Show() {
  const std::optional<CellRect> now = outline_();
  if (now == shown_) return;
  const std::optional<CellRect> before = shown_;
  shown_ = now;
  // Only the old and the new outline repaint. The mark is hidden while there
  // is no outline, so that a canvas repaint then paints no mark.
  if (!now) return hide();
  if (isHidden()) return show();
  if (lines_only_ && lines_only_()) {
    // Nothing changes inside a selection being drawn: its old and new lines repaint.
    QRegion lines = RepaintedLines(*now);
    if (before) lines += RepaintedLines(*before);
    return update(lines);
  }
  // Floating cells repaint where they were and are anyway: the rectangles
  // whole, as the rectangle around both where they overlap (one piece).
  const QRect area = Repainted(Outline(*now));
  const QRect was = before ? Repainted(Outline(*before)) : QRect();
  if (was.intersects(area)) return update(was | area);
  if (!was.isEmpty()) update(was);
  update(area);
}

namespace {

// The number of device pixels every picture pixel takes along `from` (a
// copy's from_x or from_y), or 0 where they differ.
int UniformRatio(const std::vector<int>& from, double ratio) {
  const int r = static_cast<int>(std::lround(ratio));
  if (r < 1 || std::abs(ratio - r) > 1e-9) return 0;
  for (std::size_t d = 0; d < from.size(); ++d)
    if (from[d] != static_cast<int>(d) / r) return 0;
  return r;
}

// A dash strip `length` picture pixels long, `r` device pixels a pixel:
// picture pixel p black where (p or, `backward`, -p) mod 6 is 0..2, else white.
QImage DashStrip(int length, int r, bool down, bool backward) {
  QImage strip(down ? r : length * r, down ? length * r : r, QImage::Format_RGB32);
  for (int p = 0; p < length; ++p) {
    const int phase = backward ? (6 - p % 6) % 6 : p % 6;
    const QRgb color = phase < 3 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    for (int d = p * r; d < (p + 1) * r; ++d)
      for (int k = 0; k < r; ++k) {
        const int x = down ? k : d, y = down ? d : k;
        reinterpret_cast<QRgb*>(strip.scanLine(y))[x] = color;
      }
  }
  return strip;
}

// n mod 6 in 0..5.
int Mod6(int n) { return ((n % 6) + 6) % 6; }

// The image a painter paints on where it is a raster image of 32-bit pixels
// with nothing between: no clip, transform or opacity of the painter's own
// beyond whole device pixels on `grid`. Then the drawn origin's pixel in it
// and the paint's clip, in its pixels; else no image.
struct ImageTarget {
  const QImage* image = nullptr;
  QPoint origin;
  QRegion clip;
};

ImageTarget ImageTargetOf(const QPainter& painter, const DeviceGrid& grid) {
  QPaintEngine* engine = painter.paintEngine();
  if (engine == nullptr || engine->type() != QPaintEngine::Raster || painter.hasClipping() || painter.opacity() != 1 ||
      painter.compositionMode() != QPainter::CompositionMode_SourceOver)
    return {};
  const QPaintDevice* device = engine->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) return {};
  const auto* image = static_cast<const QImage*>(device);
  const QImage::Format format = image->format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied)
    return {};
  const QTransform to_device = painter.deviceTransform();
  if (to_device.type() > QTransform::TxScale || to_device.m11() != grid.ratio || to_device.m22() != grid.ratio)
    return {};
  const QPointF drawn = to_device.map(QPointF(0, 0)) + grid.phase;
  const QPoint origin(static_cast<int>(std::lround(drawn.x())), static_cast<int>(std::lround(drawn.y())));
  if (std::abs(drawn.x() - origin.x()) > 1e-6 || std::abs(drawn.y() - origin.y()) > 1e-6) return {};
  // A paint always comes with its region; without one the target is not known.
  const QRegion clip = engine->systemClip() & image->rect();
  if (clip.isEmpty()) return {};
  return {image, origin, clip};
}

// Copies `from` of `image` (32-bit pixels) into the target with its top-left
// at device pixel `at` from the drawn origin, inside the paint's clip: the
// pixels QPainter::drawImage gives there, without its set-up per row.
void Put(const ImageTarget& target, QPoint at, const QImage& image, const QRect& from) {
  const QRect placed(at + target.origin, from.size());
  // The raster engine draws straight into these same pixels and keeps no
  // copy of them, so writing them here is drawing them.
  uchar* const to = const_cast<uchar*>(target.image->constBits());
  const uchar* const from_bits = image.constBits();
  const qsizetype to_stride = target.image->bytesPerLine(), from_stride = image.bytesPerLine();
  for (const QRect& clip : target.clip) {
    const QRect part = placed & clip;
    if (part.isEmpty()) continue;
    const QPoint source = from.topLeft() + (part.topLeft() - placed.topLeft());
    const auto* in = reinterpret_cast<const QRgb*>(from_bits + from_stride * source.y()) + source.x();
    auto* out = reinterpret_cast<QRgb*>(to + to_stride * part.y()) + part.x();
    const auto width = static_cast<std::size_t>(part.width());
    for (int y = 0; y < part.height(); ++y) {
      if (width == 1)
        *out = *in;
      else
        std::memcpy(out, in, sizeof(QRgb) * width);
      in = reinterpret_cast<const QRgb*>(reinterpret_cast<const uchar*>(in) + from_stride);
      out = reinterpret_cast<QRgb*>(reinterpret_cast<uchar*>(out) + to_stride);
    }
  }
}

// Draws one edge of the outline, the picture pixels of `line` (one pixel
// high, or wide where `down`), on the device pixels `copy` shows them on:
// picture pixel p of the line (from its first) black where (along + p, or
// along - p where `backward`) mod 6 is 0..2, else white.
void DrawEdge(const std::function<void(QPoint, const QImage&, const QRect&)>& put, const DeviceCopy& copy,
              const QRect& line, bool down, int along, bool backward) {
  if (line.isEmpty()) return;
  const QRect device = DeviceRectOfImage(copy, line);
  if (device.isEmpty()) return;
  QImage edge(device.size(), QImage::Format_RGB32);
  const std::vector<int>& from = down ? copy.from_y : copy.from_x;
  const int first = down ? line.top() : line.left();
  const int start = down ? device.top() : device.left(), count = down ? device.height() : device.width();
  auto* row = reinterpret_cast<QRgb*>(edge.scanLine(0));
  for (int i = 0; i < count; ++i) {
    const int p = At(from, start + i) - first;
    const QRgb color = Mod6(backward ? along - p : along + p) < 3 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    if (down)
      std::fill_n(reinterpret_cast<QRgb*>(edge.scanLine(i)), device.width(), color);
    else
      row[i] = color;
  }
  if (!down)
    for (int y = 1; y < device.height(); ++y)
      std::copy_n(row, device.width(), reinterpret_cast<QRgb*>(edge.scanLine(y)));
  put(device.topLeft(), edge, edge.rect());
}

}  // namespace

void SelectionMark::FitStrips() {
  if (strips_.made && strips_.grid == device_.grid) return;
  strips_.made = true;
  strips_.grid = device_.grid;
  const DeviceGrid& g = device_.grid;
  const int r = g.phase == QPointF() ? UniformRatio(device_.from_x, g.ratio) : 0;
  strips_.ratio = r != 0 && UniformRatio(device_.from_y, g.ratio) == r ? r : 0;
  // Long enough for the longest edge from any dash phase.
  const int length = std::max(width(), height()) + 6;
  for (int down = 0; down < 2; ++down) {
    strips_.forward[down] = strips_.ratio ? DashStrip(length, strips_.ratio, down, false) : QImage();
    strips_.backward[down] = strips_.ratio ? DashStrip(length, strips_.ratio, down, true) : QImage();
  }
}

bool SelectionMark::DrawStrips(const PutImage& put, const QRect& o) {
  const int r = strips_.ratio;
  if (r == 0) return false;
  const int w = o.width(), h = o.height();
  // The same dashes as the runs below: `along` from the top-left clockwise,
  // each edge a piece of a strip starting at its first pixel's dash phase.
  auto draw = [&](const QImage& strip, bool down, QPoint first, int start, int count) {
    if (count <= 0) return;
    const QRect from = down ? QRect(0, start * r, r, count * r) : QRect(start * r, 0, count * r, r);
    put(first * r, strip, from);
  };
  draw(strips_.forward[0], false, o.topLeft(), 0, w);
  draw(strips_.forward[1], true, {o.right(), o.top() + 1}, Mod6(w), h - 1);
  // The bottom and left edges run backwards: from their left or top pixel,
  // whose phase is the edge's last, the phase falls by one a pixel.
  draw(strips_.backward[0], false, {o.left(), o.bottom()}, Mod6(-(2 * w + h - 3)), w - 1);
  draw(strips_.backward[1], true, {o.left(), o.top() + 1}, Mod6(-(2 * w + 2 * h - 5)), h - 2);
  return true;
}

void SelectionMark::paintEvent(QPaintEvent*) {
  if (!shown_) return;
  QPainter painter(this);
  FitDeviceCopy(device_, DeviceGridOf(painter), size(), size(), CanvasPixelAt.sources);
  FitStrips();
  const DeviceGrid& grid = device_.grid;
  // In device pixels from here: each pixel of the outline takes the device
  // pixels the canvas shows that picture pixel on, no more and no fewer.
  const ImageTarget target = ImageTargetOf(painter, grid);
  PutImage put = [&target](QPoint at, const QImage& image, const QRect& from) { Put(target, at, image, from); };
  if (target.image == nullptr) {
    painter.resetTransform();
    painter.scale(1 / grid.ratio, 1 / grid.ratio);
    painter.translate(grid.phase);
    put = [&painter](QPoint at, const QImage& image, const QRect& from) { painter.drawImage(at, image, from); };
  }
  const QRect o = Outline(*shown_);
  if (DrawStrips(put, o)) return;
  // Around the outline clockwise from its top-left: black dashes of three
  // pixels with white between, so the line reads on every colour. Where the
  // picture pixels take differing numbers of device pixels, each edge is an
  // image made for this paint, every device pixel in its picture pixel's colour.
  const int w = o.width(), h = o.height();
  DrawEdge(put, device_, QRect(o.left(), o.top(), w, 1), false, 0, false);
  DrawEdge(put, device_, QRect(o.right(), o.top() + 1, 1, h - 1), true, w, false);
  // The bottom and left edges run backwards: from their left or top pixel,
  // whose phase is the edge's last, the phase falls by one a pixel.
  DrawEdge(put, device_, QRect(o.left(), o.bottom(), w - 1, 1), false, 2 * w + h - 3, true);
  DrawEdge(put, device_, QRect(o.left(), o.top() + 1, 1, h - 2), true, 2 * w + 2 * h - 5, true);
}
