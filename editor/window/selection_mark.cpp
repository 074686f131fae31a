#include "editor/window/selection_mark.h"

#include <QPainter>
#include <algorithm>
#include <utility>

#include "editor/canvas/canvas_geometry.h"
#include "editor/window/render.h"

SelectionMark::SelectionMark(QWidget* canvas, const Selection& selection)
    : SelectionMark(
          canvas, [&selection] { return selection.selected ? std::optional(selection.rect) : std::nullopt; },
          "picSelection") {}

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

QRect SelectionMark::Repainted(const CellRect& rect) const {
  // A logical pixel around it covers any rounding to device pixels; the
  // device pixels the canvas shows it on, once known, are covered too.
  const QRect outline = Outline(rect);
  QRect repainted = outline.adjusted(-1, -1, 1, 1);
  if (!device_.from_x.empty())
    repainted |= LogicalRectOf(DeviceRectOfImage(device_, outline), device_.grid).adjusted(-1, -1, 1, 1);
  return repainted;
}

void SelectionMark::Show() {
  const std::optional<CellRect> now = outline_();
  if (now == shown_) return;
  // Only the old and the new outline repaint. The mark is hidden while there
  // is no outline, so that a canvas repaint then paints no mark.
  if (shown_ && now) update(Repainted(*shown_));
  shown_ = now;
  if (!now)
    hide();
  else if (isHidden())
    show();
  else
    update(Repainted(*now));
}

void SelectionMark::paintEvent(QPaintEvent*) {
  if (!shown_) return;
  QPainter painter(this);
  FitDeviceCopy(device_, DeviceGridOf(painter), size(), size(), CanvasPixelAt.sources);
  const DeviceGrid& grid = device_.grid;
  // In device pixels from here: each pixel of the outline takes the device
  // pixels the canvas shows that picture pixel on, no more and no fewer.
  painter.resetTransform();
  painter.scale(1 / grid.ratio, 1 / grid.ratio);
  painter.translate(grid.phase);
  const QRect o = Outline(*shown_);
  // Around the outline clockwise from its top-left: black dashes of three
  // pixels with white between, so the line reads on every colour. Each edge
  // is one white run with its black dashes over it, a rectangle per run.
  int along = 0;
  auto edge = [&](QPoint from, QPoint step, int count) {
    auto run = [&](int first, int n) {
      const QPoint a = from + step * first, b = from + step * (first + n - 1);
      return DeviceRectOfImage(device_, QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                                              QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))));
    };
    if (count <= 0) return;
    painter.fillRect(run(0, count), Qt::white);
    for (int i = 0; i < count;) {
      const int phase = (along + i) % 6;  // 0..2: a black pixel
      const int n = phase < 3 ? std::min(3 - phase, count - i) : 6 - phase;
      if (phase < 3) painter.fillRect(run(i, n), Qt::black);
      i += n;
    }
    along += count;
  };
  edge(o.topLeft(), {1, 0}, o.width());
  edge({o.right(), o.top() + 1}, {0, 1}, o.height() - 1);
  edge({o.right() - 1, o.bottom()}, {-1, 0}, o.width() - 1);
  edge({o.left(), o.bottom() - 1}, {0, -1}, o.height() - 2);
}
