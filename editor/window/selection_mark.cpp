#include "editor/window/selection_mark.h"

#include <QPainter>

#include "editor/canvas/canvas_geometry.h"
#include "editor/window/render.h"

SelectionMark::SelectionMark(QWidget* canvas, const Selection& selection) : QWidget(canvas), selection_(selection) {
  setObjectName("picSelection");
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
  const std::optional<CellRect> now = selection_.selected ? std::optional(selection_.rect) : std::nullopt;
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
  // pixels with white between, so the line reads on every colour.
  int along = 0;
  auto dot = [&](int x, int y) {
    const QRect device = DeviceRectOfImage(device_, QRect(x, y, 1, 1));
    painter.fillRect(device, (along++ / 3) % 2 == 0 ? Qt::black : Qt::white);
  };
  for (int x = o.left(); x <= o.right(); ++x) dot(x, o.top());
  for (int y = o.top() + 1; y <= o.bottom(); ++y) dot(o.right(), y);
  for (int x = o.right() - 1; x >= o.left(); --x) dot(x, o.bottom());
  for (int y = o.bottom() - 1; y > o.top(); --y) dot(o.left(), y);
}
